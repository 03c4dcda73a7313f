// The request road against the loopback game-server peer: real HTTPS on 127.0.0.1, the client
// trusting only the peer's CA, short time-outs where a send is to time out.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/net/HttpClient.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Text.h"
#include "game/frontend/GameSceneBuilder.h"
#include "game/level_ui/UIPageScene.h"
#include "game/online/NetworkController.h"
#include "game/ui/UIRoot.h"
#include "game/ui/WaitTips.h"
#include "tests/peer/Peer.h"
#include "tests/support/TestEngine.h"

namespace {

using twofold::NetworkController;
using twofold::test::Peer;
using twofold::test::TestEngine;
using Fault = Peer::Fault;

// Applied to each send on its own: seven stalled sends cost about 7 x 0.3 = 2.1 s, which has to
// stay inside the five seconds the table test waits for a case.
constexpr double TIMEOUT_SECONDS = 0.3;
// For requests that are answered: long enough that a loaded machine never turns the answer into
// a time-out (an answer comes at once).
constexpr double ANSWERED_TIMEOUT_SECONDS = 10.0;
// A request whose handlers only log what reached them.
constexpr const char* LIST_REQUEST = R"({"reqType":"login_canSkipAntiAddiction","body":{}})";

// The defaults describe a plain 200 answer with an empty body. For a redirect the body carries the
// target address instead of a reply text. No caller here passes a delay, so each fault keeps one
// second, longer than the 0.3 s and 0.6 s time-outs used together with Stall.
Fault MakeFault(Fault::Kind kind, int status = 200, std::string body = "",
                std::chrono::milliseconds delay = std::chrono::milliseconds(1000)) {
    Fault fault;
    fault.kind = kind;
    fault.status = status;
    fault.body = std::move(body);
    fault.delay = delay;
    return fault;
}

// The path of an address: what follows its host and port.
std::string PathOf(const std::string& url) {
    const size_t host = url.find("://");
    const size_t path = url.find('/', host == std::string::npos ? 0 : host + 3);
    return path == std::string::npos ? "/" : url.substr(path);
}

class NetworkRoadPeerTest : public ::testing::Test {
  protected:
    // The default argument lets gtest build this fixture without arguments, while a derived
    // fixture can pass peer options of its own. The peer must exist before the body runs, because
    // PointAt reads its addresses. The reachability override keeps the road from failing as
    // offline, whatever network the test machine has.
    explicit NetworkRoadPeerTest(Peer::Options options = {}) : peer(options) {
        PointAt(peer, true);
        NetworkController::SetRequestTimeout(TIMEOUT_SECONDS);
        t.Get().GetDevice().SetReachabilityOverride(engine::Reachability::LAN);
        // A warning is kept twice, in lines and in warnings. Handled and the purchase test can so
        // search one list of everything, while WarningsWith and the exact counts see warnings
        // alone.
        engine::Log::Subscribe([this](engine::LogKind kind, const std::string& line) {
            lines.push_back(line);
            if (kind == engine::LogKind::Warning) warnings.push_back(line);
        });
    }

    // The game's server addresses at `server`, trusting its CA or, without `withCa`, none.
    void PointAt(const Peer& server, bool withCa) {
        // The domestic and the foreign key of each address get the same value, so these tests do
        // not depend on which build flags are set.
        engine::SettingsStore& settings = t.Get().Settings();
        for (const char* key :
             {NetworkController::SERVER_URL_KEY, NetworkController::SERVER_URL_FOREIGN_KEY})
            settings.SetString(key, server.BaseUrl());
        for (const char* key :
             {NetworkController::ACCOUNT_URL_KEY, NetworkController::ACCOUNT_URL_FOREIGN_KEY})
            settings.SetString(key, server.AccountUrl());
        for (const char* key :
             {NetworkController::NOTICE_URL_KEY, NetworkController::NOTICE_URL_FOREIGN_KEY})
            settings.SetString(key, server.NoticeUrl());
        // An empty first argument leaves the addresses to the settings written above; any other
        // text would replace them.
        NetworkController::ConfigureServer("", withCa ? server.CaFile() : "");
        // The constructor has already given this client a CA file, so a call without one empties
        // it here explicitly.
        if (!withCa) t.Get().System<engine::HttpClient>().SetExtraCaFile({});
    }
    // Warnings holding `text`.
    int WarningsWith(const std::string& text) const {
        // Counts the lines that hold the text, so a line holding it twice still counts once.
        return static_cast<int>(std::count_if(warnings.begin(), warnings.end(), [&](const auto& w) {
            return w.find(text) != std::string::npos;
        }));
    }

