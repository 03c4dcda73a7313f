// The launch and login sends of the main menu against the server double: their bodies and
// tokens, the version check's answers, the finished-level list, the notices' replies, and a
// fresh device's guest id.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/content/GameData.h"
#include "game/content/GameSetting.h"
#include "game/flow/CommonLoading.h"
#include "game/frontend/UIPageMain.h"
#include "game/online/AndroidHelper.h"
#include "game/online/NetworkController.h"
#include "game/ui/UIRootMain.h"
#include "game/ui/WaitTips.h"
#include "tests/support/LevelScene.h"
#include "tests/support/NativeDoubles.h"
#include "tests/support/ProcessState.h"
#include "tests/support/ServerDouble.h"
#include "tests/support/TestEngine.h"

namespace {

using twofold::CommonLoadType;
using twofold::GameData;
using twofold::GameSetting;
using twofold::NetworkController;
using twofold::test::ServerDouble;
using twofold::test::TestEngine;

// Puts a payload under "body", where the client looks for it: {"score":4} becomes
// {"body":{"score":4}}. Error codes are passed the same way and so also end up inside the body.
std::string Wrapped(const engine::Json& payload) {
    return engine::Json{{"body", payload}}.dump();
}

// Drives the client against a server double that records each post and hands out scripted answers
// as frames run. No real network is involved, so a fixed number of frames is enough for an answer
// to arrive.
class NetworkControllerLaunchTest : public ::testing::Test {
  protected:
    NetworkControllerLaunchTest() : doubles(t.Get()) {
        engine::Log::Subscribe([this](engine::LogKind kind, const std::string& line) {
            lines.push_back(line);
            // Warnings go into both lists: Logged searches all lines, while the finished-list test
            // counts the warnings by themselves.
            if (kind == engine::LogKind::Warning) warnings.push_back(line);
        });
        // Replaces the real exit with a counter; otherwise the first quit would end the test
        // program.
        NetworkController::SetQuitApplication([this] { ++quits; });
    }
    void OpenStartScene() { page = twofold::test::OpenBareStartScene(); }
    int Logged(const std::string& text) const {
        int count = 0;
        for (const std::string& line : lines)
            count += line.find(text) != std::string::npos;
        return count;
    }
    NetworkController* Network() const { return NetworkController::GetInstance(); }
    // The last post of reqType; fails the test when there is none.
    const ServerDouble::Sent* Last(const std::string& reqType) const {
        // Keeps overwriting the match while going forward, so the newest post wins. The result
        // points into the double's own list and should be used before the next send, which may
        // move the entries.
        const ServerDouble::Sent* found = nullptr;
        for (const ServerDouble::Sent& s : server.Posted())
            if (s.reqType == reqType) found = &s;
        EXPECT_NE(found, nullptr) << reqType;
        return found;
    }

    TestEngine t;
    twofold::test::NativeDoubles doubles;
    ServerDouble server;
    twofold::UIPageMain* page = nullptr;
    std::vector<std::string> lines;
    std::vector<std::string> warnings;
    int quits = 0;
};

TEST_F(NetworkControllerLaunchTest, TheVersionNoticeAndMailNameTheEditionsChannel) {
    // The edition flags in their order of precedence: the first one set decides.
    bool* const flags[] = {&GameSetting::IS_ANDROID_VESSIMORA_VERSION,
                           &GameSetting::IS_ANDROID_RIVPOD_VERSION,
                           &GameSetting::IS_ANDROID_GP_VERSION, &GameSetting::IS_IOS_IN_VERSION,
                           &GameSetting::IS_IOS_OUT_VERSION};
    // A case without a channel expects the key to be there with the value null, not to be left
    // out.
    const struct Case {
        const char* edition;
        std::optional<std::string> channel;
    } cases[] = {
        {"channel SDK", "korst"},  {"store channel", "rivpod"}, {"Google Play", "googleplay"},
        {"iOS domestic", "iosin"}, {"iOS foreign", "iosout"},   {"none", std::nullopt},
    };
    twofold::AndroidHelper::CreateBridgeObject();
    t.Get().GetDevice().SetPlatform(engine::Device::PlatformKind::Android);
    // The bridge is asked for a channel name as well; its answer is the one expected for the
    // channel SDK edition.
    doubles.bridge->Answer("getChannelName", std::string("korst"));
    // Row 2, Google Play, clears flags 0 and 1 and sets 2, 3 and 4, and "googleplay" must win over
    // the two iOS names. Row 5 lies past the five flags, so all are cleared and the channel is
    // null.
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.edition);
        // The deciding flag and every one after it: the later ones must not count.
        for (size_t j = 0; j < std::size(flags); ++j)
            *flags[j] = j >= i;
        Network()->Login_ClientVersion();
        Network()->Account_Notice();
        Network()->Common_Email(false);
        const engine::OrderedJson channel =
            c.channel ? engine::OrderedJson(*c.channel) : engine::OrderedJson(nullptr);
        EXPECT_EQ(Last("login_clientVersion")->body, engine::OrderedJson({{"channel", channel}}));
        EXPECT_EQ(Last("account_notice")->body, engine::OrderedJson({{"client_channel", channel}}));
        EXPECT_EQ(Last("common_mails")->body, engine::OrderedJson({{"channel", channel}}));
    }
}

