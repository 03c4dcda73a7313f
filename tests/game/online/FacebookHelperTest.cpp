// The social network glue against the scripted SDK: start-up and the app link, the login's
// purposes, shares and their answers, the profile answer's rules, and the game's time scale
// while the SDK's screens cover the game.
#include "game/online/FacebookHelper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/native/NativeSide.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/community/UIPageUGC.h"
#include "game/content/BindType.h"
#include "game/content/GameData.h"
#include "game/content/GameSetting.h"
#include "game/content/RunMode.h"
#include "game/content/UserInfo.h"
#include "game/core/TimeHelper.h"
#include "game/flow/CommonLoading.h"
#include "game/frontend/UIPageMain.h"
#include "game/frontend/UIPageSettingPhone.h"
#include "game/level_ui/UIPageScene.h"
#include "game/online/NetworkController.h"
#include "game/ui/UIRoot.h"
#include "game/ui/UIRootMain.h"
#include "game/ui/WaitTips.h"
#include "tests/support/LevelScene.h"
#include "tests/support/NativeDoubles.h"
#include "tests/support/ServerDouble.h"
#include "tests/support/SocialDouble.h"
#include "tests/support/TestEngine.h"

namespace {

using twofold::BindType;
using twofold::FacebookHelper;
using twofold::FBLoginType;
using twofold::GameData;
using twofold::GameSetting;
using twofold::NetworkController;
using twofold::UserInfo;
using twofold::test::ScriptedSocial;
using twofold::test::ServerDouble;
using Strings = std::vector<std::string>;

// Written as the build config before each test body runs. The two tokens come back, in this order,
// after a tracked share, and both hosts come back in the expected links, so a change here must be
// carried into STORY_PAGE and the expected strings.
constexpr const char* CONFIG = R"({
    "attributionTokens": {"shareFB": "sf0001", "shareFBUser": "su0001"},
    "storyPageHost": "stories.test.invalid",
    "shareHost": "share.test.invalid"
})";

// The common front of the story links. A test appends the page number and ".html", so page 12 ends
// in "quolvex12.html". The host must equal storyPageHost in CONFIG.
constexpr const char* STORY_PAGE = "https://stories.test.invalid/quolvex/quolvex";

enum class Build { GooglePlay, ForeignIOS, DomesticIOS };

// Sets all three flags on each call, so exactly one is true whatever build was in force before.
// Tests that never call it expect "FB_GP_" accounts, so they rely on the Google Play build being
// in force when they begin.
void UseBuild(Build build) {
    GameSetting::IS_ANDROID_GP_VERSION = build == Build::GooglePlay;
    GameSetting::IS_IOS_OUT_VERSION = build == Build::ForeignIOS;
    GameSetting::IS_IOS_IN_VERSION = build == Build::DomesticIOS;
}

class FacebookHelperTest : public ::testing::Test {
  protected:
    // The config is not read during construction: a test may overwrite it in its body, before its
    // first use of a link, and sees its own values.
    FacebookHelperTest() : doubles(t.Get()), sdk(twofold::test::InstallScriptedSocial(t.Get())) {
        t.WriteAsset("Config/BuildConfig.json", CONFIG);
        // Lines of every kind go into lines, so Logged can count plain messages as well as
        // warnings.
        engine::Log::Subscribe([this](engine::LogKind kind, const std::string& line) {
            lines.push_back(line);
            if (kind == engine::LogKind::Warning) warnings.push_back(line);
        });
    }

