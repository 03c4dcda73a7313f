// The outside logins' answers (WeChat, QQ, the channel account, Google) and the device binding:
// what each answer stores, sends and shows, and the bind timer on the manual clock.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/community/UIPageUGC.h"
#include "game/content/BindType.h"
#include "game/content/GameData.h"
#include "game/content/GameSetting.h"
#include "game/content/UserInfo.h"
#include "game/flow/CommonLoading.h"
#include "game/frontend/UIPageMain.h"
#include "game/frontend/UIPageSettingPhone.h"
#include "game/online/AndroidHelper.h"
#include "game/online/NetworkController.h"
#include "game/ui/UIRootMain.h"
#include "game/ui/WaitTips.h"
#include "tests/support/LevelScene.h"
#include "tests/support/NativeDoubles.h"
#include "tests/support/ServerDouble.h"
#include "tests/support/TestEngine.h"

namespace {

using twofold::AndroidHelper;
using twofold::BindType;
using twofold::GameData;
using twofold::GameSetting;
using twofold::NetworkController;
using twofold::UIPageSettingPhone;
using twofold::UserInfo;
using twofold::test::NativeDoubles;
using twofold::test::ServerDouble;
using twofold::test::TestEngine;

// The build a case runs under. It decides the prefix of the device id in a bind ("dev-1",
// "abcdev-1" or "GPdev-1") and the language of the failure tips.
enum class Build { Store, Channel, GP };

// Writes all five flags on each call, because they are statics that keep the values of the case
// before. Of the three Android flags exactly one ends up true.
void SetBuild(Build build) {
    GameSetting::IS_ANDROID_RIVPOD_VERSION = build == Build::Store;
    GameSetting::IS_ANDROID_VESSIMORA_VERSION = build == Build::Channel;
    GameSetting::IS_ANDROID_GP_VERSION = build == Build::GP;
    GameSetting::IS_IOS_IN_VERSION = false;
    GameSetting::IS_IOS_OUT_VERSION = false;
}

// The three account_bind answers that the bind timer tells apart: 500 makes it try again, 601
// means the device already has an account and ends the tries, and a body without errCode is a
// success.
const char* const BIND_FAILED = R"({"errCode":500,"error_msg":"later"})";
const char* const DEVICE_BOUND = R"({"errCode":601,"error_msg":"bound"})";
const char* const BOUND = R"({"body":{"result":"ok"}})";

// Joins the bridge under test to a recording server, native doubles and a clock that moves only
// when a test runs frames or seconds. Tests that look at pages open the start scene themselves,
// since the bind timer also has to work without one.
class OutsideLoginTest : public ::testing::Test {
  protected:
    // "dev-1" and "abc" come back in the expected values: on the channel build, id 7 becomes the
    // account "abc_7" and the device id becomes "abcdev-1". The log is recorded from before the
    // bridge exists, so its first lines are caught too.
    OutsideLoginTest() : doubles(t.Get()) {
        t.Get().GetDevice().SetUniqueIdentifierOverride("dev-1");
        doubles.bridge->Answer("getChannelName", std::string("abc"));
        engine::Log::Subscribe(
            [this](engine::LogKind, const std::string& line) { lines.push_back(line); });
        bridge = AndroidHelper::CreateBridgeObject();
    }
    // Runs before the members are destroyed, so the scene goes while the engine in t still lives.
    // It also clears up when a failed ASSERT has left a test midway.
    ~OutsideLoginTest() override { CloseStartScene(); }