TEST_F(NetworkControllerLaunchTest, LoginSendsCarryTheTokenOnceThereIsOneAndTheirOwnBodies) {
    // Ten sends in a fixed order, which the expected table below repeats row by row. A new send
    // has to be added in both places, and the counts of 10 and 20 changed with it.
    const auto sendAll = [this] {
        Network()->Login_ClientVersion();
        Network()->Account_Notice();
        Network()->Common_Notice();
        Network()->Common_GetNotice(nullptr);
        Network()->Common_Email(false);
        Network()->Common_GetMallList();
        Network()->Common_FinishedList(nullptr);
        Network()->Stage_Recommend(nullptr);
        Network()->Stage_List_All("reward", nullptr, 0, 100);
        Network()->Stage_List_All("played", nullptr, 96, 196);
    };
    // The finished list goes once at a time: the first one's answer lets the second go.
    server.Script("common_finishedSidList",
                  {ServerDouble::Reply(Wrapped({{"sid_list", engine::Json::array()}}))});
    sendAll();
    // Lets the answer to the first finished-list request arrive. While that request is open, a
    // second one is not sent, and the total would be 19.
    t.RunFrames(2);
    Network()->token = "tok-9";
    sendAll();
    const std::vector<ServerDouble::Sent>& sent = server.Posted();
    // Must stop the test on another count, since the loop below pairs sends and expectations by
    // position alone.
    ASSERT_EQ(sent.size(), 20u);
    const std::string base = ServerDouble::BASE_URL;
    const struct Expected {
        const char* reqType;
        const char* module;
        engine::OrderedJson body;
    } expected[] = {
        {"login_clientVersion", "login", {{"channel", "googleplay"}}},
        {"account_notice", "account", {{"client_channel", "googleplay"}}},
        {"common_notifies", "common", engine::OrderedJson::object()},
        {"common_getNotice", "common", engine::OrderedJson::object()},
        {"common_mails", "common", {{"channel", "googleplay"}}},
        {"common_getMallList", "common", engine::OrderedJson::object()},
        {"common_finishedSidList", "common", engine::OrderedJson::object()},
        {"stage_recommend", "stage", engine::OrderedJson::object()},
        // The reward list is only ever its first ten, whatever the caller asks.
        {"stage_listAll", "stage", {{"order", "reward"}, {"start", 0}, {"end", 10}}},
        {"stage_listAll", "stage", {{"order", "played"}, {"start", 96}, {"end", 196}}},
    };
    for (size_t i = 0; i < sent.size(); ++i) {
        // Send 13 is row 3 of the second round, so it is compared with common_getNotice and must
        // carry the token.
        const Expected& e = expected[i % 10];
        const bool isLoggedIn = i >= 10;
        SCOPED_TRACE(std::string(e.reqType) + (isLoggedIn ? " with a token" : " before a login"));
        EXPECT_EQ(sent[i].reqType, e.reqType);
        EXPECT_EQ(sent[i].body, e.body);
        // The token stands beside the body in the envelope, so the raw text is parsed again to see
        // it.
        const engine::OrderedJson envelope = engine::OrderedJson::parse(sent[i].text);
        if (std::string(e.reqType) == "account_notice") {
            // The notice has an address of its own and carries no token.
            EXPECT_EQ(sent[i].url, base + "account");
            EXPECT_FALSE(envelope.contains("token"));
        } else {
            EXPECT_EQ(sent[i].url, base + e.module);
            EXPECT_EQ(envelope.at("token"),
                      isLoggedIn ? engine::OrderedJson("tok-9") : engine::OrderedJson(nullptr));
        }
    }
    // One line for each round: the list is logged with and without a token.
    EXPECT_EQ(Logged("list all:reward"), 2);
    EXPECT_EQ(Logged("list all:played"), 2);
}

