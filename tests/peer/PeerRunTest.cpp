// What twofold_peer_run makes of its command line, and the peer it scripts for a run: the
// launch and every send of a login answered, with or without a level, and a stalled notice.
#include "tests/peer/PeerRunSetup.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/net/HttpClient.h"
#include "game/online/NetworkController.h"
#include "tests/peer/PeerEnvelope.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::HttpState;
using twofold::test::Peer;
using twofold::test::PeerEnvelope;
using twofold::test::PeerRunSetup;
using twofold::test::TestEngine;
using Json = nlohmann::json;
using Options = PeerRunSetup::Options;

TEST(PeerRunSetup, ReadsALevelOnlyWithItsIdAndTheNoticeStall) {
    const struct Case {
        std::vector<std::string> args;
        bool ok;
        std::string level;
        int sid;
        bool isNoticeStalled;
    } cases[] = {
        {{"--level", "l.json", "--sid", "7", "--", "game", "--headless"}, true, "l.json", 7, false},
        {{"--", "game"}, true, "", 0, false},
        {{"--notice", "stalled", "--", "game"}, true, "", 0, true},
        {{"--sid", "7", "--", "game"}, true, "", 7, false},
        {{"--level", "", "--", "game"}, true, "", 0, false},
        {{"--level", "l.json", "--", "game"}, false, "", 0, false},
        {{"--detail", "refused", "--", "game"}, false, "", 0, false},
        {{"--notice", "late", "--", "game"}, false, "", 0, false},
        {{"--notice", "stalled"}, false, "", 0, false},
        {{"--notice"}, false, "", 0, false},
    };
    for (const Case& c : cases) {
        std::string joined;
        for (const std::string& a : c.args)
            joined += a + ' ';
        SCOPED_TRACE(joined);
        std::string error;
        const std::optional<Options> o = PeerRunSetup::Parse(c.args, error);
        ASSERT_EQ(o.has_value(), c.ok) << error;
        if (!o) {
            EXPECT_FALSE(error.empty());
            continue;
        }
        EXPECT_EQ(o->levelFile, c.level);
        EXPECT_EQ(o->sid, c.sid);
        EXPECT_EQ(o->isNoticeStalled, c.isNoticeStalled);
        EXPECT_EQ(o->program.front(), "game");
    }
}

class PeerRunServeTest : public ::testing::Test {
  protected:
    void Serve(const std::vector<std::string>& args, const std::optional<std::string>& level) {
        std::string error;
        const std::optional<Options> options = PeerRunSetup::Parse(args, error);
        ASSERT_TRUE(options) << error;
        peer = std::make_unique<Peer>(PeerRunSetup::PeerOptions());
        client.SetExtraCaFile(peer->CaFile());
        PeerRunSetup::Serve(*peer, *options, level);
    }
    // The request as the game writes it, to the address a game given only --server uses.
    std::shared_ptr<engine::HttpRequest> Post(const std::string& module, const std::string& reqType,
                                              const std::optional<std::string>& body,
                                              double timeout = 5.0) {
        const PeerEnvelope::Operation* op = PeerEnvelope::Find(reqType);
        std::string envelope = "{\"reqType\":\"" + reqType + "\"";
        if (op != nullptr && op->hasToken)
            envelope += ",\"token\":" + (token.empty() ? "null" : "\"" + token + "\"");
        if (body) envelope += ",\"body\":" + *body;
        engine::HttpOptions options;
        options.timeoutSeconds = timeout;
        return client.Post(peer->BaseUrl() + module, envelope + "}", options);
    }
    // The reply's payload; null when no JSON reply came.
    Json Ask(const std::string& module, const std::string& reqType, const std::string& body) {
        const auto request = Post(module, reqType, body);
        EXPECT_TRUE(t.RunFramesUntil([&] { return request->IsDone(); }, 10.0));
        const Json reply = Json::parse(request->Text(), nullptr, false);
        if (reply.is_discarded()) return nullptr;
        return reply.contains("body") ? reply["body"] : reply;
    }