    // The start scene's root with the main page, the community page (with its level-detail
    // panel, inactive) and the settings page, each closed as the scene sets it up.
    void OpenStartScene() {
        // The bare scene comes first because the root fetched next belongs to it. Each call
        // replaces main, ugc and settings, so a test that opens the scene in a loop works with the
        // latest pages.
        main = twofold::test::OpenBareStartScene();
        twofold::UIRootMain* root = twofold::UIRootMain::GetInstance();
        engine::GameObject* rootObject = root->GetGameObject();
        ugc = engine::GameObject::CreateUI("UIPageUGC", rootObject)
                  ->AddComponent<twofold::UIPageUGC>();
        engine::GameObject* detail =
            engine::GameObject::CreateUI("imageMapInfo", ugc->GetGameObject());
        detail->SetActive(false);
        ugc->imageMapInfo = detail;
        root->SetPage(ugc);
        settings = engine::GameObject::CreateUI("UIPageSettingPhone", rootObject)
                       ->AddComponent<twofold::UIPageSettingPhone>();
        root->SetPage(settings);
        t.RunFrames(1);
    }
    // main is null until OpenStartScene has run, so this and the tip helpers below may be used
    // only after it.
    twofold::CommonLoading* Panel() const { return main->commonLoading.Get(); }
    bool PanelShown() const { return Panel()->GetGameObject()->ActiveSelf(); }
    twofold::WaitTips* Tips() const { return main->mainWaitTips.Get(); }
    std::string TipText() const { return Tips()->textWaitTips->GetText(); }
    bool TipCloseShown() const {
        return Tips()->buttonCloseWaitTips->GetGameObject()->ActiveSelf();
    }
    // A level page showing map `mapID`.
    void OpenLevel(int mapID) {
        twofold::UIPageScene* page = twofold::test::OpenLevelPage(t);
        twofold::test::ShowMapId(page, mapID);
    }
    // Counts the lines that contain the text anywhere, each line once. A prefix such as "Request
    // Facebook User Info Fail: " therefore counts failures with whatever reason follows it. Lines
    // pile up over a whole test, so loops compare with a count taken before the call.
    int Logged(const std::string& text) const {
        int count = 0;
        for (const std::string& line : lines)
            count += line.find(text) != std::string::npos;
        return count;
    }
    // Walks backwards to find the newest request of the type, and gives null if there was none.
    // The pointer goes into the server double's own vector, so read it before another request is
    // posted.
    const ServerDouble::Sent* LastOf(const std::string& reqType) const {
        const std::vector<ServerDouble::Sent>& sent = server.Posted();
        for (auto it = sent.rbegin(); it != sent.rend(); ++it)
            if (it->reqType == reqType) return &*it;
        return nullptr;
    }
    Strings SharedUrls() const {
        Strings urls;
        for (const ScriptedSocial::Shared& s : sdk->shared)
            urls.push_back(s.url);
        return urls;
    }

    // Must stay ahead of doubles and sdk: members are built in the order of declaration, and both
    // of those are made from this engine.
    twofold::test::TestEngine t;
    twofold::test::NativeDoubles doubles;
    // A plain pointer that the fixture does not delete. Once a test installs another social
    // service, this is no longer the SDK the helper talks to.
    ScriptedSocial* sdk;
    ServerDouble server;
    twofold::UIPageMain* main = nullptr;
    twofold::UIPageUGC* ugc = nullptr;
    twofold::UIPageSettingPhone* settings = nullptr;
    Strings lines;
    Strings warnings;
};

TEST_F(FacebookHelperTest, StartUpInitialisesTheSdkAndOnlyARunningOneReportsAndReadsTheLink) {
    sdk->initSucceeds = false;
    FacebookHelper::OnCreate();
    EXPECT_EQ(sdk->inits, 1);
    EXPECT_EQ(sdk->activations, 0) << "an SDK that could not start reports nothing";

    sdk->initSucceeds = true;
    // Set before OnCreate, because the link is read within that call. The last six characters,
    // "001234", are stored as the number 1234.
    sdk->appLink = "https://links.test/open?sid=001234";
    FacebookHelper::OnCreate();
    EXPECT_EQ(sdk->inits, 2);
    EXPECT_EQ(sdk->activations, 1);
    EXPECT_EQ(FacebookHelper::deepLinkSid, 1234);

    // Already running: activation and link at once, no second start.
    FacebookHelper::OnCreate();
    EXPECT_EQ(sdk->inits, 2);
    EXPECT_EQ(sdk->activations, 2);
    // Of the three OnCreate calls only the last two asked for the link; the failed start asked for
    // nothing.
    EXPECT_EQ(sdk->appLinkRequests, 2);
    EXPECT_EQ(Logged("Facebook init"), 2);
    // Two activations but one logged line, so this count does not follow the number of
    // activations.
    EXPECT_EQ(Logged("Facebook activate"), 1);
}