TEST_F(NetworkControllerLaunchTest, TheOwnProfileIsAskedForOnlyWithALoginToken) {
    int callBacks = 0;
    // Scripted before the first call, which must not use it up: without a token nothing is posted
    // and the callback stays silent. The second call then gets this answer.
    server.Script("common_getMyInfo", {ServerDouble::Reply(Wrapped({{"score", 4}}))});
    Network()->Common_GetMyInfo([&] { ++callBacks; });
    t.RunFrames(3);
    EXPECT_EQ(server.SendsOf("common_getMyInfo"), 0);
    EXPECT_EQ(Logged("null token!"), 1);
    EXPECT_EQ(callBacks, 0);

    Network()->token = "tok-9";
    Network()->Common_GetMyInfo([&] { ++callBacks; });
    t.RunFrames(3);
    ASSERT_EQ(server.SendsOf("common_getMyInfo"), 1);
    EXPECT_NE(Last("common_getMyInfo")->text.find(R"("token":"tok-9")"), std::string::npos);
    EXPECT_EQ(callBacks, 1);
}

TEST_F(NetworkControllerLaunchTest, AServerNeedingANewerClientQuitsTenSecondsLaterAndSaysSo) {
    const std::string local = NetworkController::GetForceUpdateVision();
    // The rows expect the local version to lie after 0.0.9 and before 0.2.0. With a local version
    // of 1.0, the rows called newer would be older, so the test stops here instead of failing row
    // by row.
    ASSERT_EQ(local.rfind("force_update_v0.", 0), 0u) << "the rows below are about 0.x";
    const struct Case {
        const char* what;
        engine::Json payload;
        bool quits;
    } cases[] = {
        {"older", {{"version", "force_update_v0.0.9"}}, false},
        {"equal", {{"version", local}}, false},
        {"newer", {{"version", "force_update_v0.2.0"}}, true},
        // The numbers compare one by one: 0.10 and 0.09 (minor 9) both come after 0.1.
        {"a longer minor", {{"version", "force_update_v0.10.0"}}, true},
        {"a zero-led minor", {{"version", "force_update_v0.09.0"}}, true},
        {"another form", {{"version", "force_update_v0.x"}}, false},
        {"without version", {{"versions", "force_update_v9.0.0"}}, false},
        {"version not a text", {{"version", 9}}, false},
    };
    OpenStartScene();
    // One pointer serves all rows, because the panel is hidden between them and not destroyed.
    twofold::CommonLoading* panel = page->commonLoading.Get();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        quits = 0;
        lines.clear();
        server.Script("login_clientVersion", {ServerDouble::Reply(Wrapped(c.payload))});
        Network()->Login_ClientVersion();
        t.RunFrames(2);
        EXPECT_EQ(Logged("ForceVersionWrong"), c.quits ? 1 : 0);
        // In the rows that need no update the panel must stay hidden, including those whose
        // version has another form, is missing or is a number: an unreadable version does not
        // force anyone out.
        ASSERT_EQ(panel->GetGameObject()->ActiveSelf(), c.quits);
        if (c.quits) {
            EXPECT_EQ(panel->textContent->GetText(),
                      "There is the latest version, please go to the store to update, the game "
                      "will exit within ten seconds");
            // The close and the left button are hidden, which leaves the player the exit button
            // alone.
            EXPECT_FALSE(panel->btnCloseCommonLoading->GetGameObject()->ActiveSelf());
            EXPECT_FALSE(panel->btnLeftRed->GetGameObject()->ActiveSelf());
            ASSERT_TRUE(panel->btnRightGreen->GetGameObject()->ActiveSelf());
            EXPECT_EQ(panel->btnRightGreen->GetGameObject()
                          ->GetComponentInChildren<engine::Text>()
                          ->GetText(),
                      "Exit now");
        }
        // The two waits lie on either side of the ten seconds: no quit after 9.8, one after 10.2.
        // The rows without an update wait just as long, to show that no late quit comes.
        t.RunSeconds(9.8);
        EXPECT_EQ(quits, 0);
        t.RunSeconds(0.4);
        EXPECT_EQ(quits, c.quits ? 1 : 0);
        // Hides the panel for the next row, whose check of a hidden panel would otherwise see this
        // one.
        panel->Hide();
    }

    // Outside the start scene the game quits all the same.
    engine::DestroyImmediate(page->GetGameObject()->GetParent());
    // The page was destroyed with its parent, so the pointer must not be used any more.
    page = nullptr;
    t.RunFrames(1);
    quits = 0;
    server.Script("login_clientVersion",
                  {ServerDouble::Reply(Wrapped({{"version", "force_update_v9.0.0"}}))});
    Network()->Login_ClientVersion();
    t.RunSeconds(10.2);
    EXPECT_EQ(quits, 1);
}

