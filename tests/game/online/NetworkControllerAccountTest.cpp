// Registration and linking of accounts against the loopback game-server peer: what is sent, and
// what each answer leaves in the login token, the profile, the saved login data, the start
// scene's texts and its login.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/io/Json.h"
#include "engine/net/HttpClient.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/content/EventHub.h"
#include "game/content/GameData.h"
#include "game/content/GameEvents.h"
#include "game/content/GameSetting.h"
#include "game/content/UserInfo.h"
#include "game/core/GameUtils.h"
#include "game/frontend/UIPageMain.h"
#include "game/frontend/UIPageSettingPhone.h"
#include "game/online/AndroidHelper.h"
#include "game/online/NetworkController.h"
#include "game/online/ServerLogMask.h"
#include "game/ui/UIRootMain.h"
#include "game/ui/WaitTips.h"
#include "tests/peer/Peer.h"
#include "tests/peer/PeerState.h"
#include "tests/support/LevelScene.h"
#include "tests/support/TestEngine.h"

namespace {

using twofold::AndroidHelper;
using twofold::BindType;
using twofold::EventHub;
using twofold::GameData;
using twofold::GameSetting;
using twofold::NetworkController;
using twofold::UserInfo;
using twofold::test::Peer;

enum class Build { GooglePlay, StoreChannel, ChannelSdk, IosDomestic, IosForeign };

// Labels the rows in failure traces. The switch has no default, so a compiler can warn when a new
// build is not named here; the return after it covers values outside the enumerators.
const char* NameOf(Build build) {
    switch (build) {
        case Build::GooglePlay:
            return "Google Play";
        case Build::StoreChannel:
            return "store channel";
        case Build::ChannelSdk:
            return "channel SDK";
        case Build::IosDomestic:
            return "domestic iOS";
        case Build::IosForeign:
            return "foreign iOS";
    }
    return "";
}

// Writes all five flags on each call, so exactly one is true afterwards and none is left over from
// the build of an earlier row.
void UseBuild(Build build) {
    GameSetting::IS_ANDROID_GP_VERSION = build == Build::GooglePlay;
    GameSetting::IS_ANDROID_RIVPOD_VERSION = build == Build::StoreChannel;
    GameSetting::IS_ANDROID_VESSIMORA_VERSION = build == Build::ChannelSdk;
    GameSetting::IS_IOS_IN_VERSION = build == Build::IosDomestic;
    GameSetting::IS_IOS_OUT_VERSION = build == Build::IosForeign;
}

// The profile a registration sends, as an outside login gives it.
struct Profile {
    // The registration test expects this nickname and the head "15" back in UserInfo, so changing
    // a default here means changing those expectations too.
    std::string nickname = "ann";
    int gender = 1;
    std::string country;
    std::string head = "15";
};

// Runs the real client over HTTP against a peer in the same process. A test calls NewDevice,
// starts a login call, lets Settle drive the frames until the answer is handled, and then compares
// the client's static data with the peer's journal and accounts.
class NetworkControllerAccountTest : public ::testing::Test {
  protected:
    NetworkControllerAccountTest() {
        engine::SettingsStore& settings = t.Get().Settings();
        // The domestic and the foreign keys get the same address, so whichever pair a build reads,
        // its requests reach this peer. They are set before any test sends.
        for (const char* key :
             {NetworkController::SERVER_URL_KEY, NetworkController::SERVER_URL_FOREIGN_KEY,
              NetworkController::ACCOUNT_URL_KEY, NetworkController::ACCOUNT_URL_FOREIGN_KEY})
            settings.SetString(key, peer.BaseUrl());
        for (const char* key :
             {NetworkController::NOTICE_URL_KEY, NetworkController::NOTICE_URL_FOREIGN_KEY})
            settings.SetString(key, peer.NoticeUrl());
        NetworkController::ConfigureServer("", peer.CaFile());
        NetworkController::SetRequestTimeout(10.0);
        // Fixes the reported reachability, so that the tests do not depend on the network of the
        // machine they run on.
        t.Get().GetDevice().SetReachabilityOverride(engine::Reachability::LAN);
        engine::Log::Subscribe(
            [this](engine::LogKind, const std::string& line) { lines.push_back(line); });
        GameData::Load();
    }
    ~NetworkControllerAccountTest() override {
        // The page hangs below a parent made with the scene, and destroying the parent takes the
        // whole scene along. This runs in the destructor's body, while the engine in t is still
        // alive. A test that opened no page has nothing to destroy.
        if (page) engine::DestroyImmediate(page->GetGameObject()->GetParent());
    }