TEST_F(FacebookHelperTest, AnAppLinkStoresOnlyANonZeroNumberInTheLastSixCharactersOfASidLink) {
    const struct {
        const char* url;
        int32_t sid;
    } cases[] = {
        {"https://links.test/open?sid=001234", 1234},
        {"https://links.test/open?sid=12ab34", 77},  // not a number: the earlier value stays
        {"https://links.test/open?id=001234", 77},   // no "sid"
        {"https://links.test/open?sid=000000", 77},  // zero is no level
        {"sid=5", 77},                               // fewer than six characters
        {"", 77},
        {"https://links.test/open?sid=-12345", 77},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        // No link in the table carries 77, so finding it afterwards proves that the call stored
        // nothing. For "sid=-12345" the last six characters are "-12345", which the sign rules out
        // although the link has "sid" and enough characters.
        FacebookHelper::deepLinkSid = 77;
        FacebookHelper::DeepLinkCallback(c.url);
        EXPECT_EQ(FacebookHelper::deepLinkSid, c.sid);
    }
}

TEST_F(FacebookHelperTest, RegisteringMakesTheBuildsAccountAndShowsTheWaitTip) {
    const struct {
        Build build;
        const char* account;
        BindType kind;
    } cases[] = {
        {Build::GooglePlay, "FB_GP_10001", BindType::GP_FB},
        {Build::ForeignIOS, "FB_OUT_10001", BindType::IOS_OUT_FB},
        {Build::DomesticIOS, "old-account", BindType::NULL_},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.account);
        UseBuild(c.build);
        // A fresh scene for each case, so a tip left showing by the case before cannot be taken
        // for one shown by this login.
        OpenStartScene();
        GameData::accountID = "old-account";
        GameData::accountPassword = "old-account";
        UserInfo::nickname = "Guest_1";
        NetworkController::GetInstance()->registerBindType = BindType::NULL_;
        // The case before ended logged in. Without this reset, Login would answer from that login
        // and ask the SDK nothing, and the size check below would fail.
        sdk->isLoggedIn = false;
        sdk->loginsAsked.clear();

        FacebookHelper::Login(FBLoginType::REGISTER);

        ASSERT_EQ(sdk->loginsAsked.size(), 1u);
        EXPECT_EQ(sdk->loginsAsked[0], (Strings{"public_profile", "email", "user_location",
                                                "user_gender", "user_friends"}));
        ASSERT_TRUE(FacebookHelper::loginResult);
        EXPECT_EQ(FacebookHelper::loginResult->userId, "10001");
        // The account is the build's prefix followed by the SDK's user id: "FB_GP_" and "10001"
        // give "FB_GP_10001". The domestic build has no prefix, so the old account, password and
        // nickname stay and no tip appears.
        EXPECT_EQ(GameData::accountID, c.account);
        EXPECT_EQ(GameData::accountPassword, c.account) << "the password is the account id";
        EXPECT_EQ(NetworkController::GetInstance()->registerBindType, c.kind);
        const bool hasAccount = c.kind != BindType::NULL_;
        // "unknow" marks a name nobody has chosen. The profile answer may replace it later, which
        // it would not do with a chosen name.
        EXPECT_EQ(UserInfo::nickname, hasAccount ? "unknow" : "Guest_1");
        EXPECT_EQ(Tips()->isShowing, hasAccount);
        if (hasAccount) {
            EXPECT_EQ(TipText(), "初始化游戏账号,请等待...");
            EXPECT_FALSE(TipCloseShown());
        }
    }
}