TEST_F(NetworkControllerLaunchTest, TheUpdateMessagesGreenButtonQuitsAtOnce) {
    OpenStartScene();
    server.Script("login_clientVersion",
                  {ServerDouble::Reply(Wrapped({{"version", "force_update_v9.0.0"}}))});
    Network()->Login_ClientVersion();
    t.RunFrames(2);
    // Presses the button without letting time pass, so the quit counted next cannot come from the
    // ten-second wait.
    page->commonLoading->btnRightGreen->OnClick().Invoke();
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(Logged("QuitGame"), 2) << "QuitGame1 of the routine, then the button's QuitGame";
}

TEST_F(NetworkControllerLaunchTest, AFailedVersionCheckIsOnlyLogged) {
    OpenStartScene();
    server.Script("login_clientVersion",
                  {ServerDouble::Reply(Wrapped({{"errCode", 500}, {"error_msg", "down"}}))});
    Network()->Login_ClientVersion();
    // Eleven seconds is past the ten of a forced update, so a countdown started by mistake would
    // have shown up as a quit.
    t.RunSeconds(11.0);
    EXPECT_EQ(Logged("Login_ClientVersion_Fail"), 1);
    EXPECT_FALSE(page->commonLoading->GetGameObject()->ActiveSelf());
    EXPECT_EQ(quits, 0);
}

