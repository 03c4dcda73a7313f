// The start scene's main page as the player meets it: which board opens (or none), what goes to
// the server, the logins and what follows them, the consent nudge and the late notice.
#include "game/frontend/UIPageMain.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/device/Device.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/content/BindType.h"
#include "game/content/GameData.h"
#include "game/content/GameSetting.h"
#include "game/content/GameString.h"
#include "game/content/UserInfo.h"
#include "game/flow/CommonLoading.h"
#include "game/flow/SceneHelper.h"
#include "game/frontend/GameScenes.h"
#include "game/ui/UIRootMain.h"
#include "game/ui/UIUtils.h"
#include "tests/support/ProcessState.h"
#include "tests/support/ServerDouble.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::Reachability;
using twofold::GameData;
using twofold::GameSetting;
using twofold::SceneHelper;
using twofold::UIPageMain;
using twofold::test::ServerDouble;
using twofold::test::TestEngine;

// Ids for GameString::GetString, so the boards are compared with the game's text table and not
// with copied sentences. The second is the login board's own text, used when no notice has
// replaced it.
constexpr int TEXT_OFFLINE_BOARD = 911;
constexpr int TEXT_BOARD = 915;

// A guest login answer (no server copy of the save).
std::string GuestAnswer() {
    // The progress field holds "unknown" in place of a save, which is why the chosen-head test
    // expects the local level to survive the login. The rest is the profile of a player with no
    // stages and no fans.
    return engine::Json{{"body",
                         {{"token", "tok-4417"},
                          {"uid", 1002},
                          {"nickname", "ann"},
                          {"fans", 0},
                          {"gender", 1},
                          {"country", "FR"},
                          {"head", "12"},
                          {"played_stage", 0},
                          {"published_stage", 0},
                          {"followed_count", 0},
                          {"progress", "unknown"}}}}
        .dump();
}

// A fresh run up to the start scene: a test engine, the server double and the scene's page.
class StartRun {
  public:
    // The edition is left as the reset leaves it; tests that need another one set the flags after
    // construction and before Enter.
    StartRun() {
        twofold::test::ResetGameProcessState();
        engine_ = std::make_unique<TestEngine>();
        server_ = std::make_unique<ServerDouble>();
        twofold::RegisterGameScenes(t().Get());
        GameData::Load();
        // After the load, so a stored guest cannot slip in: -1 stands for no guest, and a launch
        // then has no guest login to make.
        GameData::guestUID = -1;
    }
    ~StartRun() {
        // The server double and the engine go before the last reset. Left to the member
        // destructors they would still be alive while the process state is being cleared.
        server_.reset();
        engine_.reset();
        twofold::test::ResetGameProcessState();
    }
    StartRun(const StartRun&) = delete;
    StartRun& operator=(const StartRun&) = delete;

    TestEngine& t() { return *engine_; }
    ServerDouble& server() { return *server_; }

    // Called before Enter, because the page decides on its board and its first requests when it
    // begins.
    void SetReachable(bool isReachable) {
        t().Get().GetDevice().SetReachabilityOverride(isReachable ? Reachability::LAN
                                                                  : Reachability::None);
    }
    // The start scene, entered as the start-up scene enters it, after its first frame (the
    // load takes effect at the end of a frame, the page begins in the next).
    UIPageMain& Enter() {
        t().Get().Scenes().LoadScene(SceneHelper::SCENE_START);
        t().RunFrames(2);
        // Fetched anew on each entry, since a second load of the scene brings another page and the
        // old pointer must not be used again.
        page = twofold::UIRootMain::GetInstance()->GetuiUIPageMain();
        EXPECT_NE(page, nullptr);
        return *page;
    }
    // A click on the scene's button `name`, as the page's dispatch gets it.
    void Click(const std::string& name) {
        // Looked up by name on each click; a missing button fails with its name and ends this
        // helper only, not the test around it.
        engine::Button* button = page->GetButton(name);
        ASSERT_NE(button, nullptr) << name;
        page->OnClick(button);
    }