TEST_F(FacebookHelperTest, ALoginWhileLoggedInAnswersFromTheLoginInForce) {
    OpenStartScene();
    // A login of an earlier run, which the SDK still holds.
    sdk->isLoggedIn = true;
    sdk->userId = "555";
    FacebookHelper::Login(FBLoginType::REGISTER);
    EXPECT_TRUE(sdk->loginsAsked.empty());
    EXPECT_EQ(GameData::accountID, "FB_GP_555");
    EXPECT_EQ(NetworkController::GetInstance()->registerBindType, BindType::GP_FB);
    EXPECT_EQ(TipText(), "初始化游戏账号,请等待...") << "the tip does not wait for an answer";

    // The kept answer of this run serves the next purpose.
    FacebookHelper::loginResult = FacebookHelper::LoginResult{false, "", "777"};
    // The kept result says 777 while the SDK still says 555, so "FB_GP_777" proves that the kept
    // result comes first.
    FacebookHelper::Login(FBLoginType::BIND);
    EXPECT_TRUE(sdk->loginsAsked.empty());
    EXPECT_EQ(GameData::accountID, "FB_GP_777");
    EXPECT_TRUE(settings->IsShowing());
}

TEST_F(FacebookHelperTest, BindingShowsTheSettingsPagesUnboundPanelAndTip) {
    OpenStartScene();
    // The tip and the bound panel are put up beforehand so that the checks below can see the login
    // take the tip down and switch the panel to unbound. Neither call opens the settings page,
    // which the assertion confirms before the login has to do it.
    Tips()->ShowWaitTip("FB Login...", false);
    settings->ShowBoundedBG(twofold::UIPageSettingPhone::BoundType::GP_GOOGLE);
    ASSERT_FALSE(settings->IsShowing());

    FacebookHelper::Login(FBLoginType::BIND);

    EXPECT_EQ(GameData::accountID, "FB_GP_10001");
    EXPECT_FALSE(Tips()->isShowing);
    EXPECT_TRUE(settings->IsShowing());
    EXPECT_FALSE(settings->IsShowingBound());
    EXPECT_TRUE(settings->IsSettingTipShown());
    EXPECT_FALSE(settings->IsSettingTipOKShown());
    EXPECT_EQ(settings->GetSettingTip(), "正在绑定账号");
}

