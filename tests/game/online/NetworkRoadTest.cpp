/*
 * Runs the controller's request road against a scripted transport, so that a test decides how each
 * send ends. A test scripts outcomes for a request type, starts the road as a routine, runs
 * frames, and compares the recorded sends with the handler lines caught from the log and the
 * callback count. Other tests cover addresses, offline behaviour, the posted records and the timed
 * quit. Build flags and the server address are static state shared by the cases of a table, so the
 * loops that vary them set them again for each case.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/content/GameSetting.h"
#include "game/frontend/GameSceneBuilder.h"
#include "game/level_ui/UIPageScene.h"
#include "game/online/NetworkController.h"
#include "game/ui/UIRoot.h"
#include "game/ui/WaitTips.h"
#include "tests/support/ServerDouble.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::HttpState;
using twofold::NetworkController;
using twofold::test::ServerDouble;
using twofold::test::TestEngine;
using Reachability = engine::Device::Reachability;

// Already a complete record, token included. The road passes the text on unchanged, which the
// first test checks byte for byte.
constexpr const char* LIST_REQUEST =
    R"({"reqType":"login_canSkipAntiAddiction","token":"tok","body":{"order":"played","start":0,"end":100}})";

class NetworkRoadTest : public ::testing::Test {
  protected:
    NetworkRoadTest() {
        // Each line goes to one list only: warnings to warnings, any other kind, errors included,
        // to lines. Handled and Logged therefore never see a warning.
        engine::Log::Subscribe([this](engine::LogKind kind, const std::string& line) {
            (kind == engine::LogKind::Warning ? warnings : lines).push_back(line);
        });
    }

    // Starts the road for reqType on the client, counting the callback's runs.
    void Start(const std::string& module, const std::string& reqType, const std::string& json,
               bool isSingleSend = false) {
        // The first send leaves within this call. The address test relies on that when it counts
        // three posts after three starts without running a frame.
        NetworkController* network = NetworkController::GetInstance();
        network->StartRoutine(network->Post(
            module, reqType, json, "", [this] { ++callbacks; }, isSingleSend, 0));
    }
    // Runs frames until the road has had time for every re-send.
    void Settle() { t.RunFrames(3 * (NetworkController::MAX_REPEAT_COUNT + 2)); }

    // The log lines of a handler that reached the dispatch, with what followed its name.
    // A wired handler's line ("NAME: payload ...") is told as an unwired one's (", payload ...").
    std::vector<std::string> Handled(const std::string& handler) const {
        // "X_Success: payload {}" and "X_Success: not wired yet, payload {}" both give ", payload
        // {}", so wiring up a handler does not change what the tables expect.
        std::vector<std::string> found;
        const std::string unwired = handler + ": not wired yet";
        const std::string wired = handler + ":";
        for (const std::string& line : lines) {
            // Tried first, because an unwired line also matches the shorter wired prefix.
            if (line.starts_with(unwired)) {
                found.push_back(line.substr(unwired.size()));
            } else if (line.starts_with(wired)) {
                found.push_back("," + line.substr(wired.size()));
            }
        }
        return found;
    }
    // Finds the text anywhere in a line, where Handled asks for it at the start.
    bool Logged(const std::string& text) const {
        for (const std::string& line : lines) {
            if (line.find(text) != std::string::npos) return true;
        }
        return false;
    }

    TestEngine t;
    ServerDouble server;
    std::vector<std::string> lines;
    std::vector<std::string> warnings;
    int callbacks = 0;
};

TEST_F(NetworkRoadTest, ServerBehaviourDecidesSendsHandlerAndCallback) {
    // The second argument tells whether a connection had been made. For the ordinary request of
    // this test it makes no difference, and each of these three is followed by another send; the
    // single sends of the next test depend on it.
    const auto timeout = ServerDouble::Failure(HttpState::TimedOut, true);
    const auto neverConnected = ServerDouble::Failure(HttpState::ConnectionTimedOut, false);
    const auto dropped = ServerDouble::Failure(HttpState::Error, true);
    // Seven is MAX_REPEAT_COUNT + 1: the first send and its repeats, one outcome for each.
    const std::vector<ServerDouble::Outcome> sevenTimeouts(7, timeout);
    // An errCode counts by being there, not by its value, so 0 fails as 7 does. The status matters
    // too: {"body":{"sid":5}} succeeds with 200, but with 500 it fails with the empty-response
    // text, while an error object keeps its payload under 500. An aborted send is the one case
    // where neither handler runs.
    const struct {
        const char* what;
        std::vector<ServerDouble::Outcome> outcomes;
        int sends;
        const char* success;  // payload the success handler got; null: it did not run
        const char* failure;  // payload the failure handler got; null: it did not run
        int callbacks;
    } cases[] = {
        {"never answers", sevenTimeouts, 7, nullptr, ", payload errempty response string", 0},
        {"never connects", std::vector(7, neverConnected), 7, nullptr,
         ", payload errempty response string", 0},
        {"dropped, then an answer",
         {dropped, ServerDouble::Reply(R"({"body":{"sid":5}})")},
         2,
         R"(, payload {"sid":5})",
         nullptr,
         1},
        {"aborted", {ServerDouble::Failure(HttpState::Aborted, true)}, 1, nullptr, nullptr, 0},
        {"wrapped payload",
         {ServerDouble::Reply(R"({"body":{"sid":5}})")},
         1,
         R"(, payload {"sid":5})",
         nullptr,
         1},
        {"unwrapped payload",
         {ServerDouble::Reply(R"({"sid":6})")},
         1,
         R"(, payload {"sid":6})",
         nullptr,
         1},
        {"errCode 0 is a failure",
         {ServerDouble::Reply(R"({"errCode":0})")},
         1,
         nullptr,
         R"(, payload {"errCode":0})",
         0},
        {"errorType",
         {ServerDouble::Reply(R"({"body":{"errorType":"Runtime"}})")},
         1,
         nullptr,
         R"(, payload {"errorType":"Runtime"})",
         0},
        {"empty reply",
         {ServerDouble::Reply("")},
         1,
         nullptr,
         ", payload errempty response string",
         0},
        {"not JSON",
         {ServerDouble::Reply("<html>502 Bad Gateway</html>")},
         1,
         nullptr,
         ", payload errempty response string",
         0},
        {"payload no object",
         {ServerDouble::Reply(R"({"body":"ok"})")},
         1,
         nullptr,
         ", payload errempty response string",
         0},
        {"HTTP 500 with an error object",
         {ServerDouble::Reply(R"({"errCode":7})", 500)},
         1,
         nullptr,
         R"(, payload {"errCode":7})",
         0},
        {"HTTP 500 with a plain object",
         {ServerDouble::Reply(R"({"body":{"sid":5}})", 500)},
         1,
         nullptr,
         ", payload errempty response string",
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        lines.clear();
        callbacks = 0;
        // The double counts over all cases, so each is measured from its own start. The first
        // three make 7 + 7 + 2 sends, and the aborted one begins at 16.
        const int before = server.SendsOf("login_canSkipAntiAddiction");
        server.Script("login_canSkipAntiAddiction", c.outcomes);
        Start("stage", "login_canSkipAntiAddiction", LIST_REQUEST);
        // With seven sends at most, this is 3 x 8 = 24 frames: three for each send and three to
        // spare. A case that should stop early gets the same number, so a repeat too many would
        // show.
        Settle();

        EXPECT_EQ(server.SendsOf("login_canSkipAntiAddiction") - before, c.sends);
        const auto success = Handled("Login_CanSkipAntiAddiction_Success");
        const auto failure = Handled("Login_CanSkipAntiAddiction_Fail");
        // Compared as whole lists, so a handler that ran twice fails as well as one with another
        // payload.
        EXPECT_EQ(success,
                  c.success ? std::vector<std::string>{c.success} : std::vector<std::string>{});
        EXPECT_EQ(failure,
                  c.failure ? std::vector<std::string>{c.failure} : std::vector<std::string>{});
        EXPECT_EQ(callbacks, c.callbacks);
    }
    // Every re-send carries the same bytes to the same address.
    for (const ServerDouble::Sent& sent : server.Posted()) {
        EXPECT_EQ(sent.text, LIST_REQUEST);
        // The last part of the address is the module given to Start, "stage", although the request
        // type begins with "login".
        EXPECT_EQ(sent.url, std::string(ServerDouble::BASE_URL) + "stage");
    }
}

// A single send may be repeated just when no connection was made, since the server then cannot
// have received it. After a connection the outcome is unknown, and a second send might claim the
// same reward twice.
TEST_F(NetworkRoadTest, SingleSendIsSentAgainOnlyWhenNoConnectionWasMade) {
    const auto answer = ServerDouble::Reply(R"({"body":{}})");
    // The state alone does not decide: Error appears twice, once with a connection and one send,
    // once without and two sends.
    const struct {
        const char* what;
        std::vector<ServerDouble::Outcome> outcomes;
        int sends;
        bool succeeds;
    } cases[] = {
        {"timed out after connecting",
         {ServerDouble::Failure(HttpState::TimedOut, true)},
         1,
         false},
        {"transfer broken", {ServerDouble::Failure(HttpState::Error, true)}, 1, false},
        {"connection timed out",
         {ServerDouble::Failure(HttpState::ConnectionTimedOut, false), answer},
         2,
         true},
        {"connect refused", {ServerDouble::Failure(HttpState::Error, false), answer}, 2, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        lines.clear();
        warnings.clear();
        callbacks = 0;
        const int before = server.SendsOf("stage_actionReward");
        server.Script("stage_actionReward", c.outcomes);
        // The last argument marks the single send. Without it the first two cases would be
        // repeated like any ordinary request.
        Start("stage", "stage_actionReward", R"({"reqType":"stage_actionReward"})", true);
        Settle();
        EXPECT_EQ(server.SendsOf("stage_actionReward") - before, c.sends);
        // Success is read from the handler's log line, and the callback count below has to agree
        // with it.
        EXPECT_EQ(Logged("Stage_Reward_Success: payload"), c.succeeds);
        EXPECT_EQ(callbacks, c.succeeds ? 1 : 0);
        // A repeat that ends well leaves no warning; giving up leaves exactly one.
        EXPECT_EQ(warnings.size(), c.succeeds ? 0u : 1u) << "one warning when it gives up";
    }
}

TEST_F(NetworkRoadTest, RequestStartedInOneSceneEndsInTheNext) {
    engine::SceneManager& scenes = t.Get().Scenes();
    // Scenes without a builder are enough here, as nothing but the change from one to the other
    // matters.
    scenes.Register(1, "first", nullptr);
    scenes.Register(2, "second", nullptr);
    scenes.LoadScene(1);
    t.RunFrames(1);
    // The re-send after the first failure answers after the scene load at that frame's end.
    server.Script("login_canSkipAntiAddiction",
                  {ServerDouble::Failure(HttpState::ConnectionTimedOut, false),
                   ServerDouble::Reply(R"({"body":{"sid":5}})")});
    Start("stage", "login_canSkipAntiAddiction", LIST_REQUEST);
    // This only asks for the load, which happens at the end of the next frame. The first send was
    // made in scene 1, so the road is under way when the scene changes.
    scenes.LoadScene(2);
    Settle();
    // Shows that the change really took place; without it the checks below would prove nothing
    // about outliving a scene. A road tied to the first scene would end with it and leave one send
    // and no callback.
    EXPECT_EQ(scenes.ActiveSceneIndex(), 2);
    EXPECT_EQ(server.SendsOf("login_canSkipAntiAddiction"), 2);
    EXPECT_EQ(Handled("Login_CanSkipAntiAddiction_Success").size(), 1u);
    EXPECT_EQ(callbacks, 1);
}

TEST_F(NetworkRoadTest, OfflineFailsBeforeTheCallReturnsSendsNothingAndTellsOnce) {
    // The tip is part of this UI, so the root is built before any request fails. It is shared by
    // the cases and destroyed while the engine still runs.
    engine::GameObject* root = twofold::BuildGameUIRoot();
    twofold::WaitTips* tips =
        twofold::UIRoot::GetInstance()->GetPage<twofold::UIPageScene>()->waitTips.Get();
    ASSERT_NE(tips, nullptr);
    // Three ways of being offline: no device network, no address, and an address that is not
    // https. The language of the tip follows the build flags, not the cause.
    const struct {
        const char* what;
        bool isForeign;
        bool isReachable;
        const char* address;
        const char* tip;
    } cases[] = {
        {"no reachability, foreign build", true, false, ServerDouble::BASE_URL,
         "Network unavailable"},
        {"no address, domestic build", false, true, "", "网络断开,请求无效"},
        {"an http: address", false, true, "http://game.test/prod/", "网络断开,请求无效"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The two flags are set as opposites, so that exactly one build is active in each case.
        twofold::GameSetting::IS_ANDROID_GP_VERSION = c.isForeign;
        twofold::GameSetting::IS_ANDROID_RIVPOD_VERSION = !c.isForeign;
        t.Get().GetDevice().SetReachabilityOverride(c.isReachable ? Reachability::LAN
                                                                  : Reachability::None);
        // The tip shows once per run, so without this reset the second case would find it used up.
        // Transport and address are given again after the reset, not before it.
        NetworkController::ResetToDefaults();  // a new run
        NetworkController::SetTransport(&server);
        NetworkController::ConfigureServer(c.address, {});
        // The tip object is the same in all cases and may still be showing from the one before.
        tips->HideWaitTip();
        lines.clear();
        callbacks = 0;
        // The record of posts runs on through the cases, so "nothing is sent" means that its size
        // stays the same.
        const size_t sent = server.Posted().size();

        NetworkController* network = NetworkController::GetInstance();
        network->Common_UploadTxt(
            "level", [this] { ++callbacks; }, false);
        EXPECT_TRUE(Logged("No Network"));
        // Counted before any frame has run: the failure must be reported inside the call, and
        // once.
        EXPECT_EQ(
            std::count_if(lines.begin(), lines.end(),
                          [](const std::string& line) { return line.starts_with("上传地图失败"); }),
            1)
            << "before the call returned";
        EXPECT_TRUE(tips->isShowing);
        EXPECT_EQ(tips->textWaitTips->GetText(), c.tip);
        // The player must be able to dismiss the tip, so its close button has to be active.
        EXPECT_TRUE(tips->buttonCloseWaitTips->GetGameObject()->ActiveSelf());

        tips->HideWaitTip();
        // A different request in the same run: the tip stays hidden for it as well, so showing
        // once is not tied to the request type.
        network->Stage_Start(1, 2);
        t.RunFrames(3);
        EXPECT_FALSE(tips->isShowing) << "the tip shows once per run";
        EXPECT_EQ(server.Posted().size(), sent) << "nothing is sent";
        EXPECT_EQ(callbacks, 0);
    }
    engine::DestroyImmediate(root);
}

TEST_F(NetworkRoadTest, AddressesFollowTheBuildTheSettingsAndTheOverride) {
    engine::SettingsStore& settings = t.Get().Settings();
    // No foreign account or notice address is stored. The foreign case can so show that both are
    // then built from the foreign game address.
    settings.SetString(NetworkController::SERVER_URL_KEY, "https://cn.test/prod/");
    settings.SetString(NetworkController::ACCOUNT_URL_KEY, "https://account.cn.test/prod/");
    settings.SetString(NetworkController::NOTICE_URL_KEY, "https://notice.cn.test/prod/account");
    settings.SetString(NetworkController::SERVER_URL_FOREIGN_KEY, "https://en.test/prod/");
    const struct {
        const char* what;
        bool isForeign;
        // Empty leaves the choice to the settings and the build; any other text takes the place of
        // the stored addresses, the notice one included.
        std::string override;
        const char* login;
        const char* account;
        const char* notice;
    } cases[] = {
        {"domestic settings", false, "", "https://cn.test/prod/login",
         "https://account.cn.test/prod/account", "https://notice.cn.test/prod/account"},
        {"foreign: account base and notice follow the game base", true, "",
         "https://en.test/prod/login", "https://en.test/prod/account",
         "https://en.test/prod/account"},
        {"the override replaces every address", false, "https://over.test/prod/",
         "https://over.test/prod/login", "https://over.test/prod/account",
         "https://over.test/prod/account"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        twofold::GameSetting::IS_ANDROID_GP_VERSION = c.isForeign;
        twofold::GameSetting::IS_ANDROID_RIVPOD_VERSION = !c.isForeign;
        NetworkController::ConfigureServer(c.override, {});
        // Index of this case's first post, as the double keeps those of the earlier cases.
        const size_t first = server.Posted().size();
        // Three kinds of address in a fixed order, which the indexes below rely on: a game module,
        // an account module, and the notice, which shares the module name of the second but has an
        // address of its own.
        Start("login", "login_user", "{}");
        Start("account", "account_bind", "{}");
        Start("account", "account_notice", "{}");
        ASSERT_EQ(server.Posted().size(), first + 3);
        EXPECT_EQ(server.Posted()[first].url, c.login);
        EXPECT_EQ(server.Posted()[first + 1].url, c.account);
        EXPECT_EQ(server.Posted()[first + 2].url, c.notice);
    }
}

TEST_F(NetworkRoadTest, StartUpSaysOnceWhetherTheGameIsOffline) {
    // Having no address is a normal way to play and must not be logged as an error; an http
    // address is refused and must be. The text is just a part of the line to be found.
    const struct {
        const char* what;
        const char* address;
        bool isError;
        const char* says;
    } cases[] = {
        {"no address", "", false, "playing offline"},
        {"an http: address", "http://game.test/prod/", true, "refused http://game.test/prod/"},
        {"an https: address", "https://game.test/prod/", false, "Game server: https://game.test"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::pair<engine::LogKind, std::string>> said;
        // A subscription of its own keeps the kind beside the text, which the fixture's lists do
        // not do for errors.
        const int id = engine::Log::Subscribe(
            [&](engine::LogKind kind, const std::string& line) { said.emplace_back(kind, line); });
        NetworkController::ConfigureServer(c.address, {});
        // The listener writes to a vector local to this pass of the loop, so it has to be removed
        // before that vector goes.
        engine::Log::Unsubscribe(id);
        ASSERT_EQ(said.size(), 1u);
        // Compared for equality, so an error where none belongs fails just as a missing one does.
        EXPECT_EQ(said[0].first == engine::LogKind::Error, c.isError);
        EXPECT_NE(said[0].second.find(c.says), std::string::npos) << said[0].second;
    }
}

TEST_F(NetworkRoadTest, ReachabilityNeedsADeviceNetworkAndAnAddress) {
    // The last row separates the two questions: on a LAN without an address the device is on
    // Wi-Fi, yet the game's network is not available. Carrier is the reverse, available but not
    // Wi-Fi.
    const struct {
        Reachability reachability;
        const char* address;
        bool netAvailable;
        bool isWifi;
    } cases[] = {
        {Reachability::LAN, ServerDouble::BASE_URL, true, true},
        {Reachability::Carrier, ServerDouble::BASE_URL, true, false},
        {Reachability::None, ServerDouble::BASE_URL, false, false},
        {Reachability::LAN, "", false, true},
    };
    for (const auto& c : cases) {
        t.Get().GetDevice().SetReachabilityOverride(c.reachability);
        NetworkController::ConfigureServer(c.address, {});
        EXPECT_EQ(NetworkController::NetAvailable(), c.netAvailable) << c.address;
        EXPECT_EQ(NetworkController::IsWifi(), c.isWifi);
    }
}

TEST_F(NetworkRoadTest, TheFourOperationsPostTheirRecordsOnTheRoad) {
    NetworkController* network = NetworkController::GetInstance();
    // Set before the calls, because the token becomes part of each record.
    network->token = "tok";
    int finished = 0;
    // Only the finish request gets a scripted answer, as its handler and callback are checked at
    // the end.
    server.Script("stage_finish", {ServerDouble::Reply(R"({"body":{"time_cost":12345}})")});
    network->Common_UserProgress(R"({"k":1})");
    network->Common_UploadTxt("map", nullptr, true);
    network->Stage_Start(42, 9);
    network->Stage_Finish(42, 9, 12345, [&] { ++finished; });
    const std::string base = ServerDouble::BASE_URL;
    // In the order of the calls above. The progress text is itself JSON but travels as a string,
    // so {"k":1} appears with its quotes escaped. The upload is the one record here whose other
    // value is not empty.
    const struct {
        std::string url;
        std::string other;
        std::string text;
    } expected[] = {
        {base + "common", "",
         R"({"reqType":"common_setUserProgress","token":"tok","body":{"progress":"{\"k\":1}"}})"},
        {base + "common", "-1",
         R"({"reqType":"common_uploadTxt","token":"tok","body":{"txt_str":"map"}})"},
        {base + "stage", "",
         R"({"reqType":"stage_start","token":"tok","body":{"sid":42,"author_id":9}})"},
        {base + "stage", "",
         R"({"reqType":"stage_finish","token":"tok","body":{"sid":42,"author_id":9,"time_cost":12345}})"},
    };
    // No frame has run yet, so just the four first sends are there; the request that the finish
    // handler makes later would be a fifth. Asserted, since the loop indexes by this size.
    ASSERT_EQ(server.Posted().size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(server.Posted()[i].url, expected[i].url);
        EXPECT_EQ(server.Posted()[i].other, expected[i].other);
        EXPECT_EQ(server.Posted()[i].text, expected[i].text);
    }
    EXPECT_EQ(network->curUploadCacheTxt, "map");
    t.RunFrames(2);
    // This handler leaves no payload line. That it ran is seen from the further request it makes.
    EXPECT_TRUE(Handled("Stage_Finish_Success").empty());
    EXPECT_EQ(server.SendsOf("common_finishedSidList"), 1) << "the handler asks for the list";
    EXPECT_EQ(finished, 1) << "the callback follows the handler";
}

TEST_F(NetworkRoadTest, QuitGameQuitsAfterTenSecondsOfGameTime) {
    NetworkController* network = NetworkController::GetInstance();
    int quits = 0;
    // The hook takes the place of quitting, so the quits can be counted and the test goes on.
    NetworkController::SetQuitApplication([&] { ++quits; });
    network->StartRoutine(network->QuitGame());
    // Warnings, so that the output of a game that ends by itself says why.
    const auto warned = [this](const char* text) {
        return std::find(warnings.begin(), warnings.end(), text) != warnings.end();
    };
    // Logged as soon as the routine starts, before any frame.
    EXPECT_TRUE(warned("QuitGame1"));
    // Just short of the ten seconds, to show that the quit does not come early.
    t.RunSeconds(9.9);
    EXPECT_EQ(quits, 0);
    // Time scale 0 stops game time while frames go on: 20 further seconds add nothing to the 9.9.
    // Once the scale is back at 1, another 0.2 s gives 10.1 and passes the mark.
    engine::Time::SetTimeScale(0.0f);
    t.RunSeconds(20.0);
    EXPECT_EQ(quits, 0) << "paused game time never reaches the quit";
    engine::Time::SetTimeScale(1.0f);
    t.RunSeconds(0.2);
    EXPECT_EQ(quits, 1);
    EXPECT_TRUE(warned("QuitGame2"));

    // Null removes the hook and brings back the default, which is seen from the engine's own quit
    // request.
    NetworkController::SetQuitApplication(nullptr);
    network->StartRoutine(network->QuitGame());
    t.RunSeconds(10.1);
    EXPECT_TRUE(t.Get().QuitRequested()) << "the engine quits by default";
}

// Needs neither engine nor server, so it stands outside the fixture. It checks the form of the
// text and not a particular version, which may change.
TEST(NetworkController, ForceUpdateVersionIsTheApplicationVersion) {
    const std::string version = NetworkController::GetForceUpdateVision();
    ASSERT_TRUE(version.starts_with("force_update_v"));
    // Cuts off the prefix asserted above, so that "force_update_v1.2" leaves "1.2".
    const std::string number = version.substr(std::string("force_update_v").size());
    // Checked apart from the characters, because an empty text would pass the search below as
    // well.
    EXPECT_FALSE(number.empty());
    EXPECT_EQ(number.find_first_not_of("0123456789."), std::string::npos) << number;
}

}  // namespace