    // The start scene's main page (wait tip, waiting panel, notice board), settings page and
    // community page.
    void OpenStartScene() {
        page = twofold::test::OpenBareStartScene();
        // The settings and community pages go under the main page's parent, so that destroying
        // this one object later removes all three.
        engine::GameObject* root = page->GetGameObject()->GetParent();
        auto* rootMain = root->GetComponent<twofold::UIRootMain>();
        settings = engine::GameObject::CreateUI("UIPageSettingPhone", root)
                       ->AddComponent<UIPageSettingPhone>();
        rootMain->SetPage(settings);
        community =
            engine::GameObject::CreateUI("UIPageUGC", root)->AddComponent<twofold::UIPageUGC>();
        rootMain->SetPage(community);
        t.RunFrames(1);
        // Each case starts with the community page closed, and one that needs it open shows it
        // again.
        community->Close();
    }
    void CloseStartScene() {
        // A null page means that no scene is open. This lets the destructor call the method again
        // after a test has already closed its scene.
        if (!page) return;
        engine::DestroyImmediate(page->GetGameObject()->GetParent());
        // Destroying the root took the pages with it, so the three pointers would dangle if they
        // were not reset here.
        page = nullptr;
        settings = nullptr;
        community = nullptr;
    }
    // Reads through page, so an open start scene is a precondition here and in the helpers below
    // that ask the tip, the panel or the settings page.
    twofold::WaitTips& Tip() const { return *page->mainWaitTips.Get(); }
    // nullopt stands for a hidden tip, which keeps it apart from a tip shown with an empty text.
    std::optional<std::string> WaitTipShown() const {
        if (!Tip().isShowing) return std::nullopt;
        return Tip().textWaitTips->GetText();
    }
    bool WaitTipCloseShown() const {
        return Tip().buttonCloseWaitTips->GetGameObject()->ActiveSelf();
    }
    twofold::CommonLoading& Panel() const { return *page->commonLoading.Get(); }
    // As with the wait tip, nullopt means hidden. A case without a panel text therefore also
    // checks that no panel came up.
    std::optional<std::string> PanelShown() const {
        if (!Panel().GetGameObject()->ActiveSelf()) return std::nullopt;
        return Panel().textContent->GetText();
    }
    bool PanelCloseShown() const {
        return Panel().btnCloseCommonLoading->GetGameObject()->ActiveSelf();
    }
    // Both conditions are needed: a tip still set on a page that is not showing is nothing the
    // player sees.
    std::optional<std::string> SettingTip() const {
        if (!settings->IsShowing() || !settings->IsSettingTipShown()) return std::nullopt;
        return settings->GetSettingTip();
    }
    // Returns pointers to the server's records, not copies, so callers use the list at once and
    // ask again after time has run. It covers the whole test, which is why the tests compare
    // against a count taken earlier.
    std::vector<const ServerDouble::Sent*> Binds() const {
        std::vector<const ServerDouble::Sent*> binds;
        for (const ServerDouble::Sent& sent : server.Posted())
            if (sent.reqType == "account_bind") binds.push_back(&sent);
        return binds;
    }
    // Counts lines, not finds: a line that holds the part twice adds one.
    int LinesWith(const std::string& part) const {
        int count = 0;
        for (const std::string& line : lines)
            count += line.find(part) != std::string::npos ? 1 : 0;
        return count;
    }