TEST_F(FacebookHelperTest, ACancelledLoginIsShownOnTheMainMenuOnlyAndChangesNoAccount) {
    const struct {
        const char* where;
        bool isStartScene;
        bool isCommunityShowing;
        bool isShown;
    } cases[] = {
        {"level", false, false, false},
        {"main menu", true, false, true},
        {"community page", true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        // The fields are the cancelled flag, the error text and the user id.
        sdk->loginAnswer = {true, "", ""};
        if (c.isStartScene) {
            OpenStartScene();
            if (c.isCommunityShowing) {
                UserInfo::nickname = "Ann";  // a player without a name never gets the page
                ugc->Show();
                // Without this, PanelShown below would see the page's own loading panel and not
                // the effect of the cancelled login.
                Panel()->Hide();  // the page's first tab waits for its levels
            }
            Tips()->ShowWaitTip("FB Login...", false);
        } else {
            OpenLevel(12);
        }
        GameData::accountID = "kept";
        const int cancelledBefore = Logged("User cancelled login");

        FacebookHelper::Login(FBLoginType::REGISTER);

        EXPECT_EQ(Logged("User cancelled login"), cancelledBefore + 1);
        EXPECT_EQ(GameData::accountID, "kept");
        // A cancelled answer is kept as well, so having a loginResult does not mean being logged
        // in; IsLoggedIn tells the two apart.
        ASSERT_TRUE(FacebookHelper::loginResult);
        EXPECT_FALSE(FacebookHelper::loginResult->IsLoggedIn());
        // The level case runs first, before any start scene exists, so main is still null and the
        // panel and tip helpers cannot be used.
        if (!c.isStartScene) continue;
        EXPECT_EQ(PanelShown(), c.isShown);
        // On the main menu the message takes the place of the wait tip. On the community page
        // nothing is shown and the tip stays up.
        EXPECT_EQ(Tips()->isShowing, !c.isShown);
        if (c.isShown) {
            EXPECT_EQ(Panel()->textContent->GetText(), "cancelled login");
            EXPECT_TRUE(Panel()->btnCloseCommonLoading->GetGameObject()->ActiveSelf());
        }
    }
}

TEST_F(FacebookHelperTest, AStoryShareLinksPage220AtMostButTheMapIdWhenItHadToLogInFirst) {
    // 250 lies above the 220 limit, so the two routes give different links. The first share passes
    // through the login and links 250 as it is; the second finds the player logged in and links
    // page 220.
    OpenLevel(250);
    FacebookHelper::Share();  // not logged in: the login's answer shares
    ASSERT_EQ(sdk->loginsAsked.size(), 1u);
    FacebookHelper::Share();
    ASSERT_EQ(sdk->shared.size(), 2u);
    // The route also decides the kind of share: the one made by the login's answer is not a feed
    // share, the direct one is.
    EXPECT_FALSE(sdk->shared[0].isFeed);
    EXPECT_EQ(sdk->shared[0].url, std::string(STORY_PAGE) + "250.html");
    EXPECT_TRUE(sdk->shared[1].isFeed);
    EXPECT_EQ(sdk->shared[1].url, std::string(STORY_PAGE) + "220.html");
    for (const ScriptedSocial::Shared& s : sdk->shared) {
        EXPECT_EQ(s.title, "");
        EXPECT_EQ(s.description, "");
        EXPECT_EQ(s.photoUrl, "");
    }
    EXPECT_EQ(sdk->inits, 1) << "sharing starts an SDK that is not running";

    // Below the limit the map id is used unchanged, so 12 gives page 12.
    twofold::test::ShowMapId(twofold::UIRoot::GetInstance()->GetUIPageScene(), 12);
    FacebookHelper::Share();
    EXPECT_EQ(sdk->shared.back().url, std::string(STORY_PAGE) + "12.html");
}

TEST_F(FacebookHelperTest, ACommunityShareLinksItsEncodedPageOrPage220WhenItHadToLogInFirst) {
    OpenLevel(1001);
    // Marks the running level as a community map. With it, the share made by the login's answer
    // links story page 220, where a story level's 250 was linked unchanged.
    twofold::RunMode::isPlayNetworkMap = true;
    // The space, "?", "=" and "&sid=9" are there to test the encoding. Inside the image value they
    // become %20, %3F, %3D and %26, so the "&sid=9" of the cover does not become a parameter of
    // its own, and the level's sid stays the 77 at the end.
    const std::string cover = "https://pictures.test/c 1.png?a=b&sid=9";
    FacebookHelper::ShareNetworkMap(77, cover);
    FacebookHelper::ShareNetworkMap(77, cover);
    EXPECT_EQ(SharedUrls(),
              (Strings{std::string(STORY_PAGE) + "220.html",
                       "https://share.test.invalid/dev/share?title=What%20A%20Map%21"
                       "&description=This%20is%20an%20amazing%20Map%21"
                       "&image=https%3A%2F%2Fpictures.test%2Fc%201.png%3Fa%3Db%26sid%3D9"
                       "&sid=77"}));
}

TEST_F(FacebookHelperTest, AShareLoginOutsideALevelSharesTheCommunityDetailOrLogsInAgain) {
    OpenStartScene();
    ugc->curMapInfo.sid = 42;
    ugc->curMapInfo.cover = "https://pictures.test/42.png";
    const std::string page42 =
        "https://share.test.invalid/dev/share?title=What%20A%20Map%21"
        "&description=This%20is%20an%20amazing%20Map%21"
        "&image=https%3A%2F%2Fpictures.test%2F42.png&sid=42";
    // The community page decides first. If it is closed, the player logs in to the game server
    // again and nothing is shared. If it is showing, no login goes out, and the level is shared
    // only when its detail panel is active and haveRegisterUGC is set.
    const struct {
        const char* what;
        bool isCommunityShowing;
        bool isDetailActive;
        bool haveRegisterUGC;
        bool isShared;
        bool isLoggedInAgain;
    } cases[] = {
        {"community page closed", false, false, true, false, true},
        {"level detail shown", true, true, true, true, false},
        {"no level detail", true, false, true, false, false},
        {"no account registered here", true, true, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        UserInfo::nickname = "Ann";  // a player without a name never gets the page
        if (c.isCommunityShowing)
            ugc->Show();
        else
            ugc->Close();
        ugc->imageMapInfo->SetActive(c.isDetailActive);
        GameData::haveRegisterUGC = c.haveRegisterUGC;
        // Forces each case through a real login, so the share comes from its answer.
        sdk->isLoggedIn = false;
        sdk->shared.clear();
        const int loginsBefore = server.SendsOf("login_user");

        FacebookHelper::Login(FBLoginType::SHARE);
        // A frame passes before the counts are read, so a request that goes out with the frame is
        // counted too, also in the cases that expect none.
        t.RunFrames(1);

        EXPECT_EQ(SharedUrls(), c.isShared ? Strings{page42} : Strings{});
        EXPECT_EQ(server.SendsOf("login_user"), loginsBefore + (c.isLoggedInAgain ? 1 : 0));
        if (c.isLoggedInAgain) {
            ASSERT_NE(LastOf("login_user"), nullptr);
            // The new account must be set before the request is built, since the body already
            // carries it.
            EXPECT_EQ(LastOf("login_user")->body["account"], "FB_GP_10001");
        }
    }
}

TEST_F(FacebookHelperTest, OnlyAShareDoneWithoutAPostIdSendsTheAttributionEvent) {
    // The result's fields are the cancelled flag, the error text and the post id. Only a result
    // with all three unset is tracked; a post id alone is enough to hold the event back.
    const struct {
        const char* what;
        FacebookHelper::ShareResult result;
        bool isTracked;
    } cases[] = {
        {"cancelled", {true, "", ""}, false},
        {"error", {false, "network down", ""}, false},
        {"post id", {false, "", "post-9"}, false},
        {"done", {false, "", ""}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        doubles.attribution->tokens.clear();
        GameData::isFacebooked = false;
        FacebookHelper::ShareCallback(c.result);
        EXPECT_EQ(doubles.attribution->tokens,
                  c.isTracked ? (Strings{"sf0001", "su0001"}) : Strings{});
    }
    EXPECT_EQ(Logged("ShareLink Error: network down"), 1);
    // One success line over the four cases, although two of them end without a cancel or an error.
    EXPECT_EQ(Logged("ShareLink success!"), 1);
}

// A profile answer: the name, the picture address and two friends.
std::string Profile(const std::string& name) {
    // The name is pasted into the JSON unescaped, so it must not contain quotes or backslashes.
    // The middle friend has no id and must be left out, which is why the uploads below list only 1
    // and 2.
    return R"({"name": ")" + name +
           R"(", "picture": {"data": {"url": "https://pictures.test/ann.png"}},
               "friends": {"data": [{"id": "1"}, {"name": "no id"}, {"id": "2"}]}})";
}

