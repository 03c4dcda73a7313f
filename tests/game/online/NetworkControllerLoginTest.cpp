// Guest and account logins against the server double: what each sends, what a valid answer fills
// in, and that a bad or failed answer changes nothing but the waiting panel.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/store/CredentialStore.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/content/GameData.h"
#include "game/content/GameSetting.h"
#include "game/content/UserInfo.h"
#include "game/core/GameUtils.h"
#include "game/flow/CommonLoading.h"
#include "game/frontend/UIPageMain.h"
#include "game/online/NetworkController.h"
#include "game/ui/UIRootMain.h"
#include "game/ui/WaitTips.h"
#include "tests/support/LevelScene.h"
#include "tests/support/ServerDouble.h"
#include "tests/support/TestEngine.h"

namespace {

using twofold::CommonLoadType;
using twofold::GameData;
using twofold::GameSetting;
using twofold::NetworkController;
using twofold::UserInfo;
using twofold::test::ServerDouble;
using twofold::test::TestEngine;

// A login answer with every member; `extra` members replace or add keys, a null one removes it.
std::string Answer(const engine::Json& extra = engine::Json::object()) {
    // These defaults make a valid login, and the cases below spoil one member at a time. The
    // progress text "unknown" counts as no save on the server: the guest test expects "server save
    // none" for it.
    engine::Json a = {{"token", "tok-4417"}, {"uid", 1002},          {"nickname", "ann"},
                      {"fans", 3},           {"gender", 1},          {"country", "FR"},
                      {"head", "7"},         {"played_stage", 11},   {"published_stage", 2},
                      {"followed_count", 5}, {"progress", "unknown"}};
    for (const auto& [key, value] : extra.items()) {
        // A null stands for removal, so Answer({{"token", nullptr}}) yields an object without a
        // token key. A member that is present with the value null can't be made through this
        // helper.
        if (value.is_null()) {
            a.erase(key);
        } else {
            a[key] = value;
        }
    }
    return engine::Json{{"body", a}}.dump();
}

// The members are built before the constructor's body runs, with the engine ahead of the server
// double, so both exist when the log subscription is made. GoogleTest builds a new fixture for
// each test, which empties the vectors but not the static game data.
class NetworkControllerLoginTest : public ::testing::Test {
  protected:
    NetworkControllerLoginTest() {
        // Warnings go into both vectors, other lines just into `lines`. A test can therefore count
        // warnings alone and still search the whole log, but has to clear both between cases.
        engine::Log::Subscribe([this](engine::LogKind kind, const std::string& line) {
            lines.push_back(line);
            if (kind == engine::LogKind::Warning) warnings.push_back(line);
        });
        // The guest is static state, so one left by an earlier test would otherwise be seen here.
        // The value -1 is what these tests use for no guest yet.
        GameData::guestUID = -1;
    }
    // The panel helpers below read through `page`, which is null until this has run. A test that
    // uses them has to open the scene first.
    void OpenStartScene() { page = twofold::test::OpenBareStartScene(); }
    twofold::CommonLoading* Panel() const { return page->commonLoading.Get(); }
    bool PanelShown() const { return Panel()->GetGameObject()->ActiveSelf(); }
    std::string PanelText() const { return Panel()->textContent->GetText(); }
    bool PanelCloseShown() const {
        return Panel()->btnCloseCommonLoading->GetGameObject()->ActiveSelf();
    }
    // Counts lines, not occurrences: each comparison adds 0 or 1, so a line holding the text twice
    // still counts once.
    int Logged(const std::string& text) const {
        int count = 0;
        for (const std::string& line : lines)
            count += line.find(text) != std::string::npos;
        return count;
    }
    NetworkController* Network() const { return NetworkController::GetInstance(); }
    // The last send of reqType (the page's own launch and login sends come between).
    const ServerDouble::Sent& LastOf(const std::string& reqType) const {
        const std::vector<ServerDouble::Sent>& sent = server.Posted();
        // The walk starts at the newest send, so the first match is the latest of its type.
        for (auto it = sent.rbegin(); it != sent.rend(); ++it)
            if (it->reqType == reqType) return *it;
        // ADD_FAILURE records the failure without leaving the function, so a reference still has
        // to be returned after it.
        ADD_FAILURE() << "no " << reqType << " sent";
        return sent.back();
    }