    // A fresh device of `build` in the start scene, the peer forgetting the device.
    void NewDevice(Build build) {
        // The old scene goes first, so its page is not alive while the static account data below
        // is reset. The flags and the data are then in place before the new scene opens, as its
        // launch already sends requests.
        if (page) engine::DestroyImmediate(page->GetGameObject()->GetParent());
        UseBuild(build);
        GameData::unionIDRivpodWX.clear();
        GameData::unionIDRivpodQQ.clear();
        GameData::unionIDKorst.clear();
        GameData::accountID.clear();
        GameData::isBindWX = GameData::isBindQQ = GameData::isBindKorstChannel = false;
        GameData::isEverLogin = false;
        GameData::haveRegisterUGC = false;
        GameData::bindType = BindType::NULL_;
        UserInfo::ResetToDefaults();
        Network()->token.clear();
        GameSetting::IS_UGC_VERSION = true;
        // The rows of a test share one device id. Without this, the account registered in one row
        // would leave the device bound, and the next row's registration could be refused for it.
        peer.GetState().deviceBindings.clear();
        page = twofold::test::OpenBareStartScene();
        // The page's own launch sends (version check, notice) end before the case starts.
        Settle();
        // Cleared last, so Logged counts the lines of the case alone and not those of the page's
        // launch.
        lines.clear();
    }
    NetworkController* Network() const { return NetworkController::GetInstance(); }
    std::string DeviceId() const { return AndroidHelper::CreateBridgeObject()->GetDeviceID(); }
    // Passes the account as the password too, which is why a later login with the id as password
    // can succeed.
    void Register(BindType kind, const std::string& account, const Profile& p = {}) {
        Network()->Login_Register(kind, account, account, p.nickname, p.gender, p.country, p.head);
    }
    // Frames, with real time passing, until every request has ended and its handlers have run.
    void Settle() {
        // The deadline of 20 seconds is twice the request timeout of 10, so a single request that
        // times out still ends inside it. The short sleep gives the network real time, which
        // frames alone do not. The frame after the loop lets handlers run once the count has
        // dropped to zero. The assertion leaves this function only; the calling test goes on.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        t.RunFrames(1);
        while (NetworkController::RequestsUnderway() > 0 &&
               std::chrono::steady_clock::now() < end) {
            t.RunFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        t.RunFrames(1);
        ASSERT_EQ(NetworkController::RequestsUnderway(), 0);
    }
    // The body of the last request of reqType the peer received.
    engine::Json LastBody(const std::string& reqType) const {
        // Walks the journal from its end, so a request type sent several times gives its newest
        // body, with the envelope around it removed. When none was received the test is marked as
        // failed and the caller gets an empty value.
        const std::vector<Peer::Received> journal = peer.Journal();
        for (auto it = journal.rbegin(); it != journal.rend(); ++it) {
            if (it->reqType == reqType) return engine::Json::parse(it->body).at("body");
        }
        ADD_FAILURE() << "no " << reqType << " received";
        return engine::Json();
    }
    // Counts lines and not occurrences, by substring: "OnLogin" also matches "OnLogin: notice
    // closed", so a count of 0 for the short text rules out both forms of the login line.
    int Logged(const std::string& text) const {
        int count = 0;
        for (const std::string& line : lines)
            count += line.find(text) != std::string::npos;
        return count;
    }
    twofold::WaitTips& Tip() const { return *page->mainWaitTips; }
    std::string TipText() const { return Tip().textWaitTips->GetText(); }
    bool TipCloseShown() const { return Tip().buttonCloseWaitTips->GetGameObject()->ActiveSelf(); }

    // Declared first, so that the client's connections go before the peer.
    Peer peer;
    twofold::test::TestEngine t;
    twofold::UIPageMain* page = nullptr;
    std::vector<std::string> lines;
};

TEST_F(NetworkControllerAccountTest, ARegistrationLogsTheNewAccountInAndKeepsItForTheNextStart) {
    const struct {
        Build build;
        BindType kind;
        const char* account;
        int channel;  // by the outside id stored
    } cases[] = {
        {Build::GooglePlay, BindType::GP_GP, "GP_GP_7001", 2},
        {Build::StoreChannel, BindType::RIV_WX, "WX_union-7002", 4},
        {Build::StoreChannel, BindType::RIV_QQ, "QQ_union-7003", 3},
        {Build::ChannelSdk, BindType::KORST_CHANEL, "abc_7004", 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(NameOf(c.build)) + " " + c.account);
        NewDevice(c.build);
        // NewDevice cleared all the ids, so the row's own is the one that is set. The channel in
        // the request follows from it: an id in unionIDRivpodQQ gives 3, one in unionIDRivpodWX
        // gives 4. It therefore has to be stored before Register is called.
        if (c.kind == BindType::GP_GP) GameData::accountID = c.account;
        if (c.kind == BindType::RIV_WX) GameData::unionIDRivpodWX = c.account;
        if (c.kind == BindType::RIV_QQ) GameData::unionIDRivpodQQ = c.account;
        if (c.kind == BindType::KORST_CHANEL) GameData::unionIDKorst = c.account;
        // The tip is put up first, so that finding it hidden at the end shows that the login took
        // it down.
        Tip().ShowWaitTip("初始化游戏账号,请等待...", false);
        Register(c.kind, c.account);
        Settle();

        const engine::Json body = LastBody("login_register");
        EXPECT_EQ(body.at("account"), c.account);
        EXPECT_EQ(body.at("password"), c.account);
        EXPECT_EQ(body.at("channel"), c.channel);
        EXPECT_EQ(body.at("device_id"), DeviceId());
        EXPECT_EQ(body.at("language"), twofold::GameUtils::GetDefaultLanguageString());
        EXPECT_FALSE(Network()->token.empty());
        EXPECT_EQ(UserInfo::nickname, "ann");
        EXPECT_EQ(UserInfo::head, "15");
        // Compared with the peer's own record, because the peer assigns the uid during the
        // registration and the test cannot know it beforehand.
        EXPECT_EQ(UserInfo::uid, peer.GetState().FindAccountByName(c.account)->uid);
        EXPECT_TRUE(GameData::isEverLogin);
        EXPECT_TRUE(GameData::haveRegisterUGC);
        EXPECT_EQ(GameData::bindType, c.kind);
        EXPECT_EQ(GameData::isBindWX, c.kind == BindType::RIV_WX);
        EXPECT_EQ(GameData::isBindQQ, c.kind == BindType::RIV_QQ);
        EXPECT_EQ(GameData::isBindKorstChannel, c.kind == BindType::KORST_CHANEL);
        EXPECT_EQ(Logged("OnLogin: notice closed"), 1);
        EXPECT_FALSE(Tip().isShowing);
        // Read from the settings store and not from GameData: the flag must have been saved, or
        // the next start would not know of the login. The default of 0 makes a missing key fail
        // here.
        EXPECT_EQ(engine::Engine::Current().Settings().GetInt("isEverLogin", 0), 1);
    }
}

TEST_F(NetworkControllerAccountTest, AnIosRegistrationLogsInOnlyOnceTheNicknameIsConfirmed) {
    std::function<void()> confirm;
    // Takes the place of the nickname dialog: it keeps the callback from the event, so the test
    // decides when the player confirms.
    EventHub::Subscribe<twofold::SetUserNameWanted>(
        [&](const twofold::SetUserNameWanted& event) { confirm = event.onConfirmed; });
    NewDevice(Build::IosForeign);
    GameData::accountID = "AP_OUT_7010";
    Register(BindType::IOS_OUT_APPLE, "AP_OUT_7010");
    Settle();
    // The answer is already taken at this point, with token and bind type set. What waits for the
    // confirmation is the login step, whose log line is still absent here and appears once after
    // confirm().
    EXPECT_FALSE(Network()->token.empty());
    EXPECT_EQ(GameData::bindType, BindType::IOS_OUT_APPLE);
    ASSERT_TRUE(confirm) << "the nickname dialog opens";
    EXPECT_EQ(Logged("OnLogin"), 0);
    confirm();
    Settle();
    EXPECT_EQ(Logged("OnLogin: notice closed"), 1);
}

TEST_F(NetworkControllerAccountTest, AnUnreadableRegistrationAnswerIsAFailureAndTakesNothing) {
    NewDevice(Build::GooglePlay);
    Peer::Fault fault;
    // The token and nickname are readable, but progress is a text that cannot be taken. The answer
    // is refused as a whole, so not even the good token may be kept.
    fault.body = R"({"body":{"token":"tok-x","nickname":"ann","progress":"unknown"}})";
    peer.Script("login_register", 1, fault);
    GameData::accountID = "GP_GP_7020";
    Tip().ShowWaitTip("Initializing...", false);
    Register(BindType::GP_GP, "GP_GP_7020");
    Settle();
    EXPECT_TRUE(Network()->token.empty());
    // Zero is what the reset in NewDevice left, so the uid was not touched.
    EXPECT_EQ(UserInfo::uid, 0);
    EXPECT_FALSE(GameData::isEverLogin);
    EXPECT_FALSE(GameData::haveRegisterUGC);
    EXPECT_EQ(GameData::bindType, BindType::NULL_);
    EXPECT_EQ(Logged("OnLogin"), 0);
    EXPECT_FALSE(Tip().isShowing);
}

TEST_F(NetworkControllerAccountTest, AnAccountRegisteredAlreadyLogsInWithItsIdAsPassword) {
    // Google Play: the account id as both; the settings page and the board close after.
    NewDevice(Build::GooglePlay);
    // The account exists at the peer before the registration, with its id as password. The
    // registration is then refused, and the client follows up with login_user by itself; the test
    // makes no second call.
    peer.GetState().AddPlayer("Kim", "GP_GP_42", "GP_GP_42");
    const int uid = peer.GetState().FindAccountByName("GP_GP_42")->uid;
    auto* settings =
        engine::GameObject::CreateUI("UIPageSettingPhone", page->GetGameObject()->GetParent())
            ->AddComponent<twofold::UIPageSettingPhone>();
    // The settings page is made the current one and shown, so that its being hidden at the end is
    // the work of the login.
    twofold::UIRootMain::GetInstance()->SetPage(settings);
    settings->Show();
    GameData::accountID = "GP_GP_42";
    Register(BindType::GP_GP, "GP_GP_42");
    Settle();
    EXPECT_EQ(LastBody("login_user"),
              engine::Json({{"account", "GP_GP_42"}, {"password", "GP_GP_42"}}));
    EXPECT_FALSE(Network()->token.empty());
    EXPECT_EQ(UserInfo::uid, uid);
    EXPECT_EQ(UserInfo::nickname, "Kim");
    EXPECT_EQ(GameData::bindType, BindType::GP_GP);
    EXPECT_TRUE(GameData::haveRegisterUGC);
    EXPECT_TRUE(GameData::isEverLogin) << "the next start logs in with the account";
    // Logging in to an existing account keeps the notice, while the new accounts in the
    // registration test log "notice closed".
    EXPECT_EQ(Logged("OnLogin: notice kept"), 1);
    EXPECT_FALSE(settings->IsShowing());

    // Store channel: the WeChat account is the bound one now, the bridge logs in with it.
    NewDevice(Build::StoreChannel);
    peer.GetState().AddPlayer("Lee", "WX_union-42", "WX_union-42");
    GameData::unionIDRivpodWX = "WX_union-42";
    Register(BindType::RIV_WX, "WX_union-42");
    Settle();
    EXPECT_TRUE(GameData::isBindWX);
    EXPECT_FALSE(GameData::isBindQQ);
    EXPECT_EQ(GameData::bindType, BindType::RIV_WX);
    EXPECT_TRUE(GameData::haveRegisterUGC);
}

TEST_F(NetworkControllerAccountTest, RegistrationFailuresShowTheirBuildsTextAndLogNobodyIn) {
    // The text depends on the build and, for the store channel and domestic iOS, on how the bound
    // id begins: QQ or WX there, IC, AP or anything else here. The domestic iOS rows show the text
    // without a close button.
    const struct {
        Build build;
        const char* boundTo;  // the other account the device is bound to; null: no 639
        const char* text;     // the wait tip's; empty: hidden
        bool isShowCloseBtn;
    } cases[] = {
        {Build::ChannelSdk, "abc_9", "此设备已有绑定账号,请使用已绑定账号", true},
        {Build::StoreChannel, "QQ_union-9", "此设备已经绑定其他QQ账号,不能注册新账号", true},
        {Build::StoreChannel, "WX_union-9", "此设备已经绑定其他微信账号,不能注册新账号", true},
        {Build::GooglePlay, "GP_GP_9",
         "This device already has a bound account, please use the bound account", true},
        {Build::IosForeign, "AP_OUT_9",
         "This device already has a bound account, please use the bound account", true},
        {Build::IosDomestic, "IC_CN_9", "此设备已经绑定其他ICloud账号,不能注册新账号", false},
        {Build::IosDomestic, "AP_CN_9", "此设备已经绑定其他Apple账号,不能注册新账号", false},
        {Build::IosDomestic, "X_9", "此设备已经绑定其他账号,不能注册新账号", false},
        // Another code (an empty account is refused): the tip goes.
        {Build::GooglePlay, nullptr, "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(NameOf(c.build)) + " " + (c.boundTo ? c.boundTo : "no account"));
        NewDevice(c.build);
        // Binds this device to another account at the peer, which makes it refuse GP_GP_new. The
        // last row leaves the device free and sends an empty account, to get a different refusal.
        if (c.boundTo) peer.GetState().deviceBindings[DeviceId()] = c.boundTo;
        Tip().ShowWaitTip("初始化游戏账号,请等待...", false);
        // The kind is NULL_ in all rows, so the expected texts cannot come from it; they follow
        // from the build and the bound account.
        Register(BindType::NULL_, c.boundTo ? "GP_GP_new" : "");
        Settle();
        // An empty text stands for a hidden tip, so its wording and close button are compared just
        // for the rows that have one.
        EXPECT_EQ(Tip().isShowing, *c.text != '\0');
        if (*c.text) {
            EXPECT_EQ(TipText(), c.text);
            EXPECT_EQ(TipCloseShown(), c.isShowCloseBtn);
        }
        EXPECT_TRUE(Network()->token.empty());
        EXPECT_FALSE(GameData::isEverLogin);
        EXPECT_EQ(Logged("OnLogin"), 0);
        // Only the store channel records the other account, as the bound one.
        const std::string bound = c.boundTo ? c.boundTo : "";
        // "QQ_union-9" on the store channel must set isBindQQ and unionIDRivpodQQ and leave the
        // WeChat pair alone. The second flag can be the plain opposite because the store channel
        // rows have ids of these two kinds. For the other builds both are false and both ids must
        // stay empty.
        const bool isStoreQQ = c.build == Build::StoreChannel && bound.starts_with("QQ");
        const bool isStoreWX = c.build == Build::StoreChannel && !isStoreQQ;
        EXPECT_EQ(GameData::isBindQQ, isStoreQQ);
        EXPECT_EQ(GameData::unionIDRivpodQQ, isStoreQQ ? bound : "");
        EXPECT_EQ(GameData::isBindWX, isStoreWX);
        EXPECT_EQ(GameData::unionIDRivpodWX, isStoreWX ? bound : "");
    }

    // No failure value at all: the retry tip, and nothing else changes.
    for (const Build build : {Build::GooglePlay, Build::StoreChannel}) {
        SCOPED_TRACE(NameOf(build));
        NewDevice(build);
        // Calls the failure handler directly with an empty value. No request is made, so the
        // result can be checked without Settle.
        Network()->Login_Register_Fail(engine::Json());
        EXPECT_TRUE(Tip().isShowing);
        EXPECT_EQ(TipText(), build == Build::GooglePlay ? "request failed. please try again"
                                                        : "请求失败,请重试");
        EXPECT_TRUE(TipCloseShown());
        EXPECT_FALSE(GameData::haveRegisterUGC);
        EXPECT_EQ(GameData::bindType, BindType::NULL_);
    }
}

TEST_F(NetworkControllerAccountTest, ALinkTakesTheTokenAndUidAndMarksTheGooglePlayAccountBound) {
    NewDevice(Build::GooglePlay);
    // A link needs a guest to start from: its token and uid go into the bind request. The -1 says
    // that the device has no guest yet.
    Network()->Login_Guest("", -1);
    Settle();
    const std::string guestToken = Network()->token;
    const int uid = UserInfo::uid;
    ASSERT_FALSE(guestToken.empty());

    // An answer without its token changes nothing.
    Peer::Fault fault;
    fault.body = R"({"body":{"uid":1}})";
    peer.Script("login_bind", 1, fault);
    GameData::accountID = "GP_GP_7030";
    Network()->Login_Bind("GP_GP_7030", "GP_GP_7030", "ann", 1, "", "15");
    Settle();
    EXPECT_EQ(Network()->token, guestToken);
    EXPECT_FALSE(GameData::isEverLogin);
    EXPECT_EQ(GameData::bindType, BindType::NULL_);

    // The same call again: the scripted answer served one request, so the peer now handles the
    // link itself.
    Network()->Login_Bind("GP_GP_7030", "GP_GP_7030", "ann", 1, "", "15");
    Settle();
    const engine::Json body = LastBody("login_bind");
    // Compared with the copy taken before the link, since Network()->token may have been replaced
    // by the answer.
    EXPECT_EQ(body.at("token"), guestToken);
    EXPECT_EQ(body.at("uid"), uid);
    EXPECT_EQ(body.at("channel"), 2);
    EXPECT_EQ(UserInfo::uid, uid);
    EXPECT_TRUE(GameData::isEverLogin);
    EXPECT_EQ(GameData::bindType, BindType::GP_GP);
    // GP_GP is saved as the number 5. A change to the enumerator's value would make logins saved
    // earlier read as another kind.
    EXPECT_EQ(engine::Engine::Current().Settings().GetInt("bindType", 0), 5);
    // The guest is the account now: it logs in with it.
    EXPECT_EQ(peer.GetState().FindAccountByName("GP_GP_7030")->uid, uid);
}

// The friends' account ids double as their passwords: the list is masked, and so is each id
// wherever else it stands.
TEST(AccountLogMask, TheFriendsListIsMaskedLikeAnyAccountId) {
    // The list becomes a single "***" and not one per friend, so its length does not show either.
    // The id inside the note is masked as well, although it stands in free text under another key.
    EXPECT_EQ(twofold::ServerLogMask::Mask(
                  R"({"reqType":"common_upLoadFBFriendsList","body":{"friends_list":)"
                  R"(["FB_GP_111222333","FB_GP_444555666"],"note":"to FB_GP_444555666"}})",
                  "common_upLoadFBFriendsList"),
              R"({"reqType":"common_upLoadFBFriendsList","body":{"friends_list":"***",)"
              R"("note":"to ***"}})");
}

}  // namespace