    // Takes the bare result of a Find, so a path that does not exist reads as not shown instead of
    // crashing.
    static bool Shown(const engine::GameObject* object) {
        return object && object->ActiveInHierarchy();
    }
    template <class T>
    static bool Shown(const engine::Ref<T>& part) {
        return part && part->GetGameObject()->ActiveInHierarchy();
    }
    bool BoardShown() const { return Shown(page->imageNoticeAndLogin); }
    // Reads the blocker's own switch, not whether its parents are active, unlike the board's check
    // above.
    bool BlockerShown() const { return page->imageAgainstTouch->GetGameObject()->ActiveSelf(); }
    std::string BoardText() const { return page->textNoticeOnLoginContent->GetText(); }
    // The menu's fade-in has begun (the flag is cleared again once it ends).
    bool FadeStarted() const {
        // Both halves are needed: the flag covers the first moment of the fade, while the alpha
        // may still be 0, and the alpha covers the time after the fade has ended and the flag is
        // off.
        return page->GetIsChangeAlpha() ||
               twofold::UIUtils::GetAlpha(page->imageChangeAlpha.front().Get()) > 0.0f;
    }
    // Keeps the order and the duplicates of the posts, so comparing with a list checks the
    // sequence and the counts together.
    std::vector<std::string> SentTypes() const {
        std::vector<std::string> types;
        for (const ServerDouble::Sent& s : server_->Posted())
            types.push_back(s.reqType);
        return types;
    }

    // Null until Enter and owned by the scene; replaced when the scene is entered again.
    UIPageMain* page = nullptr;

  private:
    std::unique_ptr<TestEngine> engine_;
    std::unique_ptr<ServerDouble> server_;
};