TEST_F(FacebookHelperTest, TheProfileReplacesOnlyAnUnchosenNameAndHeadAndAlwaysUploadsFriends) {
    // The name decides whether anything changes. An empty, "unknow" or "Guest_" name gives way to
    // the profile's name, and only then is an empty or "unknow" head replaced too. In the last two
    // cases the head stays "unknow" because the name did not change.
    const struct {
        const char* nickname;
        const char* head;
        const char* newNickname;
        const char* newHead;
        bool isModified;
    } cases[] = {
        {"Guest_12", "unknow", "Ann", "https://pictures.test/ann.png", true},
        {"unknow", "", "Ann", "https://pictures.test/ann.png", true},
        {"Guest_12", "7", "Ann", "7", true},  // an avatar number stays
        {"", "3", "Ann", "3", true},
        {"Ann", "unknow", "Ann", "unknow", false},  // the same name changes nothing
        {"Bob", "unknow", "Bob", "unknow", false},  // a chosen name stays
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.nickname) + " / " + c.head);
        UserInfo::nickname = c.nickname;
        UserInfo::head = c.head;
        const int modifiesBefore = server.SendsOf("common_modifyUser");
        const int uploadsBefore = server.SendsOf("common_upLoadFBFriendsList");

        FacebookHelper::OnGetUserInfo({"", Profile("Ann")});
        t.RunFrames(1);

        EXPECT_EQ(FacebookHelper::FaceBookHead, "https://pictures.test/ann.png");
        EXPECT_EQ(UserInfo::nickname, c.newNickname);
        EXPECT_EQ(UserInfo::head, c.newHead);
        EXPECT_EQ(server.SendsOf("common_modifyUser"), modifiesBefore + (c.isModified ? 1 : 0));
        if (c.isModified) {
            EXPECT_EQ(LastOf("common_modifyUser")->body["nickname"], "Ann");
            // The request carries the head even when only the name changed, so an avatar number
            // such as "7" is sent again as it was.
            EXPECT_EQ(LastOf("common_modifyUser")->body["head"], c.newHead);
        }
        // Checked outside the condition above: friends are uploaded even when name and head stay
        // as they were.
        ASSERT_EQ(server.SendsOf("common_upLoadFBFriendsList"), uploadsBefore + 1);
        EXPECT_EQ(LastOf("common_upLoadFBFriendsList")->body,
                  engine::OrderedJson({{"friends_list", {"FB_GP_1", "FB_GP_2"}}}));
    }
}