    TestEngine t;
    ServerDouble server;
    twofold::UIPageMain* page = nullptr;
    std::vector<std::string> lines;
    std::vector<std::string> warnings;
};

// Three logins are asked for before a frame runs, and their bodies are then compared in the order
// of the calls. No reply is scripted and no page is opened, since just the sends matter here.
TEST_F(NetworkControllerLoginTest, TheGuestBodyIsANewGuestsLanguageOrTheGuestsOwnUidAndToken) {
    Network()->Login_Guest("", -1);
    // The token passed with uid 0 must not go out: the expected body has a null token, exactly as
    // for uid -1. A leftover token thus isn't sent without its guest.
    Network()->Login_Guest("stale-token", 0);
    Network()->Login_Guest("tok-g", 1002);
    t.RunFrames(1);
    const std::vector<ServerDouble::Sent>& sent = server.Posted();
    ASSERT_EQ(sent.size(), 3u);
    const engine::OrderedJson newGuest = {
        {"language", twofold::GameUtils::GetDefaultLanguageString()},
        {"token", nullptr},
        {"uid", 0}};
    EXPECT_EQ(sent[0].body, newGuest);
    EXPECT_EQ(sent[1].body, newGuest) << "uid 0 is no guest either";
    // A known guest is identified by uid and token, and the language goes out empty; a new guest
    // sends the language with a null token and uid 0.
    EXPECT_EQ(sent[2].body,
              engine::OrderedJson({{"language", ""}, {"token", "tok-g"}, {"uid", 1002}}));
    for (const ServerDouble::Sent& s : sent) {
        EXPECT_EQ(s.reqType, "login_guest");
        // The request type and the address differ: the type "login_guest" selects the scripted
        // replies, while the address ends in "login".
        EXPECT_EQ(s.url, std::string(ServerDouble::BASE_URL) + "login");
    }
}

TEST_F(NetworkControllerLoginTest, AGuestAnswerLogsInAndOnlyAFirstGuestSendsItsChosenAvatar) {
    for (const bool isFirst : {true, false}) {
        SCOPED_TRACE(isFirst ? "first guest" : "returning guest");
        OpenStartScene();
        // Login overwrites these statics, so each pass sets them again. The chosen head "12"
        // differs from the answer's "7", which shows afterwards whose avatar won.
        GameData::guestUID = isFirst ? -1 : 1002;
        GameData::guestToken = isFirst ? "" : "tok-old";
        UserInfo::head = "12";
        // Login_Guest is given an open Login panel, unlike Login_User, which opens its own. The
        // type matters: the last case of the failure test shows that a panel of another type isn't
        // touched by a guest's result.
        Panel()->Show(CommonLoadType::Login, 1, "游客登录中...", 1.0f);
        server.Script("login_guest", {ServerDouble::Reply(Answer())});
        // A first guest's profile goes to the server with its own waiting panel.
        server.Script(
            "common_modifyUser",
            {ServerDouble::Reply(R"({"body":{"nickname":"ann","gender":1,"country":"FR"}})")});
        // The sends are counted as differences, because the page's start and the previous pass may
        // have added some of the same types.
        const int guestSendsBefore =
            server.SendsOf("login_guest") + server.SendsOf("common_modifyUser");
        const int profilesBefore = server.SendsOf("common_modifyUser");
        Network()->Login_Guest(GameData::guestToken, GameData::guestUID);
        t.RunFrames(3);

        EXPECT_EQ(GameData::guestUID, 1002);
        EXPECT_EQ(GameData::guestToken, "tok-4417");
        EXPECT_FALSE(GameData::getTokenTime.empty());
        EXPECT_EQ(Network()->token, "tok-4417");
        EXPECT_EQ(UserInfo::uid, 1002);
        EXPECT_EQ(UserInfo::nickname, "ann");
        EXPECT_EQ(UserInfo::fans, 3);
        EXPECT_EQ(UserInfo::gender, 1);
        EXPECT_EQ(UserInfo::country, "FR");
        EXPECT_EQ(UserInfo::played_stage, 11);
        EXPECT_EQ(UserInfo::published_stage, 2);
        EXPECT_EQ(UserInfo::followed, 5);
        // A first guest keeps the local choice "12" and the answer's "7" is ignored; a returning
        // guest takes "7" from the server.
        EXPECT_EQ(UserInfo::head, isFirst ? "12" : "7");
        EXPECT_EQ(server.SendsOf("common_modifyUser") - profilesBefore, isFirst ? 1 : 0);
        if (isFirst) {
            const ServerDouble::Sent& profile = LastOf("common_modifyUser");
            EXPECT_EQ(profile.body,
                      engine::OrderedJson(
                          {{"nickname", "ann"}, {"gender", 1}, {"country", "FR"}, {"head", "12"}}));
            // The token is looked for in the request's full text, as it isn't part of the body
            // compared above. Finding the new one proves that the answer's token was stored before
            // the profile request was written.
            EXPECT_NE(profile.text.find(R"("token":"tok-4417")"), std::string::npos);
        }
        EXPECT_EQ(
            server.SendsOf("login_guest") + server.SendsOf("common_modifyUser") - guestSendsBefore,
            isFirst ? 2 : 1);
        EXPECT_FALSE(PanelShown());
        // For a first guest the profile's reply lands last and its text replaces the login's, and
        // that text depends on the edition. The returning guest's text is the same in both
        // editions.
        const char* profileSet = twofold::GameUtils::IsForeignVersion()
                                     ? "Setting player information success"
                                     : "设置玩家信息完成";
        EXPECT_EQ(PanelText(), isFirst ? profileSet : "游客登录成功");
        EXPECT_EQ(Logged("OnLogin: notice closed, server save none"), 1);

        // Kept for the next start, the token only in the credential store.
        engine::Engine& engine = engine::Engine::Current();
        // The default of -1 makes a missing key fail the comparison instead of passing by chance.
        EXPECT_EQ(engine.Settings().GetInt("guestUID", -1), 1002);
        EXPECT_EQ(engine.Credentials().Get("guestToken"), std::optional<std::string>("tok-4417"));
        EXPECT_FALSE(engine.Settings().HasKey("guestToken"));
        // Logged counts over the whole vector, so without this the second pass would find two
        // OnLogin lines where it expects one.
        lines.clear();
        engine::DestroyImmediate(page->GetGameObject()->GetParent());
    }
}

TEST_F(NetworkControllerLoginTest, AnAccountLoginWaitsOnThePanelAndTakesTheWholeProfile) {
    for (const bool isForeign : {true, false}) {
        SCOPED_TRACE(isForeign ? "foreign" : "domestic");
        GameSetting::IS_ANDROID_GP_VERSION = isForeign;
        OpenStartScene();
        // A wait tip is put up first so that its disappearance below can be put down to
        // Login_User.
        page->mainWaitTips->ShowWaitTip("connecting", false);
        // The progress is JSON carried as text, the form the login accepts; the malformed cases
        // below refuse a real object. The uid 77 can't be mistaken for the guest's 1002.
        server.Script("login_user",
                      {ServerDouble::Reply(Answer({{"progress", R"({"map":3})"}, {"uid", 77}}))});
        int callbacks = 0;
        Network()->Login_User("acc-ann", "pw-ann", [&] { ++callbacks; });
        // These checks come before a frame has run, so the tip is closed and the panel opened
        // during the call itself, not when the answer lands.
        EXPECT_FALSE(page->mainWaitTips->isShowing);
        EXPECT_TRUE(PanelShown());
        EXPECT_EQ(Panel()->GetCurLoadType(), CommonLoadType::Login);
        EXPECT_EQ(PanelText(), isForeign ? "Logining..." : "登录中,请稍后...");
        t.RunFrames(3);

        EXPECT_EQ(LastOf("login_user").body,
                  engine::OrderedJson({{"account", "acc-ann"}, {"password", "pw-ann"}}));
        EXPECT_EQ(Network()->token, "tok-4417");
        EXPECT_EQ(UserInfo::uid, 77);
        EXPECT_EQ(UserInfo::head, "7");
        EXPECT_EQ(UserInfo::followed, 5);
        EXPECT_EQ(GameData::guestUID, -1) << "an account leaves the guest alone";
        EXPECT_EQ(server.SendsOf("common_modifyUser"), 0);
        EXPECT_EQ(callbacks, 1);
        EXPECT_FALSE(PanelShown());
        EXPECT_EQ(PanelText(), "登陆成功");
        EXPECT_EQ(Logged("OnLogin: notice kept, server save present"), 1);
        // A successful account login leaves the online flag on, the counterpart of the failure
        // cases below, which find it off.
        EXPECT_TRUE(GameSetting::IS_UGC_VERSION);
        lines.clear();
        engine::DestroyImmediate(page->GetGameObject()->GetParent());
    }
}

TEST_F(NetworkControllerLoginTest, AMalformedAnswerFailsTheLoginAndChangesNothing) {
    // Each case spoils one member, and `member` is the key the warning has to name. The uid
    // 4294967296 is 2 to the power of 32: cut down to 32 bits it would become 0 and look like a
    // valid number, so the range has to be checked before narrowing.
    const struct {
        const char* what;
        engine::Json extra;
        const char* member;
    } cases[] = {
        {"no token", {{"token", nullptr}}, "token"},
        {"a uid as text", {{"uid", "1002"}}, "uid"},
        {"a uid past 32 bits", {{"uid", 4294967296LL}}, "uid"},
        {"a head as a number", {{"head", 7}}, "head"},
        {"no follow count", {{"followed_count", nullptr}}, "followed_count"},
        {"a progress object", {{"progress", {{"map", 3}}}}, "progress"},
    };
    OpenStartScene();
    t.RunFrames(1);  // the page's own start-up, before the answers are counted
    for (const bool isGuest : {true, false}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(isGuest ? "guest: " : "account: ") + c.what);
            // The seeds differ from the answer's "ann", "7" and "tok-4417", so a login that stored
            // some members before finding the bad one would show here.
            GameSetting::IS_UGC_VERSION = true;
            GameData::guestUID = -1;
            UserInfo::nickname = "before";
            UserInfo::head = "12";
            Network()->token = "tok-held";
            warnings.clear();
            lines.clear();
            server.Script(isGuest ? "login_guest" : "login_user",
                          {ServerDouble::Reply(Answer(c.extra))});
            int callbacks = 0;
            if (isGuest) {
                Panel()->Show(CommonLoadType::Login, 1, "游客登录中...", 1.0f);
                Network()->Login_Guest("", -1);
            } else {
                Network()->Login_User("acc-ann", "pw-ann", [&] { ++callbacks; });
            }
            t.RunFrames(3);

            EXPECT_EQ(GameData::guestUID, -1);
            EXPECT_EQ(UserInfo::nickname, "before");
            EXPECT_EQ(UserInfo::head, "12");
            EXPECT_EQ(Network()->token, "tok-held");
            EXPECT_EQ(server.SendsOf("common_modifyUser"), 0);
            EXPECT_EQ(callbacks, 0);
            EXPECT_EQ(Logged("OnLogin"), 0);
            // This stops the test when the count is wrong, because the next line reads the first
            // element.
            ASSERT_EQ(warnings.size(), 1u);
            EXPECT_NE(warnings[0].find(std::string("\"") + c.member + "\""), std::string::npos)
                << warnings[0];
            // The answer's token must not reach the log, not even in the line that explains why
            // the answer was refused.
            for (const std::string& line : lines)
                EXPECT_EQ(line.find("tok-4417"), std::string::npos) << line;
            EXPECT_TRUE(PanelShown());
            EXPECT_TRUE(PanelCloseShown());
            // The guest's text carries the reason after the colon, while an account gets the plain
            // sentence of its edition.
            EXPECT_EQ(PanelText(), isGuest ? "游客登录失败: unreadable answer" : "Login failed");
            EXPECT_EQ(GameSetting::IS_UGC_VERSION, isGuest);
        }
    }
}