TEST(UIPageMain, EachLaunchOpensItsBoardOrGoesStraightToTheMenu) {
    // Which stored identity the launch finds: none, a guest with uid and token, or an account that
    // has logged in before.
    enum class Account { None, Guest, User };
    struct Case {
        const char* name;
        bool isReachable;
        bool isShowedBefore;
        bool isLogin;
        Account account;
        // The notice reply, when one comes (empty: it holds no notice).
        std::optional<std::string> notice;
        // The complete list of request types in order, so an additional send fails the case just
        // as a missing one does.
        std::vector<std::string> sends;
        bool board;
        bool offline;
        int textLine;  // 0: the notice's own text
        bool fadeAfterASecond;
    };
    const Case cases[] = {
        {"no internet: the offline board, nothing sent",
         false,
         false,
         false,
         Account::None,
         std::nullopt,
         {},
         true,
         true,
         TEXT_OFFLINE_BOARD,
         false},
        {"online: the notice on the login board",
         true,
         false,
         false,
         Account::None,
         std::string("Hello"),
         {"login_clientVersion", "account_notice"},
         true,
         false,
         0,
         false},
        {"a reply without a notice: the board with its own text",
         true,
         false,
         false,
         Account::None,
         std::string(),
         {"login_clientVersion", "account_notice"},
         true,
         false,
         TEXT_BOARD,
         false},
        {"again after a login: the menu fades in",
         true,
         true,
         true,
         Account::None,
         std::nullopt,
         // The community page fetches its four orders, the mail and the notices ahead.
         {"login_clientVersion", "stage_listAll", "stage_listAll", "stage_listAll", "stage_listAll",
          "common_mails", "common_notifies"},
         false,
         false,
         TEXT_BOARD,
         true},
        {"again as a guest not yet logged in: the login, and the menu",
         true,
         true,
         false,
         Account::Guest,
         std::nullopt,
         {"login_clientVersion", "login_guest"},
         false,
         false,
         TEXT_BOARD,
         true},
        {"again with an account: the silent login, and the menu",
         true,
         true,
         false,
         Account::User,
         std::nullopt,
         {"login_clientVersion", "login_user"},
         false,
         false,
         TEXT_BOARD,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartRun run;
        // Each row states both identities in full: the guest row has uid 5 and a token, the others
        // have -1 and no token. The account name and password are filled in for all rows, and
        // isEverLogin alone marks the row that may use them.
        GameData::guestUID = c.account == Account::Guest ? 5 : -1;
        GameData::guestToken = c.account == Account::Guest ? "tok-5" : "";
        GameData::isEverLogin = c.account == Account::User;
        GameData::accountID = "acc-1";
        GameData::accountPassword = "pw-1";
        // These two outlive a page and tell a first launch from a return to the start scene; they
        // must be set before Enter, because the page reads them as it begins.
        GameData::isShowedNoticeAndLogin = c.isShowedBefore;
        UIPageMain::IsLogin = c.isLogin;
        run.SetReachable(c.isReachable);
        UIPageMain& page = run.Enter();
        // Three states in one field: no value means that no reply arrives and the handler is not
        // called, an empty string is delivered as a reply without a notice, and other text is
        // delivered as it is.
        if (c.notice) page.OnNoticeAnswer(c.notice->empty() ? std::nullopt : c.notice);
        run.t().RunFrames(1);

        EXPECT_EQ(run.SentTypes(), c.sends);
        EXPECT_EQ(run.BoardShown(), c.board);
        // Touches are blocked exactly when no board is open, so nothing can be pressed during the
        // wait for the menu.
        EXPECT_EQ(run.BlockerShown(), !c.board);
        EXPECT_EQ(run.BoardText(),
                  c.textLine ? twofold::GameString::GetString(c.textLine) : *c.notice);
        if (c.board) {
            EXPECT_TRUE(StartRun::Shown(page.imageNoticeAndLogin->GetGameObject()->Find(
                "ImageLoginBG/ButtonOffLineLogin")));
            // The online login group is hidden on the offline board, while the offline button
            // checked above is there in both cases.
            EXPECT_EQ(StartRun::Shown(page.goImageLoginGP.Get()), !c.offline);
            // Only the online board counts as shown. After an offline start the flag stays off, so
            // the offline board does not use up the notice.
            EXPECT_EQ(GameData::isShowedNoticeAndLogin, !c.offline);
        }
        if (c.account == Account::User) {
            // The stored credentials go to the server, and nowhere on screen.
            const engine::OrderedJson& body = run.server().Posted().back().body;
            EXPECT_NE(body.dump().find("acc-1"), std::string::npos);
            // The argument true includes inactive children, so a text on a hidden panel is
            // searched as well.
            for (engine::Text* text :
                 page.GetGameObject()->GetComponentsInChildren<engine::Text>(true))
                EXPECT_EQ(text->GetText().find("pw-1"), std::string::npos);
        }
        // 0.9 and then 0.2 more seconds bracket the one-second delay before the fade; rows with a
        // board must still show no fade at the end.
        run.t().RunSeconds(0.9);
        EXPECT_FALSE(run.FadeStarted());
        run.t().RunSeconds(0.2);
        EXPECT_EQ(run.FadeStarted(), c.fadeAfterASecond);
    }
}

TEST(UIPageMain, AStalledNoticeOpensTheBoardAfterThreeRealSecondsAndALateOneOnlySetsText) {
    StartRun run;
    run.SetReachable(true);
    UIPageMain& page = run.Enter();
    // The notice stays unanswered; even a stopped game opens the board on real time.
    engine::Time::SetTimeScale(0.0f);
    // With the time scale at 0 only real time advances. 2.9 seconds leave the page waiting with
    // touches blocked, and 0.2 more pass the three-second limit.
    run.t().RunSeconds(2.9);
    EXPECT_FALSE(run.BoardShown());
    EXPECT_TRUE(run.BlockerShown());
    run.t().RunSeconds(0.2);
    ASSERT_TRUE(run.BoardShown());
    EXPECT_FALSE(run.BlockerShown());
    EXPECT_EQ(run.BoardText(), twofold::GameString::GetString(TEXT_BOARD));
    EXPECT_TRUE(StartRun::Shown(page.goImageLoginGP.Get()));

    // The board is already open with its own text; the late notice changes the text and must
    // neither close the board nor hide the login group.
    page.OnNoticeAnswer(std::string("Late news"));
    EXPECT_EQ(run.BoardText(), "Late news");
    EXPECT_TRUE(run.BoardShown());
    EXPECT_TRUE(StartRun::Shown(page.goImageLoginGP.Get()));
    // A late reply without a notice leaves the text as it is and does not bring back the board's
    // own line.
    page.OnNoticeAnswer(std::nullopt);
    EXPECT_EQ(run.BoardText(), "Late news");
    // The time scale is static and not part of this run's objects, so it is put back to normal
    // speed here.
    engine::Time::SetTimeScale(1.0f);
}

TEST(UIPageMain, AChosenHeadLogsInAsANewGuestAndTheLoginFetchesThePlayersData) {
    struct Case {
        const char* name;
        std::string cacheMapData;
        int uploads;
    };
    // The rows differ in the cached level alone: an empty string means nothing waits, any other
    // content must lead to exactly one upload after the login.
    const Case cases[] = {
        {"no level waiting for its upload", "", 0},
        {"a level left by an unfinished upload", R"({"mapID":0})", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartRun run;
        run.SetReachable(true);
        UIPageMain& page = run.Enter();
        page.OnNoticeAnswer(std::string("Hello"));
        GameData::cacheMapData = c.cacheMapData;
        // A marker: if the login replaced the local save, the level would no longer be 7 at the
        // end.
        GameData::curLevel = 7;
        const std::filesystem::path data = run.t().DataFolder();
        const std::filesystem::path cache = data / "ImageCache";
        // One picture lies directly in the cache, one in a subfolder and one file outside it, so
        // the test sees that the login empties the cache in depth and leaves the rest of the data
        // folder alone.
        std::filesystem::create_directories(cache / "covers");
        std::ofstream(cache / "a.png") << "x";
        std::ofstream(cache / "covers" / "b.png") << "x";
        std::ofstream(data / "keep.txt") << "x";

        run.Click("ButtonGuestLogin");
        ASSERT_TRUE(StartRun::Shown(page.imageChooseHead)) << "no guest yet: the heads";
        ServerDouble& server = run.server();
        // Scripted before the head is clicked, because the click starts the login and the profile
        // and finished-list requests follow from its answer.
        server.Script("login_guest", {ServerDouble::Reply(GuestAnswer())});
        server.Script("common_getMyInfo", {ServerDouble::Reply("{}")});
        server.Script("common_finishedSidList", {ServerDouble::Reply(R"({"sid_list":[]})")});
        // The number of sends made by the start itself. It serves twice: as the length of the
        // prefix to cut off and as the index of the first send after the click.
        const size_t before = server.Posted().size();
        run.Click("ButtonChooseHead12");
        // The head is the number at the end of the button's name. It is checked before a frame has
        // run, so it comes from the click and not from the answer, which also says 12.
        EXPECT_EQ(twofold::UserInfo::head, "12");
        EXPECT_TRUE(page.commonLoading->GetGameObject()->ActiveSelf());
        // Several frames, because the sends form a chain: the login's answer triggers the profile
        // and the finished list, and their answers trigger further requests.
        run.t().RunFrames(4);

        std::vector<std::string> sent = run.SentTypes();
        sent.erase(sent.begin(), sent.begin() + static_cast<long>(before));
        ASSERT_FALSE(sent.empty());
        EXPECT_EQ(sent.front(), "login_guest");
        // A new guest goes out as uid 0, not as the -1 kept locally. The default of -2 makes a
        // missing uid fail instead of passing for 0.
        EXPECT_EQ(server.Posted()[before].body.value("uid", -2), 0) << "a new guest";
        // OnLogin's sends in order; the profile and the finished list bring their followers.
        const std::vector<std::string> expected = {
            "common_getMyInfo",    "common_finishedSidList", "stage_listAll",
            "stage_listAll",       "stage_listAll",          "stage_listAll",
            "login_clientVersion", "common_mails",           "common_notifies"};
        std::vector<std::string> ordered;
        // Keeps only the types whose order is checked. The login, the mall list, the
        // recommendation and the upload are left out here and checked separately, so a change in
        // the place of the last three does not fail the test.
        for (const std::string& type : sent)
            if (std::find(expected.begin(), expected.end(), type) != expected.end())
                ordered.push_back(type);
        EXPECT_EQ(ordered, expected);
        EXPECT_EQ(server.SendsOf("common_getMallList"), 1);
        EXPECT_EQ(server.SendsOf("stage_recommend"), 1);
        EXPECT_EQ(server.SendsOf("common_uploadTxt"), c.uploads);

        EXPECT_TRUE(UIPageMain::IsLogin);
        EXPECT_TRUE(GameSetting::IS_UGC_VERSION);
        EXPECT_FALSE(run.BoardShown());
        EXPECT_FALSE(StartRun::Shown(page.imageChooseHead));
        EXPECT_EQ(GameData::curLevel, 7) << "no server copy: the local save stays";
        // The flag means that the question of the server's save is settled; it is on even though
        // the answer held no save.
        EXPECT_TRUE(GameData::isNetSaveDataLoaded);
        EXPECT_FALSE(std::filesystem::exists(cache / "a.png"));
        EXPECT_FALSE(std::filesystem::exists(cache / "covers" / "b.png"));
        EXPECT_TRUE(std::filesystem::exists(data / "keep.txt"));
        run.t().RunSeconds(1.1);
        EXPECT_TRUE(run.FadeStarted());
    }
}

TEST(UIPageMain, TheGuestButtonClosesTheBoardForAKnownGuestAndOffersHeadsOtherwise) {
    // A known guest (uid 5) logs in at once and the board closes; with -1 the board stays and the
    // heads open over it, with no login sent until one is chosen.
    struct Case {
        int guestUID;
        bool closes;
    };
    for (const Case& c : {Case{5, true}, Case{-1, false}}) {
        SCOPED_TRACE(c.guestUID);
        StartRun run;
        run.SetReachable(true);
        UIPageMain& page = run.Enter();
        page.OnNoticeAnswer(std::string("Hello"));
        // Set after Enter, so the page has begun without a guest and the login counted below can
        // only come from the button.
        GameData::guestUID = c.guestUID;
        // Turned off first, so that finding it on afterwards proves that the click set it.
        GameSetting::IS_UGC_VERSION = false;
        run.Click("ButtonGuestLogin");
        run.t().RunFrames(1);
        EXPECT_TRUE(GameSetting::IS_UGC_VERSION);
        EXPECT_EQ(run.BoardShown(), !c.closes);
        EXPECT_EQ(StartRun::Shown(page.imageChooseHead), !c.closes);
        EXPECT_EQ(run.server().SendsOf("login_guest"), c.closes ? 1 : 0);
        if (c.closes) {
            // The default of 0 differs from 5, so a login without a uid fails here.
            EXPECT_EQ(run.server().Posted().back().body.value("uid", 0), 5);
            EXPECT_TRUE(run.BlockerShown());
        }
    }
}

TEST(UIPageMain, TheConsentNudgeRestartsFromItsRestPositionsAndNeverDrifts) {
    StartRun run;
    // The Google Play flag goes off first, leaving Rivpod as the one edition that is on; its board
    // has the consent row this test needs.
    GameSetting::IS_ANDROID_GP_VERSION = false;
    GameSetting::IS_ANDROID_RIVPOD_VERSION = true;
    // Registered: the offline choice asks only for consent.
    GameData::antiAddictionID = "认证成功";
    run.SetReachable(false);
    UIPageMain& page = run.Enter();
    ASSERT_FALSE(page.togglePrivateAndUser->IsOn()) << "the row shows, unticked";
    engine::Transform* tip = page.ttansformPrivateCheckTip.Get();
    engine::Transform* row = page.ttansformPrivateAndUser.Get();
    EXPECT_TRUE(tip->GetGameObject()->ActiveInHierarchy());
    // Taken before the first nudge, as the measure for everything below. Read later, they might
    // already include part of a movement.
    const float restX = tip->GetLocalPosition().x;
    const float restY = row->GetLocalPosition().y;

    run.Click("ButtonOffLineLogin");
    EXPECT_TRUE(run.BoardShown()) << "no consent: nothing but the nudge";
    EXPECT_TRUE(GameSetting::IS_UGC_VERSION);
    // Stops in the middle of the tween, with the tip clearly to the left of its rest position, so
    // that the next press interrupts a running movement.
    run.t().RunSeconds(0.45);
    EXPECT_LT(tip->GetLocalPosition().x, restX - 10.0f);
    // Pressed again mid-tween: both start over from the rest positions.
    run.Click("BtnCloseNoticeWithoutLogin");
    // No frame runs between the press and these checks: the nudge sets both parts back to rest at
    // once, before it starts to move them. This button gives the same nudge as the offline choice.
    EXPECT_FLOAT_EQ(tip->GetLocalPosition().x, restX);
    EXPECT_FLOAT_EQ(row->GetLocalPosition().y, restY);
    float lowest = restX;
    float highest = restX;
    // Samples the whole movement to find its two ends. A nudge that began at the interrupted
    // position, say 10 units left of rest, would reach 70 units and miss the expected 60.
    for (int frame = 0; frame < 200; ++frame) {
        run.t().RunFrames(1);
        lowest = std::min(lowest, tip->GetLocalPosition().x);
        highest = std::max(highest, tip->GetLocalPosition().x);
    }
    // The left end has the wider tolerance because the frames sample the movement and need not
    // land exactly on its turning point.
    EXPECT_NEAR(lowest, restX - 60.0f, 1.5f);
    EXPECT_NEAR(highest, restX, 0.01f);
    // The shake ends at its far end; the next nudge starts it again from the rest position.
    EXPECT_FLOAT_EQ(row->GetLocalPosition().y, restY + 7.0f);
    // Had the shake started from where the last one ended, the row would sit at 7 units above rest
    // now and at 14 after the next nudge.
    run.Click("BtnCloseNoticeWithoutLogin");
    EXPECT_FLOAT_EQ(row->GetLocalPosition().y, restY);

    // Ticked: the tip goes and the offline choice enters the menu.
    page.togglePrivateAndUser->SetIsOn(true);
    EXPECT_FALSE(tip->GetGameObject()->ActiveSelf());
    run.Click("ButtonOffLineLogin");
    EXPECT_FALSE(GameSetting::IS_UGC_VERSION);
    EXPECT_FALSE(run.BoardShown());
    // The menu entered this way shows no logo on any of the nine buttons, ButtonDLC1 to
    // ButtonDLC9. A hidden logo is still found as a child, so its own switch can be read.
    for (int n = 1; n <= 9; ++n)
        EXPECT_FALSE(page.GetButton("ButtonDLC" + std::to_string(n))
                         ->GetGameObject()
                         ->FindChild("ImageLogo")
                         ->ActiveSelf());
    run.t().RunSeconds(1.1);
    EXPECT_TRUE(run.FadeStarted());
}

TEST(UIPageMain, TheStartNoticeKeepsEachTextWhoseArgumentIsNull) {
    StartRun run;
    run.SetReachable(false);
    UIPageMain& page = run.Enter();
    // Fills all three texts and hides the notice, so the second call starts from a closed notice
    // with known contents. Its null title and sender must keep the first call's words, which shows
    // that hiding does not clear them.
    page.ShowGameStartNotice(std::string("Title"), std::string("Body"), std::string("Team"));
    page.HideGameStartNotice();
    page.ShowGameStartNotice(std::nullopt, std::string("New body"), std::nullopt);
    EXPECT_TRUE(StartRun::Shown(page.imageGameStartNotice));
    EXPECT_EQ(page.textNoticeTitle->GetText(), "Title");
    EXPECT_EQ(page.textNoticeContent->GetText(), "New body");
    EXPECT_EQ(page.textNoticeFrom->GetText(), "Team");
}

TEST(UIPageMain, ASecondEntryAfterAGuestLoginSkipsTheBoardAndFadesTheMenuIn) {
    StartRun run;
    run.SetReachable(true);
    // The first visit goes the ordinary way: the notice opens the board, the guest button offers
    // the heads, and a chosen head logs in.
    run.Enter().OnNoticeAnswer(std::string("Hello"));
    run.server().Script("login_guest", {ServerDouble::Reply(GuestAnswer())});
    run.Click("ButtonGuestLogin");
    run.Click("ButtonChooseHead3");
    run.t().RunFrames(3);
    ASSERT_TRUE(UIPageMain::IsLogin);

    // The server double counts over the whole run, so the second entry is judged by whether these
    // totals stay the same, not by a count of zero.
    const int notices = run.server().SendsOf("account_notice");
    const int guestLogins = run.server().SendsOf("login_guest");
    // Builds a new page while the static IsLogin stays on; that flag is what makes this entry skip
    // the board and send neither a notice request nor a second guest login.
    run.Enter();
    EXPECT_EQ(run.server().SendsOf("account_notice"), notices);
    EXPECT_EQ(run.server().SendsOf("login_guest"), guestLogins);
    EXPECT_FALSE(run.BoardShown());
    EXPECT_TRUE(run.BlockerShown());
    run.t().RunSeconds(0.9);
    EXPECT_FALSE(run.FadeStarted());
    run.t().RunSeconds(0.2);
    EXPECT_TRUE(run.FadeStarted());
}

TEST(UIPageMain, TheNicknameButtonSendsOnlyATypedNameAndReplacesItsEarlierListener) {
    StartRun run;
    run.SetReachable(true);
    UIPageMain& page = run.Enter();
    int firstCalls = 0;
    // The first callback only counts. The second call passes an empty one, which must take its
    // place and not be added to it, so the count has to stay 0.
    page.ShowimageSetUserName([&firstCalls] { ++firstCalls; });
    page.ShowimageSetUserName({});
    engine::Button* button = page.GetButton("ButtonSetUserName");
    ASSERT_NE(button, nullptr);
    // Invokes the button's own event and not the page's dispatch, because the listener under test
    // hangs on the button itself.
    button->OnClick().Invoke();
    EXPECT_EQ(run.server().SendsOf("common_modifyUser"), 0) << "an empty entry sends nothing";
    EXPECT_TRUE(StartRun::Shown(page.imageSetUserName));
    // With a name typed, the same button sends one request and closes the panel. Had both calls
    // above left a listener, two requests would be counted.
    page.inputFieldSetUserName->SetText("ann");
    button->OnClick().Invoke();
    run.t().RunFrames(1);
    EXPECT_EQ(run.server().SendsOf("common_modifyUser"), 1) << "one listener, one send";
    EXPECT_FALSE(StartRun::Shown(page.imageSetUserName));
    EXPECT_EQ(firstCalls, 0);
}

TEST(UIPageMain, TheLoginBoardOffersTheEditionsOwnGroup) {
    struct Case {
        const char* name;
        // Points at the static flag itself, so a row names its edition directly and the loop turns
        // it on through the pointer; it must not be null.
        bool* edition;
        const char* group;
        // The defaults let a row state only what it needs: no account bound and language 0, which
        // the table uses for English, with 1 for Chinese.
        bool isBindQQ = false;
        bool isBindWX = false;
        int languageIndex = 0;
    };
    const Case cases[] = {
        {"Google Play", &GameSetting::IS_ANDROID_GP_VERSION, "ImageLoginGP"},
        {"Korst", &GameSetting::IS_ANDROID_VESSIMORA_VERSION, "ImageLoginKR"},
        {"Rivpod", &GameSetting::IS_ANDROID_RIVPOD_VERSION, "ImageLoginRiv"},
        {"Rivpod, both bound", &GameSetting::IS_ANDROID_RIVPOD_VERSION, "ImageLoginRiv", true,
         true},
        {"Rivpod, WeChat bound", &GameSetting::IS_ANDROID_RIVPOD_VERSION, "ImageLoginRiv", false,
         true},
        {"iOS domestic in Chinese", &GameSetting::IS_IOS_IN_VERSION, "ImageLoginIosIn", false,
         false, 1},
        {"iOS domestic in English", &GameSetting::IS_IOS_IN_VERSION, "ImageLoginIosIn"},
        {"iOS foreign", &GameSetting::IS_IOS_OUT_VERSION, "ImageLoginIosOut"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartRun run;
        // Cleared before the row's own flag is set, in this order: the Google Play row points at
        // the same flag and would otherwise end with no edition on.
        GameSetting::IS_ANDROID_GP_VERSION = false;
        *c.edition = true;
        GameData::isBindQQ = c.isBindQQ;
        GameData::isBindWX = c.isBindWX;
        GameData::languageIndex = c.languageIndex;
        // A registered player would normally see the board alone, so the login layout below can
        // only come from the prompt's arguments.
        GameData::haveRegisterUGC = true;
        run.SetReachable(false);
        UIPageMain& page = run.Enter();
        // The go-to-login prompt: the login layout even for a registered player.
        page.ShowimageNoticeAndLogin("", false, true);
        engine::GameObject* login = page.imageNoticeAndLogin->GetGameObject()->Find("ImageLoginBG");
        ASSERT_TRUE(StartRun::Shown(login));
        // All five groups are checked each time: the edition's own must be on and the other four
        // off.
        for (const char* group : {"ImageLoginRiv", "ImageLoginKR", "ImageLoginGP",
                                  "ImageLoginIosIn", "ImageLoginIosOut"})
            EXPECT_EQ(login->FindChild(group)->ActiveSelf(), std::string(group) == c.group)
                << group;
        EXPECT_FALSE(StartRun::Shown(page.imageNoticeAndLogin->GetGameObject()->Find(
            "ImageBoardNotice/BtnCloseNoticeWithoutLogin")))
            << "no way past the board but a choice";
        engine::GameObject* group = login->FindChild(c.group);
        if (c.edition == &GameSetting::IS_ANDROID_RIVPOD_VERSION) {
            engine::GameObject* qq = group->FindChild("ButtonQQLogin");
            engine::GameObject* wx = group->FindChild("ButtonWeChatLogin");
            const std::string text =
                group->FindChild("Text")->GetComponent<engine::Text>()->GetText();
            // With nothing bound both buttons show. A bound WeChat account leaves only WeChat.
            // With both accounts bound QQ wins: its button alone shows, moved to the height of the
            // hidden WeChat button.
            EXPECT_EQ(qq->ActiveSelf(), c.isBindQQ || !c.isBindWX);
            EXPECT_EQ(wx->ActiveSelf(), !c.isBindQQ);
            if (c.isBindQQ) {
                EXPECT_EQ(qq->GetTransform()->GetLocalPosition().y,
                          wx->GetTransform()->GetLocalPosition().y)
                    << "the QQ button in the WeChat button's place";
            }
            // The line names the bound account, QQ before WeChat when both are bound, and neither
            // of them when nothing is bound.
            EXPECT_EQ(text.find("QQ") != std::string::npos, c.isBindQQ);
            EXPECT_EQ(text.find("微信") != std::string::npos, !c.isBindQQ && c.isBindWX);
        }
        if (c.edition == &GameSetting::IS_IOS_IN_VERSION) {
            // Chinese uses the picture s_in with a separate text object on top; the other language
            // uses s_in_6 with that text switched off, so the two settings have to change
            // together.
            engine::GameObject* apple = group->FindChild("ButtonAppleLoginCN");
            EXPECT_EQ(apple->GetComponent<engine::Image>()->GetSprite()->name,
                      c.languageIndex == 1 ? "s_in" : "s_in_6");
            EXPECT_EQ(apple->FindChild("TextSignWithApple")->ActiveSelf(), c.languageIndex == 1);
        }
    }
}

TEST(UIPageMain, ARegisteredPlayerSeesTheBoardAloneWhileTheStoredAccountLogsIn) {
    struct Case {
        const char* name;
        bool* edition;
        // Selects which stored identity is sent. NULL_ selects none, and the page then shows the
        // same board without sending a login.
        twofold::BindType bindType;
        // The account the server hears, as both the account and the password; none: no send.
        std::optional<std::string> account;
    };
    const Case cases[] = {
        {"Google account", &GameSetting::IS_ANDROID_GP_VERSION, twofold::BindType::GP_GP,
         std::string("acc-gp")},
        {"Korst channel account", &GameSetting::IS_ANDROID_VESSIMORA_VERSION,
         twofold::BindType::KORST_CHANEL, std::string("korst-9")},
        {"QQ account", &GameSetting::IS_ANDROID_RIVPOD_VERSION, twofold::BindType::RIV_QQ,
         std::string("qq-3")},
        {"no account bound", &GameSetting::IS_ANDROID_GP_VERSION, twofold::BindType::NULL_,
         std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartRun run;
        GameSetting::IS_ANDROID_GP_VERSION = false;
        *c.edition = true;
        GameData::haveRegisterUGC = true;
        GameData::bindType = c.bindType;
        // All three identities are stored in each row with different values, so the account that
        // reaches the server shows that the bind type chose it.
        GameData::accountID = "acc-gp";
        GameData::unionIDKorst = "korst-9";
        GameData::unionIDRivpodQQ = "qq-3";
        GameData::isBindQQ = true;
        run.SetReachable(true);
        UIPageMain& page = run.Enter();
        page.OnNoticeAnswer(std::string("Hello"));
        run.t().RunFrames(1);

        ASSERT_TRUE(run.BoardShown());
        engine::GameObject* panel = page.imageNoticeAndLogin->GetGameObject();
        // Registration hides the login layout, and the notice part moves to x 0 to fill the space
        // alone.
        EXPECT_FALSE(panel->FindChild("ImageLoginBG")->ActiveSelf());
        EXPECT_EQ(panel->FindChild("ImageBoardNotice")->GetTransform()->GetLocalPosition().x, 0.0f)
            << "the board alone, centred";
        EXPECT_EQ(run.server().SendsOf("login_user"), c.account ? 1 : 0);
        if (c.account) {
            for (const ServerDouble::Sent& s : run.server().Posted()) {
                if (s.reqType != "login_user") continue;
                // Compares the whole body, so a further field in the request would fail as well as
                // a wrong account.
                EXPECT_EQ(s.body,
                          engine::OrderedJson({{"account", *c.account}, {"password", *c.account}}));
            }
        }
        // Back to the login layout: the board returns to its own place.
        page.ShowLoginPart();
        EXPECT_EQ(panel->FindChild("ImageBoardNotice")->GetTransform()->GetLocalPosition().x,
                  page.reginNoticePosX);
        // A rest position of 0 would equal the centred one, and the check before it could not tell
        // whether the board had moved back.
        EXPECT_NE(page.reginNoticePosX, 0.0f);
    }
}

}  // namespace