TEST_F(FacebookHelperTest, BothProfileQueriesGoOutAndTheSecondAnswerOnlyUploadsTheFriendsAgain) {
    UserInfo::nickname = "unknow";
    UserInfo::head = "unknow";
    // Answers are scripted per query text, so both queries need an entry for both to succeed.
    sdk->graphAnswers[FacebookHelper::PROFILE_QUERY_FULL] = {"", Profile("Ann")};
    sdk->graphAnswers[FacebookHelper::PROFILE_QUERY] = {"", Profile("Ann")};
    FacebookHelper::RequestUserInfo();
    t.RunFrames(1);
    EXPECT_EQ(sdk->queries, (Strings{"me?fields=gender,name,location,picture.type(normal),friends",
                                     "me?fields=name,picture.type(normal),friends"}));
    // The first answer turns "unknow" into "Ann". The second then finds the same name and modifies
    // nothing, but its friends are uploaded again: one modify request, two uploads.
    EXPECT_EQ(server.SendsOf("common_modifyUser"), 1);
    EXPECT_EQ(server.SendsOf("common_upLoadFBFriendsList"), 2);
}

TEST_F(FacebookHelperTest, ProfileErrorsChangeNothingAndFriendsGetTheBuildsPrefix) {
    UserInfo::nickname = "unknow";
    // Four ways to fail: an SDK error, text that is not JSON, JSON that is not an object, and an
    // object whose name is a number and whose friends data is no list. None may change the name or
    // send a request, not even an empty friends upload.
    FacebookHelper::OnGetUserInfo({"denied", ""});
    FacebookHelper::OnGetUserInfo({"", "{not json"});
    FacebookHelper::OnGetUserInfo({"", "[1, 2]"});
    FacebookHelper::OnGetUserInfo({"", R"({"name": 5, "friends": {"data": {"id": "1"}}})"});
    t.RunFrames(1);
    EXPECT_EQ(UserInfo::nickname, "unknow");
    EXPECT_TRUE(server.Posted().empty());
    EXPECT_EQ(Logged("Request Facebook User Info Fail: denied"), 1);

    UseBuild(Build::ForeignIOS);
    FacebookHelper::OnGetUserInfo({"", Profile("Ann")});
    t.RunFrames(1);
    ASSERT_NE(LastOf("common_upLoadFBFriendsList"), nullptr);
    EXPECT_EQ(LastOf("common_upLoadFBFriendsList")->body["friends_list"],
              engine::OrderedJson({"FB_OUT_1", "FB_OUT_2"}));

    UseBuild(Build::DomesticIOS);
    FacebookHelper::OnGetUserInfo({"", Profile("Ann")});
    t.RunFrames(1);
    // The count is still the one upload of the foreign build. Without a prefix no list is sent,
    // and the message is logged once although two friends have ids.
    EXPECT_EQ(server.SendsOf("common_upLoadFBFriendsList"), 1);
    EXPECT_EQ(Logged("unexpect version called FB"), 1);
}