TEST_F(NetworkControllerLaunchTest, TheFinishedListIsRefilledInPlaceOrDroppedWhole) {
    // The reference is kept for the whole test: callers may hold the list, so an answer has to
    // change its contents and not replace the object.
    std::vector<int32_t>& list = Network()->GetFinishedList();
    EXPECT_TRUE(list.empty());
    EXPECT_FALSE(Network()->IsCanOpenUGC());
    // The rows build on each other. The row with bad elements expects 3 and 9 because the valid
    // row before it loaded them. There "8", 1.5, null and 2147483648, one above the int32 maximum,
    // are unusable. 7, 4 and -2147483648 would fit, yet none is taken, and the whole list costs
    // one warning.
    const struct Case {
        const char* what;
        engine::Json payload;
        std::vector<int32_t> ids;
        bool isLoaded;
        int warnings;
    } cases[] = {
        {"without a list", engine::Json::object(), {}, false, 1},
        {"valid", {{"sid_list", {3, 9}}}, {3, 9}, true, 0},
        {"bad elements",
         {{"sid_list", {7, "8", 2147483648LL, 1.5, nullptr, -2147483648LL, 4}}},
         {3, 9},
         true,
         1},
        {"empty", {{"sid_list", engine::Json::array()}}, {}, true, 0},
    };
    int callBacks = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        warnings.clear();
        server.Script("common_finishedSidList", {ServerDouble::Reply(Wrapped(c.payload))});
        Network()->Common_FinishedList([&] { ++callBacks; });
        // The answer has to be in before the next row asks, as a second request is held back while
        // one is open.
        t.RunFrames(2);
        EXPECT_EQ(&Network()->GetFinishedList(), &list) << "the same list object";
        EXPECT_EQ(list, c.ids);
        // Once a list was taken this stays true, even after a bad answer. An empty list counts as
        // loaded too, whereas an answer without a list does not.
        EXPECT_EQ(Network()->IsCanOpenUGC(), c.isLoaded);
        EXPECT_EQ(warnings.size(), static_cast<size_t>(c.warnings));
    }
    // The valid and the empty list make the two calls; the missing and the bad list make none.
    EXPECT_EQ(callBacks, 2) << "the callback follows every reply that was taken";
}

TEST_F(NetworkControllerLaunchTest, NoticeAnswersWithoutAStartSceneChangeNothing) {
    // Answers that reach no start scene: no crash, nothing sent, only the failure logged.
    server.Script("account_notice",
                  {ServerDouble::Reply(Wrapped({{"notice", {{"cn", "公告"}, {"en", "Notice"}}}})),
                   ServerDouble::Reply(Wrapped({{"notice", "not an object"}})),
                   ServerDouble::Reply(Wrapped({{"errCode", 500}}))});
    int callBacks = 0;
    server.Script("common_getNotice",
                  {ServerDouble::Reply(Wrapped(engine::Json::object())),
                   ServerDouble::Reply(Wrapped({{"title", "T"}, {"content", 3}}))});
    for (int i = 0; i < 3; ++i)
        Network()->Account_Notice();
    for (int i = 0; i < 2; ++i)
        Network()->Common_GetNotice([&] { ++callBacks; });
    t.RunFrames(3);
    // Three account notices and two game-start notices. A sixth post would mean that an answer had
    // set off a send of its own.
    EXPECT_EQ(server.Posted().size(), 5u);
    // The 500 is the one failure. A notice that is a text instead of an object is not reported as
    // such.
    EXPECT_EQ(Logged("Account_Notice_Fail"), 1);
    EXPECT_EQ(callBacks, 2) << "the game-start notice's callback runs with or without a notice";

    // In the start scene too, a notice of any shape is taken without a send (once the page's
    // own start-up sends are out).
    OpenStartScene();
    t.RunFrames(3);
    // Counted after the page's start-up, so that the two sends below are the whole difference
    // expected later.
    const size_t posted = server.Posted().size();
    server.Script("account_notice", {ServerDouble::Reply(Wrapped({{"notice", {{"en", 5}}}}))});
    server.Script("common_getNotice",
                  {ServerDouble::Reply(Wrapped({{"title", "T"}, {"from", "F"}}))});
    Network()->Account_Notice();
    Network()->Common_GetNotice([&] { ++callBacks; });
    t.RunFrames(3);
    EXPECT_EQ(server.Posted().size(), posted + 2);
    EXPECT_EQ(callBacks, 3);
}

// A device that never logged in has no guest, in memory as in its store: the start scene would
// otherwise log in a guest of id 0 that nobody asked for.
TEST(GuestOfADevice, IsNoneAfterTheProcessResetAndInAStoreWithoutOne) {
    // A guest is planted first, so the -1 afterwards shows that the reset really cleared it.
    GameData::guestUID = 1002;
    twofold::test::ResetGameProcessState();
    EXPECT_EQ(GameData::guestUID, -1);
    // The new engine's store holds no guest id, and loading from it must keep -1. A default of 0
    // would read as a guest with the id 0.
    TestEngine t;
    GameData::Load();
    EXPECT_EQ(GameData::guestUID, -1);
}

}  // namespace