    // The road runs as a routine of the controller: it moves on while frames run and ends with the
    // controller's object. The callback given here is counted in callbacks, apart from the
    // handlers, whose runs are seen through their log lines.
    void Start(const std::string& module, const std::string& reqType, const std::string& json,
               bool isSingleSend = false) {
        NetworkController* network = NetworkController::GetInstance();
        network->StartRoutine(network->Post(
            module, reqType, json, "", [this] { ++callbacks; }, isSingleSend, 0));
    }
    // Runs frames (real time passing) until `done` holds or `limit` has passed.
    bool RunUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
        // The limit is real time on a clock that cannot be set back. The condition is tested
        // before the first frame and once more after the loop, so a result that arrives in the
        // last frame still counts. The one-millisecond sleep leaves the peer and the transfers
        // time to work between frames.
        const auto end = std::chrono::steady_clock::now() + limit;
        while (!done() && std::chrono::steady_clock::now() < end) {
            t.RunFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    // A wired handler's line ("NAME: payload ...") is told as an unwired one's (", payload ...").
    std::vector<std::string> Handled(const std::string& handler) const {
        // Both forms end up alike: "X_Fail: not wired yet, payload {}" and "X_Fail: payload {}"
        // each give ", payload {}". The colon belongs to the prefix, so a handler whose name
        // merely begins the same way is not matched.
        std::vector<std::string> found;
        const std::string unwired = handler + ": not wired yet";
        const std::string wired = handler + ":";
        for (const std::string& line : lines) {
            // The longer prefix must be tried first, since an unwired line also begins with the
            // wired prefix and would come out as ", not wired yet, payload ...".
            if (line.starts_with(unwired)) {
                found.push_back(line.substr(unwired.size()));
            } else if (line.starts_with(wired)) {
                found.push_back("," + line.substr(wired.size()));
            }
        }
        return found;
    }
    // True as soon as either handler has left a line. An aborted request leaves neither, so
    // waiting for this on one would use up the whole limit.
    bool Ended(const std::string& success, const std::string& failure) const {
        return !Handled(success).empty() || !Handled(failure).empty();
    }

    // Declared first, so that the client (and any connection it keeps) goes before the peer.
    Peer peer;
    TestEngine t;
    std::vector<std::string> lines;
    std::vector<std::string> warnings;
    int callbacks = 0;
};

// Each case scripts what the peer does, starts one request and compares sends, handler payload and
// callback runs. The table holds two rules: a failed transfer is sent again, up to seven sends,
// while an answer ends the road at once, even a useless one; and the callback runs just where the
// success handler does.
TEST_F(NetworkRoadPeerTest, PeerBehaviourDecidesJournalHandlerAndCallback) {
    const Fault stall = MakeFault(Fault::Kind::Stall);
    const Fault drop = MakeFault(Fault::Kind::Drop);
    const auto reply = [](const char* body, int status = 200) {
        return MakeFault(Fault::Kind::Reply, status, body);
    };
    // The brackets are balanced, so the text is well-formed JSON of about 120 KB, and it is the
    // nesting depth that makes it fail.
    const std::string deep =
        R"({"body":)" + std::string(60'000, '[') + std::string(60'000, ']') + "}";
    // One 0 here and 59,999 more from the loop make 60,000 elements. The list is flat and about
    // 120 KB long, so this case is about the number of values, not about depth.
    std::string crowded = R"({"body":{"list":[0)";
    for (int i = 1; i < 60'000; ++i)
        crowded += ",0";
    crowded += "]}}";
    // 3 << 19 is 1,572,864 characters, or 1.5 MiB. Unlike the two texts above, which arrive and
    // then fail to parse, this one fails the transfer itself and is therefore sent seven times.
    const std::string oversized =
        R"({"body":{"note":")" + std::string(size_t{3} << 19, 'x') + "\"}}";
    const struct {
        const char* what;
        std::vector<Fault> faults;  // by attempt, from the first
        int sends;
        // The payload in the form Handled returns, comma included. Null means that the handler
        // must not have run.
        const char* success;
        const char* failure;
        int callbacks;
    } cases[] = {
        {"never answers", std::vector<Fault>(7, stall), 7, nullptr,
         ", payload errempty response string", 0},
        {"dropped, then an answer",
         {drop, reply(R"({"body":{"sid":5}})")},
         2,
         R"(, payload {"sid":5})",
         nullptr,
         1},
        {"wrapped payload",
         {reply(R"({"body":{"sid":5}})")},
         1,
         R"(, payload {"sid":5})",
         nullptr,
         1},
        {"errCode 0", {reply(R"({"errCode":0})")}, 1, nullptr, R"(, payload {"errCode":0})", 0},
        {"errorType",
         {reply(R"({"body":{"errorType":"Runtime"}})")},
         1,
         nullptr,
         R"(, payload {"errorType":"Runtime"})",
         0},
        {"empty", {reply("")}, 1, nullptr, ", payload errempty response string", 0},
        {"not JSON",
         {reply("<html>busy</html>")},
         1,
         nullptr,
         ", payload errempty response string",
         0},
        {"HTTP 500", {reply(R"({"errCode":7})", 500)}, 1, nullptr, R"(, payload {"errCode":7})", 0},
        {"nested 60,000 deep",
         {reply(deep.c_str())},
         1,
         nullptr,
         ", payload errempty response string",
         0},
        {"60,000 elements: more than a page holds",
         {reply(crowded.c_str())},
         1,
         nullptr,
         ", payload errempty response string",
         0},
        // The transport ends each as Error: a failed send, sent again.
        {"1.5 MiB: longer than a page", std::vector<Fault>(7, reply(oversized.c_str())), 7, nullptr,
         ", payload errempty response string", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        lines.clear();
        callbacks = 0;
        // The peer counts attempts over the whole test, so a case has to script from where the
        // last one stopped. The first case makes seven sends; the second then finds 7 here and
        // scripts attempts 8 and 9.
        const int before = peer.SendsOf("login_canSkipAntiAddiction");
        bool stalls = false;
        for (size_t i = 0; i < c.faults.size(); ++i) {
            peer.Script("login_canSkipAntiAddiction", before + static_cast<int>(i) + 1,
                        c.faults[i]);
            stalls = stalls || c.faults[i].kind == Fault::Kind::Stall;
        }
        // Only a stalled case is meant to reach its time-out. With the short one, a slow answer in
        // another case could turn into an additional send and spoil the count.
        NetworkController::SetRequestTimeout(stalls ? TIMEOUT_SECONDS : ANSWERED_TIMEOUT_SECONDS);
        Start("login", "login_canSkipAntiAddiction", LIST_REQUEST);
        // Waiting for either handler lets a wrong outcome reach the comparisons below instead of
        // ending as a mere time-out. The assertion leaves the test when neither came, since a
        // request still under way would add its sends to the next case.
        ASSERT_TRUE(RunUntil(
            [&] {
                return Ended("Login_CanSkipAntiAddiction_Success",
                             "Login_CanSkipAntiAddiction_Fail");
            },
            std::chrono::milliseconds(5000)));
        EXPECT_EQ(peer.SendsOf("login_canSkipAntiAddiction") - before, c.sends);
        // The whole list is compared, so a handler that ran twice fails the case just as one that
        // got another payload.
        EXPECT_EQ(Handled("Login_CanSkipAntiAddiction_Success"),
                  c.success ? std::vector<std::string>{c.success} : std::vector<std::string>{});
        EXPECT_EQ(Handled("Login_CanSkipAntiAddiction_Fail"),
                  c.failure ? std::vector<std::string>{c.failure} : std::vector<std::string>{});
        EXPECT_EQ(callbacks, c.callbacks);
    }
    for (const Peer::Received& received : peer.Journal()) {
        EXPECT_EQ(received.path, "/prod/login");
        EXPECT_EQ(received.body, LIST_REQUEST) << "every send carries the same bytes";
    }
}

TEST_F(NetworkRoadPeerTest, AbortedRequestRunsNothing) {
    peer.Script("login_canSkipAntiAddiction", 1, MakeFault(Fault::Kind::Stall));
    Start("login", "login_canSkipAntiAddiction", LIST_REQUEST);
    // The peer must have received the request before the controller goes, so that a request in
    // flight is aborted and not one still waiting to be sent.
    ASSERT_TRUE(RunUntil([&] { return peer.SendsOf("login_canSkipAntiAddiction") == 1; },
                         std::chrono::milliseconds(1000)));
    // Destroying the controller's object is the abort: its routine goes with it, and nothing is
    // left to take up the failure, repeat the send or call a handler.
    engine::DestroyImmediate(NetworkController::GetInstance()->GetGameObject());
    t.RunFrames(5);
    EXPECT_FALSE(Ended("Login_CanSkipAntiAddiction_Success", "Login_CanSkipAntiAddiction_Fail"));
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(peer.SendsOf("login_canSkipAntiAddiction"), 1);
}

TEST_F(NetworkRoadPeerTest, SingleSendIsNotSentAgainAfterATimeOut) {
    // The peer receives the purchase and stays silent, so it may have been carried out, and a
    // repeat could buy twice. An ordinary request in the same state is sent seven times; with
    // isSingleSend set it must stay at one.
    peer.Script("common_buyItem", 1, MakeFault(Fault::Kind::Stall));
    // Time enough for the handshake on a loaded machine: the time-out comes after connecting.
    NetworkController::SetRequestTimeout(0.6);
    Start("common", "common_buyItem", R"({"reqType":"common_buyItem","token":null,"body":{}})",
          true);
    // The failure of a purchase is recognised by this line of its own, not by a pair of handler
    // names as Ended expects.
    const auto failed = [&] {
        return std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
            return line.starts_with("common_buyItem: purchase failed");
        });
    };
    ASSERT_TRUE(RunUntil(failed, std::chrono::milliseconds(2000)));
    // The further frames give a repeat the chance to go out before the sends are counted.
    t.RunFrames(20);
    EXPECT_EQ(peer.SendsOf("common_buyItem"), 1);
    EXPECT_EQ(callbacks, 0);
}

TEST_F(NetworkRoadPeerTest, NoticeGoesToTheNoticeRoute) {
    peer.Script("account_notice", 1, MakeFault(Fault::Kind::Reply, 200, R"({"body":{}})"));
    NetworkController::SetRequestTimeout(ANSWERED_TIMEOUT_SECONDS);
    // The module is "account", yet the request must arrive at the path of the notice address and
    // not at the one formed from the module name.
    Start("account", "account_notice",
          R"({"reqType":"account_notice","body":{"client_channel":"googleplay"}})");
    ASSERT_TRUE(RunUntil([&] { return callbacks == 1; }, std::chrono::milliseconds(5000)));
    // Asserted, not just expected, because the lines below index the first entry.
    ASSERT_EQ(peer.Journal().size(), 1u);
    EXPECT_EQ(peer.Journal()[0].path, PathOf(peer.NoticeUrl()));
    EXPECT_NE(peer.Journal()[0].path, "/prod/account");
}

TEST_F(NetworkRoadPeerTest, OfflineFailsAtOnceSendsNothingAndTellsOnce) {
    // The tip lives on a page of this UI, so the root has to be built before the first request
    // fails.
    engine::GameObject* root = twofold::BuildGameUIRoot();
    twofold::WaitTips* tips =
        twofold::UIRoot::GetInstance()->GetPage<twofold::UIPageScene>()->waitTips.Get();
    t.Get().GetDevice().SetReachabilityOverride(engine::Device::Reachability::None);
    NetworkController* network = NetworkController::GetInstance();
    network->Common_UploadTxt(
        "level", [this] { ++callbacks; }, false);
    // No frame has run since the call, so exactly one line here proves that the failure is
    // reported inside it.
    EXPECT_EQ(
        std::count_if(lines.begin(), lines.end(),
                      [](const std::string& line) { return line.starts_with("上传地图失败"); }),
        1)
        << "before the call returned";
    EXPECT_TRUE(tips->isShowing);
    // Hidden by hand so that the second upload shows whether the tip comes back. Offline, each
    // upload fails, but the tip is shown for the first alone.
    tips->HideWaitTip();
    network->Common_UploadTxt(
        "level", [this] { ++callbacks; }, false);
    EXPECT_FALSE(tips->isShowing);
    t.RunFrames(10);
    EXPECT_TRUE(peer.Journal().empty());
    EXPECT_EQ(callbacks, 0);
    engine::DestroyImmediate(root);
}

TEST_F(NetworkRoadPeerTest, ARefusedCertificateIsToldOnceAndNotSentAgain) {
    using Certificate = Peer::Options::Certificate;
    // The two cases break different halves of the check: in the first the CA is known but the
    // certificate names another host, in the second the certificate is in order but the client
    // lacks the CA that signed it.
    const struct {
        const char* what;
        Certificate certificate;
        bool caGiven;
    } cases[] = {
        {"a certificate for another name", Certificate::OtherName, true},
        {"a CA not given", Certificate::Trusted, false},
    };
    // With ample time the failure can be put down to the certificate and not to a slow handshake.
    NetworkController::SetRequestTimeout(ANSWERED_TIMEOUT_SECONDS);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Peer::Options options;
        options.certificate = c.certificate;
        // Each case gets a peer of its own, with the client pointed at it; the fixture's peer
        // takes no part.
        Peer refused(options);
        PointAt(refused, c.caGiven);
        warnings.clear();
        lines.clear();
        Start("login", "login_canSkipAntiAddiction", LIST_REQUEST);
        ASSERT_TRUE(RunUntil([&] { return !Handled("Login_CanSkipAntiAddiction_Fail").empty(); },
                             std::chrono::milliseconds(5000)));
        t.RunFrames(10);
        EXPECT_EQ(Handled("Login_CanSkipAntiAddiction_Fail").size(), 1u);
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_TRUE(warnings[0].starts_with(
            "login_canSkipAntiAddiction: the server's certificate was refused: "))
            << warnings[0];
        EXPECT_TRUE(warnings[0].ends_with("; not sent again")) << warnings[0];

        // A level download from there is given up at its first refusal.
        warnings.clear();
        twofold::MapInfo level;
        level.sid = 7;
        level.dataUrl = refused.FileUrl("level-7");
        NetworkController::GetInstance()->GetMapData(level, nullptr, 0);
        // The colon matters: the refusal is logged as "GetMapData Request Finished ...", which
        // does not match, so the wait lasts until the closing warning. Together they make the two
        // expected below.
        ASSERT_TRUE(RunUntil([&] { return WarningsWith("GetMapData: ") > 0; },
                             std::chrono::milliseconds(5000)));
        t.RunFrames(10);
        EXPECT_EQ(warnings.size(), 2u);
        EXPECT_EQ(WarningsWith("GetMapData Request Finished with Error! the server's certificate "
                               "was refused: "),
                  1);
        // The refusal happens in the handshake, before any HTTP request is sent, so the peer has
        // nothing to record.
        EXPECT_TRUE(refused.Journal().empty());
        EXPECT_EQ(callbacks, 0);
    }
}

TEST_F(NetworkRoadPeerTest, ARedirectIsToldOnceAndNotSentAgain) {
    // The target carries a query, and the warning expected below ends before the "?": the token
    // must not get into the log.
    peer.Script("login_canSkipAntiAddiction", 1,
                MakeFault(Fault::Kind::Redirect, 302, "http://127.0.0.1/prod/login?token=abc"));
    NetworkController::SetRequestTimeout(ANSWERED_TIMEOUT_SECONDS);
    Start("login", "login_canSkipAntiAddiction", LIST_REQUEST);
    ASSERT_TRUE(RunUntil([&] { return !Handled("Login_CanSkipAntiAddiction_Fail").empty(); },
                         std::chrono::milliseconds(5000)));
    t.RunFrames(10);
    EXPECT_EQ(peer.SendsOf("login_canSkipAntiAddiction"), 1);
    EXPECT_EQ(Handled("Login_CanSkipAntiAddiction_Fail").size(), 1u);
    // Comparing the whole list also rules out a second warning, such as one for a repeat.
    EXPECT_EQ(
        warnings,
        std::vector<std::string>{
            "login_canSkipAntiAddiction: the server redirects to http://127.0.0.1/prod/login, "
            "and redirects are not followed, taken as a failure"});
    EXPECT_EQ(callbacks, 0);
}

// The peer keeps its connections, and one answered request leaves a live one in the client's
// pool, which the next request takes.
class NetworkRoadKeptConnectionTest : public NetworkRoadPeerTest {
  protected:
    // Static, because it is called for the base class's argument, before any part of this object
    // is built.
    static Peer::Options Keeping() {
        Peer::Options options;
        options.keepConnections = true;
        return options;
    }
    NetworkRoadKeptConnectionTest() : NetworkRoadPeerTest(Keeping()) {}
};

TEST_F(NetworkRoadKeptConnectionTest, TheServerSeesNoMoreSendsThanTheRoadAllows) {
    NetworkController::SetRequestTimeout(ANSWERED_TIMEOUT_SECONDS);
    // Whatever arrives is read, and the connection closed without an answer.
    for (const char* reqType : {"common_useItem", "login_canSkipAntiAddiction"}) {
        // Twenty is well above the seven sends the road allows, so a surplus send would be dropped
        // and counted too.
        for (int attempt = 1; attempt <= 20; ++attempt)
            peer.Script(reqType, attempt, MakeFault(Fault::Kind::Drop));
    }
    // The profile is asked for only by a logged-in player.
    NetworkController::GetInstance()->token = "kept";
    // Compares with the count at its own start, as callbacks runs on through the test. The
    // callback proves that the profile was answered, and an answered request is what leaves a live
    // connection behind.
    const auto warmUp = [&] {
        const int before = callbacks;
        NetworkController::GetInstance()->Common_GetMyInfo([this] { ++callbacks; });
        return RunUntil([&] { return callbacks > before; }, std::chrono::milliseconds(5000));
    };
    // One answer for each of the two warm-ups.
    peer.Script("common_getMyInfo", 1, MakeFault(Fault::Kind::Reply, 200, R"({"body":{}})"));
    peer.Script("common_getMyInfo", 2, MakeFault(Fault::Kind::Reply, 200, R"({"body":{}})"));

    // A prop use the server may have spent: once, and taken back.
    ASSERT_TRUE(warmUp());
    // libcurl may itself repeat a request when a reused connection closes before any answer byte.
    // For a prop that would be a second use unseen by the road, so the peer's own count has to be
    // one, and the refusal callback has to run once.
    int refused = 0;
    NetworkController::GetInstance()->Common_UseItem(
        "checkpoint", 1, [this] { ++callbacks; }, [&] { ++refused; });
    ASSERT_TRUE(RunUntil([&] { return refused > 0; }, std::chrono::milliseconds(5000)));
    t.RunFrames(20);
    EXPECT_EQ(peer.SendsOf("common_useItem"), 1);
    EXPECT_EQ(refused, 1);

    // Any other request: each time it went out counts, libcurl's own re-sends included.
    ASSERT_TRUE(warmUp());
    Start("login", "login_canSkipAntiAddiction", LIST_REQUEST);
    ASSERT_TRUE(RunUntil([&] { return !Handled("Login_CanSkipAntiAddiction_Fail").empty(); },
                         std::chrono::milliseconds(5000)));
    t.RunFrames(20);
    // An upper bound, taken from what the peer saw. The warning below names the same limit, 7, as
    // the count at which the road gave up.
    EXPECT_LE(peer.SendsOf("login_canSkipAntiAddiction"), NetworkController::MAX_REPEAT_COUNT + 1);
    EXPECT_EQ(WarningsWith("login_canSkipAntiAddiction: no answer after 7 sends, given up"), 1);
    EXPECT_EQ(callbacks, 2) << "only the two answered profiles called back";
}

}  // namespace
