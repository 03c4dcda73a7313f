// --community-map logs in as the start scene would before it asks for the level, and a login that
// does not come ends the wait with its own reason.
#include "app/CommunityMapStart.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/io/Json.h"
#include "game/content/GameData.h"
#include "game/content/GameSetting.h"
#include "game/online/NetworkController.h"
#include "tests/support/ServerDouble.h"
#include "tests/support/TestEngine.h"

namespace {

using twofold::CommunityMapStart;
using twofold::GameData;
using twofold::test::ServerDouble;
using twofold::test::TestEngine;

// The progress goes in as a string, not as nested JSON, so dump() escapes its quotes and the
// receiver has to parse it a second time.
std::string LoginAnswer(const std::string& progress) {
    return engine::Json{{"body",
                         {{"token", "tok-1"},
                          {"uid", 1002},
                          {"nickname", "Guest1002"},
                          {"fans", 0},
                          {"gender", 0},
                          {"country", ""},
                          {"head", "1"},
                          {"played_stage", 0},
                          {"published_stage", 0},
                          {"followed_count", 0},
                          {"progress", progress}}}}
        .dump();
}

// Keeps the posting order, so comparing the result checks the sequence of requests as well as
// their presence.
std::vector<std::string> ReqTypes(const ServerDouble& server) {
    std::vector<std::string> out;
    for (const ServerDouble::Sent& s : server.Posted())
        out.push_back(s.reqType);
    return out;
}

// Runs the same start for three kinds of player. For each, the saved account state is set by hand,
// the login reply is scripted, and the requests are compared twice: right after construction, when
// only the login may have gone out, and again after a few frames, when the follow-ups must have
// been posted in order with the level request last.
TEST(CommunityMapStart, LogsInAsTheStartSceneWouldThenAsksForTheLevelWithTheToken) {
    const struct Case {
        const char* what;
        bool isEverLogin;
        const char* login;
        engine::OrderedJson body;
        std::vector<std::string> afterLogin;
        bool isStoreChannel = false;
    } cases[] = {
        {"a fresh device: a new guest",
         false,
         "login_guest",
         {},
         // The new guest's profile goes first.
         {"common_modifyUser", "common_getMyInfo", "common_finishedSidList", "login_clientVersion",
          "stage_detail"}},
        {"a known account",
         true,
         "login_user",
         {{"account", "acc-1"}, {"password", "pw-1"}},
         {"common_getMyInfo", "common_finishedSidList", "login_clientVersion", "stage_detail"}},
        // The store channel's account is the bound QQ one, its id as the password.
        {"a known QQ account on the store channel",
         true,
         "login_user",
         {{"account", "QQ_union-1"}, {"password", "QQ_union-1"}},
         {"common_getMyInfo", "common_finishedSidList", "login_clientVersion", "stage_detail"},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestEngine t;
        ServerDouble server;
        // As if loaded from the device's store.
        GameData::isLoaded = true;
        GameData::isEverLogin = c.isEverLogin;
        // Set for the new guest too, so choosing login_guest there has to come from isEverLogin
        // and not from an absent account.
        GameData::accountID = "acc-1";
        GameData::accountPassword = "pw-1";
        twofold::GameSetting::IS_ANDROID_GP_VERSION = !c.isStoreChannel;
        twofold::GameSetting::IS_ANDROID_RIVPOD_VERSION = c.isStoreChannel;
        GameData::isBindQQ = c.isStoreChannel;
        // The plain account "acc-1" is still set in the store case, so a login body with
        // "QQ_union-1" shows that the bound id took precedence over it.
        GameData::unionIDRivpodQQ = c.isStoreChannel ? "QQ_union-1" : "";
        // Scripted before the start is constructed, because the constructor already posts the
        // login.
        server.Script(
            c.login,
            {ServerDouble::Reply(LoginAnswer(R"({"IntData":[{"Key":"curLevel","Value":5}]})"))});
        const CommunityMapStart start(7);
        ASSERT_EQ(ReqTypes(server), std::vector<std::string>{c.login}) << "nothing before it";
        if (c.isEverLogin) {
            // Compares the whole body, so an extra field would fail as well. The guest case leaves
            // its expected body empty and checks only the uid.
            EXPECT_EQ(server.Posted()[0].body, c.body);
        } else {
            EXPECT_EQ(server.Posted()[0].body.at("uid"), 0) << "a new guest";
        }
        t.RunFrames(3);
        std::vector<std::string> expected{c.login};
        expected.insert(expected.end(), c.afterLogin.begin(), c.afterLogin.end());
        EXPECT_EQ(ReqTypes(server), expected);
        // Begins at 1 because the login at index 0 goes out before any token is known.
        for (size_t i = 1; i < server.Posted().size(); ++i)
            EXPECT_NE(server.Posted()[i].text.find(R"("token":"tok-1")"), std::string::npos)
                << server.Posted()[i].reqType;
        // The sid is the 7 given to the constructor, carried through the whole login chain.
        EXPECT_EQ(server.Posted().back().body, engine::OrderedJson({{"sid", 7}}));
        EXPECT_EQ(GameData::curLevel, 5) << "the server's save is taken";
        EXPECT_TRUE(GameData::isNetSaveDataLoaded);
        EXPECT_FALSE(start.HasFailed()) << "the detail is still on its way";
        // The listener and the GameData values are static and outlive the engine of this case.
        // With curLevel back at 0, the 5 expected in the next case can only come from that case's
        // own reply.
        twofold::NetworkController::SetLoginListener(nullptr);
        GameData::curLevel = 0;
        GameData::isNetSaveDataLoaded = false;
    }
}

// Scripts a login that is refused, unreadable or never answered, and runs frames until the start
// reports failure. The number of login sends must equal the number of scripted outcomes: a refused
// or unreadable answer is final after one send, while timeouts use up the first send and all
// MAX_REPEAT_COUNT repeats.
TEST(CommunityMapStart, ALoginThatDoesNotComeEndsTheWaitSayingSo) {
    const struct Case {
        const char* what;
        std::vector<ServerDouble::Outcome> outcomes;
    } cases[] = {
        {"refused",
         {ServerDouble::Reply(R"({"body":{"errCode":607,"error_msg":"unknown guest"}})")}},
        {"unreadable", {ServerDouble::Reply(R"({"body":{"token":"tok-1"}})")}},
        {"no answer", std::vector<ServerDouble::Outcome>(
                          twofold::NetworkController::MAX_REPEAT_COUNT + 1,
                          ServerDouble::Failure(engine::HttpState::TimedOut, true))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestEngine t;
        ServerDouble server;
        server.Script("login_guest", c.outcomes);
        const CommunityMapStart start(7);
        EXPECT_TRUE(t.RunFramesUntilAtMost([&] { return start.HasFailed(); }, 20));
        EXPECT_EQ(server.SendsOf("login_guest"), static_cast<int>(c.outcomes.size()));
        // With the total equal to the login sends, no profile or level request can have followed
        // the failure.
        EXPECT_EQ(server.Posted().size(), c.outcomes.size()) << "nothing after a failed login";
        EXPECT_NE(start.FailureText().find("did not log the player in"), std::string::npos);
        twofold::NetworkController::SetLoginListener(nullptr);
    }
}

}  // namespace