TEST_F(FacebookHelperTest, TheSdkCoveringTheGameStopsTimeAndGivesBackTheScaleInForceBefore) {
    FacebookHelper::OnCreate();
    // Running, paused and half speed. A helper that simply went back to 1 would pass the first and
    // fail the others. All three values are exact as floats, so plain equality is enough.
    for (const float before : {1.0f, 0.0f, 0.5f}) {
        SCOPED_TRACE(before);
        twofold::TimeHelper::SetTimeScale(before);
        // The argument tells whether the game is shown: false covers it, true uncovers it. At 0.5
        // the first cover remembers 0.5 and sets 0. The second finds 0 and must not remember that,
        // or the game would come back stopped.
        sdk->HideGame(false);
        EXPECT_EQ(twofold::TimeHelper::GetTimeScale(), 0.0f);
        sdk->HideGame(false);  // covered twice: still the first scale to come back to
        sdk->HideGame(true);
        EXPECT_EQ(twofold::TimeHelper::GetTimeScale(), before) << "a pause stays a pause";
    }
    // Shown without having been covered: the game's own scale stands.
    twofold::TimeHelper::SetTimeScale(0.0f);
    // The loop ended with 0.5 remembered and given back. If that value were still held, this call
    // would start the paused game at half speed.
    sdk->HideGame(true);
    EXPECT_EQ(twofold::TimeHelper::GetTimeScale(), 0.0f);
}

TEST_F(FacebookHelperTest, TheDesktopStandInLogsOnceAndAnswersCancelledOrError) {
    // With no service given, the engine's desktop one answers in place of the scripted SDK, so sdk
    // is not used in the rest of this test.
    t.Get().System<engine::NativeSide>().SetSocial(nullptr);
    OpenStartScene();
    FacebookHelper::OnCreate();
    FacebookHelper::Login(FBLoginType::REGISTER);
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(Panel()->textContent->GetText(), "cancelled login");
    FacebookHelper::RequestUserInfo();
    EXPECT_EQ(Logged(std::string("social: ") + engine::DesktopSocialService::NO_NETWORK), 1);
    // One failure for each of the two profile queries.
    EXPECT_EQ(Logged("Request Facebook User Info Fail: "), 2);
    EXPECT_EQ(GameData::accountID, "");
}

TEST_F(FacebookHelperTest, MalformedShareHostsKeepTheirHttpsDefaults) {
    // Replaces the fixture's config before any link is built. One host carries a path and a "?",
    // the other is a number and not a string; each falls back on its own default and logs its own
    // key.
    t.WriteAsset("Config/BuildConfig.json", R"({"storyPageHost": "evil.test/x?", "shareHost": 5})");
    EXPECT_EQ(FacebookHelper::StoryPageUrl(3), "https://www.twofold.invalid/quolvex/quolvex3.html");
    // rfind with position 0 can match only at the very start, so a result of 0 means that the link
    // begins with the default host.
    EXPECT_EQ(FacebookHelper::NetworkMapShareUrl(1, "").rfind("https://share.twofold.invalid/", 0),
              0u);
    EXPECT_EQ(Logged("\"storyPageHost\" is no host name, default kept"), 1);
    EXPECT_EQ(Logged("\"shareHost\" is no host name, default kept"), 1);
}

}  // namespace