TEST_F(NetworkControllerLoginTest, AFailedAccountLoginTurnsOnlineOffAndAFailedGuestLoginDoesNot) {
    // The guest cases use one edition each and still expect Chinese texts, whereas the account's
    // text follows the edition. The guest text ends in the server's code, such as 607, or in the
    // transport's own message when the reply is no JSON.
    const struct {
        const char* what;
        bool isGuest;
        bool isForeign;
        ServerDouble::Outcome reply;
        const char* shown;
    } cases[] = {
        {"guest refused", true, true, ServerDouble::Reply(R"({"errCode":607,"error_msg":"x"})"),
         "游客登录失败: 607"},
        {"guest given up", true, false, ServerDouble::Reply("<html>busy</html>", 502),
         "游客登录失败: errempty response string"},
        {"account refused, foreign", false, true,
         ServerDouble::Reply(R"({"errCode":606,"error_msg":"bad password"})"), "Login failed"},
        {"account refused, domestic", false, false,
         ServerDouble::Reply(R"({"errCode":606,"error_msg":"bad password"})"), "登录失败"},
    };
    OpenStartScene();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameSetting::IS_UGC_VERSION = true;
        GameSetting::IS_ANDROID_GP_VERSION = c.isForeign;
        UserInfo::nickname = "before";
        server.Script(c.isGuest ? "login_guest" : "login_user", {c.reply});
        int callbacks = 0;
        if (c.isGuest) {
            Panel()->Show(CommonLoadType::Login, 1, "游客登录中...", 1.0f);
            Network()->Login_Guest("", -1);
        } else {
            Network()->Login_User("acc-ann", "pw-ann", [&] { ++callbacks; });
        }
        t.RunFrames(3);
        EXPECT_EQ(PanelText(), c.shown);
        EXPECT_TRUE(PanelShown());
        EXPECT_TRUE(PanelCloseShown());
        // The flag was set to true before the login, so true here means untouched for a guest and
        // false means switched off by the failed account login.
        EXPECT_EQ(GameSetting::IS_UGC_VERSION, c.isGuest);
        EXPECT_EQ(UserInfo::nickname, "before");
        EXPECT_EQ(callbacks, 0);
    }

    // The panel of another operation is left as it is.
    Panel()->Show(CommonLoadType::MapDetail, 1, "detail", 1.0f);
    server.Script("login_guest", {ServerDouble::Reply(R"({"errCode":607})")});
    Network()->Login_Guest("", -1);
    t.RunFrames(3);
    EXPECT_EQ(PanelText(), "detail");
}

}  // namespace