    // The order of these members matters: doubles is built from t.Get(), so t has to come first,
    // and it is then also destroyed after doubles.
    TestEngine t;
    NativeDoubles doubles;
    ServerDouble server;
    // One bridge serves all cases of a test, so a running timer or an unanswered bind carries over
    // to the next case unless the test clears it.
    AndroidHelper* bridge = nullptr;
    twofold::UIPageMain* page = nullptr;
    UIPageSettingPhone* settings = nullptr;
    twofold::UIPageUGC* community = nullptr;
    // Grows over the whole test and is not emptied between cases, so one check at the end covers
    // all of them.
    std::vector<std::string> lines;
};

// Each case sets known old values, sends one answer through NativeCallback under the name the
// native side uses, lets 0.3 s pass and compares everything the answer may touch. Unchanged values
// are checked as strictly as changed ones.
TEST_F(OutsideLoginTest, EachAnswerStoresItsAccountThenRegistersOrBindsAndTellsThePlayer) {
    const std::string pic = "https://pic.test/a.png";
    // The defaults describe an answer that changes nothing, so a case names only what differs.
    // With neither registered nor boundAccount set, it expects no request, the old nickname and
    // the wait tip still up.
    struct Case {
        const char* what;
        Build build;
        const char* callback;
        std::string text;
        bool isRegister = false;
        bool isSettingsOpen = false;
        bool isCommunityOpen = false;
        // Stored afterwards.
        std::string wx = "WX_old";
        std::string qq = "QQ_old";
        std::string korst = "abc_old";
        std::string account = "acc-old";
        // nullopt means that no registration goes out. That is not the same as BindType::NULL_,
        // which expects a registration of that kind, as in the Google answer off the Google Play
        // build.
        std::optional<BindType> registered = std::nullopt;
        // The account_bind sent within 0.3 s, with its device id.
        std::optional<std::string> boundAccount = std::nullopt;
        // Compared only when boundAccount is set, so cases without a bind leave it empty.
        std::string device = "";
        bool isTimerRunning = false;
        // What the player sees.
        std::optional<std::string> waitTip = "正在跳转登录授权...";
        // Compared only when a wait tip is expected and no registration took over the waiting.
        bool waitClose = false;
        std::optional<std::string> panel = std::nullopt;
        std::optional<std::string> settingTip = std::nullopt;
    };
    // The answers are comma-separated with the id first, and the account is a prefix plus that id.
    // "u1,Ann,..." gives WX_u1, "q9,Bob,..." gives QQ_q9, "7,Kim" gives abc_7 and "g5,Gina,..."
    // gives GP_GP_g5. With an empty id, WeChat and the channel keep the old account and leave the
    // wait tip as it was, while Google reports a cancelled login unless the community page is
    // open.
    const Case cases[] = {
        {.what = "WeChat register empties the QQ id",
         .build = Build::Store,
         .callback = "GetWXUserInfoCallBack",
         .text = "u1,Ann," + pic,
         .isRegister = true,
         .wx = "WX_u1",
         .qq = "",
         .registered = BindType::RIV_WX},
        {.what = "QQ bind empties the WeChat id and starts the timer",
         .build = Build::Store,
         .callback = "GetQQUserInfoCallBack",
         .text = "q9,Bob," + pic,
         .wx = "",
         .qq = "QQ_q9",
         .boundAccount = "QQ_q9",
         .device = "dev-1",
         .isTimerRunning = true,
         .waitTip = std::nullopt,
         .settingTip = "正在绑定账号"},
        {.what = "an answer without its id makes no account of the bare prefix",
         .build = Build::Store,
         .callback = "GetWXUserInfoCallBack",
         .text = ",Ann," + pic,
         .isRegister = true},
        {.what = "a channel answer without its id",
         .build = Build::Channel,
         .callback = "KorstChannelLoginSuccess",
         .text = ",Kim"},
        {.what = "WeChat -1: the failure with a close button",
         .build = Build::Store,
         .callback = "GetWXUserInfoCallBack",
         .text = "-1",
         .waitTip = "授权用户信息失败",
         .waitClose = true},
        {.what = "WeChat -2: cancelled, the wait tip goes",
         .build = Build::Store,
         .callback = "GetWXUserInfoCallBack",
         .text = "-2",
         .waitTip = std::nullopt},
        {.what = "QQ -2 is no answer of QQ",
         .build = Build::Store,
         .callback = "GetQQUserInfoCallBack",
         .text = "-2"},
        {.what = "QQ -1",
         .build = Build::Store,
         .callback = "GetQQUserInfoCallBack",
         .text = "-1",
         .waitTip = "授权用户信息失败",
         .waitClose = true},
        {.what = "channel register: the channel's name before the id, head 15",
         .build = Build::Channel,
         .callback = "KorstChannelLoginSuccess",
         .text = "7,Kim",
         .isRegister = true,
         .korst = "abc_7",
         .registered = BindType::KORST_CHANEL},
        {.what = "channel bind leaves the wait tip alone",
         .build = Build::Channel,
         .callback = "KorstChannelLoginSuccess",
         .text = "7,Kim",
         .korst = "abc_7",
         .boundAccount = "abc_7",
         .device = "abcdev-1",
         .isTimerRunning = true,
         .settingTip = "正在绑定账号"},
        {.what = "channel untrusted on the settings page",
         .build = Build::Channel,
         .callback = "KorstChannelLoginFail",
         .text = "0",
         .isSettingsOpen = true,
         .settingTip = "当前为游客账号,需要云存档请登录渠道账号"},
        {.what = "channel untrusted on the main menu",
         .build = Build::Channel,
         .callback = "KorstChannelLoginFail",
         .text = "0",
         .panel = "当前账号不可靠,请使用可靠账号登录"},
        {.what = "channel failed on the main menu",
         .build = Build::Channel,
         .callback = "KorstChannelLoginFail",
         .text = "1",
         .panel = "登录失败,请稍后尝试"},
        {.what = "channel failed on a foreign build's settings page",
         .build = Build::GP,
         .callback = "KorstChannelLoginFail",
         .text = "1",
         .isSettingsOpen = true,
         .settingTip = "Failed, please try again"},
        {.what = "Google register",
         .build = Build::GP,
         .callback = "GoogleLoginCallBack",
         .text = "g5,Gina," + pic,
         .isRegister = true,
         .account = "GP_GP_g5",
         .registered = BindType::GP_GP},
        {.what = "Google bind: once, no timer",
         .build = Build::GP,
         .callback = "GoogleLoginCallBack",
         .text = "g5,Gina," + pic,
         .account = "GP_GP_g5",
         .boundAccount = "GP_GP_g5",
         .device = "GPdev-1",
         .waitTip = std::nullopt,
         .settingTip = "正在绑定账号"},
        {.what = "Google off the Google Play build: no account",
         .build = Build::Store,
         .callback = "GoogleLoginCallBack",
         .text = "g5,Gina," + pic,
         .isRegister = true,
         .account = "",
         .registered = BindType::NULL_},
        {.what = "Google error: the failure replaces the wait tip, with a close button",
         .build = Build::GP,
         .callback = "GoogleLoginCallBack",
         .text = "error,12501,sign in failed",
         .waitTip = std::nullopt,
         .panel = "Failed, please try again"},
        {.what = "Google cancelled on the main menu",
         .build = Build::GP,
         .callback = "GoogleLoginCallBack",
         .text = ",Gina," + pic,
         .panel = "cancelled login"},
        {.what = "Google cancelled on the community page",
         .build = Build::GP,
         .callback = "GoogleLoginCallBack",
         .text = ",Gina," + pic,
         .isCommunityOpen = true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Comes before the scene is opened, so the pages are created and run their first frame
        // under the case's own build.
        SetBuild(c.build);
        OpenStartScene();
        // These statics outlive a case, so they are set afresh each time. Distinct old values show
        // whether an answer wrote an id, emptied it or left it alone.
        GameData::unionIDRivpodWX = "WX_old";
        GameData::unionIDRivpodQQ = "QQ_old";
        GameData::unionIDKorst = "abc_old";
        GameData::accountID = GameData::accountPassword = "acc-old";
        UserInfo::nickname = "before";
        // A kind that no case expects, so a match afterwards proves that the answer itself set it.
        NetworkController::GetInstance()->registerBindType = BindType::IOS_IN_ICLOUD;
        // The player has just been sent to the outside login, so this tip is already up when the
        // answer arrives. Cases that don't touch it find it again by the default of waitTip.
        Tip().ShowWaitTip("正在跳转登录授权...", false);
        if (c.isSettingsOpen) settings->Show();
        if (c.isCommunityOpen) {
            community->Show();
            Panel().Hide();  // the page's first tab waits for its levels
        }
        // Both flags get the same value, so isRegister means the same for whichever login a case
        // answers.
        bridge->isLoginRegister = bridge->isregisterGPGP = c.isRegister;
        // Taken after the pages were opened, so requests they may send on showing are not counted
        // as the answer's.
        const size_t postedBefore = server.Posted().size();

        bridge->NativeCallback(c.callback, c.text);
        // Long enough for the bind timer's first step at 0.2 s and far too short for its second
        // one 10 s or more later, so a bind case sees exactly one request.
        t.RunSeconds(0.3);

        EXPECT_EQ(GameData::unionIDRivpodWX, c.wx);
        EXPECT_EQ(GameData::unionIDRivpodQQ, c.qq);
        EXPECT_EQ(GameData::unionIDKorst, c.korst);
        EXPECT_EQ(GameData::accountID, c.account);
        EXPECT_EQ(GameData::accountPassword, c.account);
        // An account was made in both the register and the bind cases. Only then may the nickname
        // and the head change.
        const bool isAccount = c.registered || c.boundAccount;
        // Compared as std::string because callback is a char pointer, and == on two of those would
        // compare addresses. The channel answer carries no picture, so its head is the fixed "15".
        if (isAccount && c.callback != std::string("KorstChannelLoginSuccess")) {
            EXPECT_EQ(UserInfo::head, pic);
        } else if (isAccount) {
            EXPECT_EQ(UserInfo::head, "15");
        }
        EXPECT_EQ(UserInfo::nickname != "before", isAccount);
        if (c.registered) {
            EXPECT_EQ(NetworkController::GetInstance()->registerBindType, *c.registered);
        }
        const std::vector<const ServerDouble::Sent*> binds = Binds();
        if (c.boundAccount) {
            // Exactly one more request also rules out a registration sent beside the bind. As an
            // ASSERT it ends the test before the last record is read.
            ASSERT_EQ(server.Posted().size(), postedBefore + 1);
            EXPECT_EQ(binds.back()->body, engine::OrderedJson({{"account_id", *c.boundAccount},
                                                               {"device_id", c.device}}));
            EXPECT_EQ(binds.back()->url, std::string(ServerDouble::BASE_URL) + "account");
        } else if (c.registered) {
            // The registration goes out with the stored account as its name and password.
            ASSERT_EQ(server.Posted().size(), postedBefore + 1);
            const ServerDouble::Sent& sent = server.Posted().back();
            EXPECT_EQ(sent.reqType, "login_register");
            const std::string callback = c.callback;
            // Picks the stored account that belongs to the callback. The WeChat and QQ answers
            // each empty the other's id, so the one that is not empty is the new one: the WeChat
            // register case has qq "" and wx WX_u1, which gives WX_u1.
            const std::string registered = callback == "GoogleLoginCallBack"        ? c.account
                                           : callback == "KorstChannelLoginSuccess" ? c.korst
                                           : !c.wx.empty()                          ? c.wx
                                                                                    : c.qq;
            EXPECT_EQ(sent.body.value("account", std::string()), registered);
            EXPECT_EQ(sent.body.value("password", std::string()), registered);
        } else {
            EXPECT_EQ(server.Posted().size(), postedBefore) << "nothing goes to the server";
        }
        EXPECT_EQ(bridge->IsBindTimerRunning(), c.isTimerRunning);
        // A registration's waiting is the registration's own.
        if (!c.registered) {
            EXPECT_EQ(WaitTipShown(), c.waitTip);
        }
        // With no wait tip expected, the state of its close button means nothing.
        if (c.waitTip && !c.registered) {
            EXPECT_EQ(WaitTipCloseShown(), c.waitClose);
        }
        EXPECT_EQ(PanelShown(), c.panel);
        if (c.panel) {
            // A panel raised by an answer reports an end, not a wait, so the player must be able
            // to close it.
            EXPECT_TRUE(PanelCloseShown());
        }
        EXPECT_EQ(SettingTip(), c.settingTip);
        if (c.settingTip) {
            // The tips in this test are plain messages: neither the bound view nor the OK button
            // that cancels a bind may come with them.
            EXPECT_FALSE(settings->IsShowingBound());
            EXPECT_FALSE(settings->IsSettingTipOKShown());
        }

        // The bridge lives on into the next case. A timer left running could send its bind there,
        // and an entry left in bindInFlight could hold back a bind that the next case expects.
        bridge->StopBindTimer();
        bridge->bindInFlight.clear();
        CloseStartScene();
    }
    // No account id reached the log.
    for (const char* id : {"WX_u1", "QQ_q9", "abc_7", "GP_GP_g5", "g5", "q9"})
        EXPECT_EQ(LinesWith(id), 0) << id;
}

// The WeChat bind of the store channel runs: first step 0.2 s after the answer, then one per 10 s
// while the binds fail; never a second bind while one has no answer.
TEST_F(OutsideLoginTest, TheBindTimerStepsAtItsCadenceWithOneBindOutAtATime) {
    // With the 10 s period the clock stops at 0.1 s (no bind), 0.25 s (first, due at 0.2), 10.15 s
    // (still one), 10.25 s (second, due at 10.2), 20.25 s (third) and 50.25 s (still three). The
    // channel round does the same with 17 s. No start scene is open here.
    for (const bool isChannel : {false, true}) {
        SCOPED_TRACE(isChannel ? "channel account, 17 s" : "WeChat, 10 s");
        SetBuild(isChannel ? Build::Channel : Build::Store);
        const double period = isChannel ? 17.0 : 10.0;
        // The second round still sees the binds of the first in the server's records, so all
        // counts are relative to this one.
        const size_t before = Binds().size();
        // Only two answers are scripted, which is what leaves the third bind without one.
        server.Script("account_bind",
                      {ServerDouble::Reply(BIND_FAILED), ServerDouble::Reply(BIND_FAILED)});
        bridge->isLoginRegister = false;
        if (isChannel)
            bridge->KorstChannelLoginSuccess("7,Kim");
        else
            bridge->GetWXUserInfoCallBack("u1,Ann,https://pic.test/a.png");
        t.RunSeconds(0.1);
        EXPECT_EQ(Binds().size(), before);
        t.RunSeconds(0.15);
        EXPECT_EQ(Binds().size(), before + 1);
        t.RunSeconds(period - 0.1);
        EXPECT_EQ(Binds().size(), before + 1);
        t.RunSeconds(0.1);
        EXPECT_EQ(Binds().size(), before + 2);
        // The third bind gets no answer: the steps after it send nothing.
        t.RunSeconds(period);
        EXPECT_EQ(Binds().size(), before + 3);
        t.RunSeconds(3 * period);
        EXPECT_EQ(Binds().size(), before + 3);
        // The timer goes on stepping while the bind is out; it is the unanswered bind that keeps
        // the steps from sending, not a stop.
        EXPECT_TRUE(bridge->IsBindTimerRunning());
        bridge->StopBindTimer();
        // The third bind is still waiting here, so its entry has to go before the next round
        // starts.
        bridge->bindInFlight.clear();
    }
}

// Each way the timer stops: a success, error 601 (also without the start scene), the player's
// cancel, ten failures in a row. After the stop no bind goes out.
TEST_F(OutsideLoginTest, TheBindTimerStopsOnSuccessOn601OnCancelAndAfterTenFailures) {
    enum class Account { WX, QQ, Korst };
    // replies are given to the binds in order, and binds is how many may go out before the timer
    // stops. The fields are filled by position in the table below, so a new one belongs at the end
    // or every row shifts.
    struct Case {
        const char* what;
        Account account;
        std::vector<const char*> replies;
        bool hasStartScene = true;
        bool pressesCancel = false;
        size_t binds;
        std::optional<std::string> settingTip;
        // The number of the BoundType the settings page shows: 0 for QQ, 1 for WeChat, 2 for the
        // channel account. -1 means that the bound view stays hidden.
        int boundLogo = -1;
        bool isBindWX = false;
        bool isBindQQ = false;
        bool isBindKorst = false;
    };
    const Case cases[] = {
        {"WeChat bound at the second try",
         Account::WX,
         {BIND_FAILED, BOUND},
         true,
         false,
         2,
         "账号绑定成功",
         1,
         true},
        {"QQ bound", Account::QQ, {BOUND}, true, false, 1, "账号绑定成功", 0, false, true},
        {"channel account bound",
         Account::Korst,
         {BOUND},
         true,
         false,
         1,
         "账号绑定成功",
         2,
         false,
         false,
         true},
        {"601", Account::WX, {DEVICE_BOUND}, true, false, 1, "此设备已有绑定账号,请使用已绑定账号"},
        {"601 without the start scene",
         Account::Korst,
         {DEVICE_BOUND},
         false,
         false,
         1,
         std::nullopt},
        {"WeChat cancelled: the question stays",
         Account::WX,
         {BIND_FAILED},
         true,
         true,
         1,
         "微信绑定失败,重新绑定中,是否取消?"},
        {"QQ cancelled: the question goes",
         Account::QQ,
         {BIND_FAILED},
         true,
         true,
         1,
         std::nullopt},
        {"ten failures without a cancel", Account::Korst, std::vector<const char*>(10, BIND_FAILED),
         true, false, 10, "登录失败"},
        {"ten failures of WeChat", Account::WX, std::vector<const char*>(10, BIND_FAILED), true,
         false, 10, "登录失败"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetBuild(c.account == Account::Korst ? Build::Channel : Build::Store);
        if (c.hasStartScene) {
            OpenStartScene();
            // The board is put on the page by the test itself, so that the check near the end can
            // tell whether a bind closed it.
            page->imageNoticeAndLogin =
                engine::GameObject::CreateUI("ImageNoticeAndLogin", page->GetGameObject())
                    ->AddComponent<engine::Image>();
        }
        // A successful case leaves its flag set, so without this the next one would start out as
        // bound.
        GameData::isBindWX = GameData::isBindQQ = GameData::isBindKorstChannel = false;
        GameData::unionIDRivpodWX.clear();
        GameData::unionIDRivpodQQ.clear();
        // The login answer brings only a name and a picture. Gender and country are set here
        // because the profile sent after a bind takes them from UserInfo.
        UserInfo::gender = 1;
        UserInfo::country = "FR";
        std::vector<ServerDouble::Outcome> outcomes;
        for (const char* reply : c.replies)
            outcomes.push_back(ServerDouble::Reply(reply));
        server.Script("account_bind", outcomes);
        const size_t bindsBefore = Binds().size();
        const int profilesBefore = server.SendsOf("common_modifyUser");
        bridge->isLoginRegister = false;
        // Coarse frames keep the long wait below to about 2000 of them, yet still fall before the
        // timer's first step at 0.2 s.
        t.SetFrameDelta(0.1);
        if (c.account == Account::WX) bridge->GetWXUserInfoCallBack("u1,Ann,https://pic.test/a");
        if (c.account == Account::QQ) bridge->GetQQUserInfoCallBack("q1,Ann,https://pic.test/a");
        if (c.account == Account::Korst) bridge->KorstChannelLoginSuccess("7,Kim");
        // Covers the first bind at 0.2 s and its answer, so a failed bind has put up its question
        // by the time the cancel is pressed.
        t.RunSeconds(1.0);
        if (c.pressesCancel) {
            ASSERT_TRUE(settings->IsSettingTipOKShown());
            // The OK button of this tip answers the question whether to cancel, so pressing it
            // ends the tries.
            settings->OnClickSettingTipOK();
        }
        // Outlasts the longest case: ten channel binds at 17 s end at 0.2 + 9 * 17 = 153.2 s. Two
        // more steps would fall at 170.2 s and 187.2 s, so a timer that failed to stop would show
        // up in the count of binds.
        t.RunSeconds(200.0);

        EXPECT_FALSE(bridge->IsBindTimerRunning());
        EXPECT_EQ(Binds().size() - bindsBefore, c.binds);
        EXPECT_EQ(GameData::isBindWX, c.isBindWX);
        EXPECT_EQ(GameData::isBindQQ, c.isBindQQ);
        EXPECT_EQ(GameData::isBindKorstChannel, c.isBindKorst);
        // A store-channel account that got bound sends its profile and closes the board.
        const bool isStoreBound = c.isBindWX || c.isBindQQ;
        EXPECT_EQ(server.SendsOf("common_modifyUser") - profilesBefore, isStoreBound ? 1 : 0);
        // Without a start scene the page pointers are null, so the checks below can't run, and
        // there is no scene to close either.
        if (!c.hasStartScene) continue;
        EXPECT_EQ(SettingTip(), c.settingTip);
        if (c.settingTip) {
            // The OK button may remain only after a cancel, as when WeChat's question stays on
            // screen. After a success, a 601 or ten failures it has to be gone.
            EXPECT_FALSE(settings->IsSettingTipOKShown() && !c.pressesCancel);
        }
        EXPECT_EQ(settings->IsShowingBound(), c.boundLogo >= 0);
        if (c.boundLogo >= 0) {
            EXPECT_EQ(static_cast<int>(settings->GetBoundShown()), c.boundLogo);
        }
        // Only a WeChat or QQ bind closes the board; a bound channel account leaves it up, as does
        // every failure.
        EXPECT_EQ(page->imageNoticeAndLogin->GetGameObject()->ActiveSelf(), !isStoreBound);
        if (isStoreBound) {
            // The profile is expected as the last request of all, so nothing may be sent after it.
            const ServerDouble::Sent& profile = server.Posted().back();
            EXPECT_EQ(profile.body, engine::OrderedJson({{"nickname", "Ann"},
                                                         {"gender", 1},
                                                         {"country", "FR"},
                                                         {"head", "https://pic.test/a"}}));
        }
        CloseStartScene();
    }
}

// The Google Play build shows a completed Google or Facebook bind by bindType.
TEST_F(OutsideLoginTest, AGooglePlayBindSuccessSetsTheBoundKind) {
    SetBuild(Build::GP);
    // No kind is handed over: only the id differs between the rounds, so GP_GP_g5 has to lead to
    // GP_GP and FB_GP_f1 to GP_FB.
    for (const auto& [id, kind, logo] :
         {std::tuple{"GP_GP_g5", BindType::GP_GP, UIPageSettingPhone::BoundType::GP_GOOGLE},
          std::tuple{"FB_GP_f1", BindType::GP_FB, UIPageSettingPhone::BoundType::GP_FB}}) {
        SCOPED_TRACE(id);
        OpenStartScene();
        // Cleared in each round so that the second can't pass on the kind left by the first.
        GameData::bindType = BindType::NULL_;
        GameData::accountID = id;
        server.Script("account_bind", {ServerDouble::Reply(BOUND)});
        // Calls the controller directly instead of going through a login answer, so the bind timer
        // plays no part here.
        NetworkController::GetInstance()->Account_account_bind(id, "");
        t.RunFrames(3);
        EXPECT_EQ(GameData::bindType, kind);
        EXPECT_TRUE(settings->IsShowing());
        EXPECT_TRUE(settings->IsShowingBound());
        EXPECT_EQ(settings->GetBoundShown(), logo);
        // The kind is also saved as its number. The second round finds the first one's value
        // stored and passes only if it is overwritten.
        EXPECT_EQ(engine::Engine::Current().Settings().GetInt("bindType", 0),
                  static_cast<int>(kind));
        CloseStartScene();
    }
}

}  // namespace