    TestEngine t;
    engine::HttpClient& client = t.Get().System<engine::HttpClient>();
    std::unique_ptr<Peer> peer;
    std::string token;
};

TEST_F(PeerRunServeTest, WithoutALevelTheLaunchAndEverySendOfALoginAreAnswered) {
    Serve({"--", "game"}, std::nullopt);
    const Json version = Ask("login", "login_clientVersion", R"({"channel":"googleplay"})");
    ASSERT_TRUE(version.contains("version"));
    EXPECT_LE(version["version"].get<std::string>(),
              twofold::NetworkController::GetForceUpdateVision())
        << "the game is never told to quit";
    EXPECT_EQ(Ask("account", "account_notice", R"({"client_channel":"googleplay"})"),
              Json::parse(R"({"notice":{"cn":"公告","en":"Notice"}})"));

    const Json guest = Ask("login", "login_guest", R"({"language":"en","token":null,"uid":0})");
    ASSERT_TRUE(guest.contains("token")) << guest.dump();
    token = guest["token"].get<std::string>();
    EXPECT_FALSE(Ask("common", "common_getNotice", "{}").contains("title"))
        << "no game-start notice";
    const struct Send {
        const char* module;
        const char* reqType;
        const char* body;
    } sends[] = {
        {"common", "common_getMyInfo", "{}"},
        {"common", "common_getMallList", "{}"},
        {"common", "common_finishedSidList", "{}"},
        {"stage", "stage_recommend", "{}"},
        {"stage", "stage_listAll", R"({"order":"reward","start":0,"end":10})"},
        {"common", "common_mails", R"({"channel":"googleplay"})"},
        {"common", "common_notifies", "{}"},
        {"common", "common_uploadTxt", R"({"txt_str":"{\"mapID\":0}"})"},
        {"login", "login_clientVersion", R"({"channel":"googleplay"})"},
    };
    for (const Send& s : sends) {
        SCOPED_TRACE(s.reqType);
        const Json payload = Ask(s.module, s.reqType, s.body);
        EXPECT_TRUE(payload.is_object());
        EXPECT_FALSE(payload.contains("errCode") || payload.contains("errorType"))
            << payload.dump();
    }
    EXPECT_TRUE(Ask("stage", "stage_detail", R"({"sid":7})").contains("errCode"))
        << "no level is served";
}

TEST_F(PeerRunServeTest, WithALevelItsDetailPointsAtItsData) {
    Serve({"--level", "l.json", "--sid", "7", "--", "game"}, std::string(R"({"mapID":0})"));
    const Json detail = Ask("stage", "stage_detail", R"({"sid":7})");
    ASSERT_TRUE(detail.contains("data")) << detail.dump();
    const auto data = client.Get(detail["data"].get<std::string>());
    ASSERT_TRUE(t.RunFramesUntil([&] { return data->IsDone(); }));
    EXPECT_EQ(data->Text(), R"({"mapID":0})");
}

TEST_F(PeerRunServeTest, AStalledNoticeIsHeldUntilTheClientGivesUp) {
    Serve({"--notice", "stalled", "--", "game"}, std::nullopt);
    for (int send = 1; send <= 2; ++send) {
        SCOPED_TRACE(send);
        const auto request =
            Post("account", "account_notice", R"({"client_channel":"googleplay"})", 1.0);
        ASSERT_TRUE(t.RunFramesUntil([&] { return request->IsDone(); }, 10.0));
        EXPECT_EQ(request->State(), HttpState::TimedOut) << "no answer, no close before";
        EXPECT_EQ(peer->SendsOf("account_notice"), send);
    }
    EXPECT_TRUE(
        Ask("login", "login_clientVersion", R"({"channel":"googleplay"})").contains("version"))
        << "only the notice stalls";
}

}  // namespace
