/*
 * Drives the peer over HTTP with the engine's client and checks both its replies and the state
 * behind them. The fixture seeds two players and two levels, and its helpers build an envelope,
 * post it, run engine frames until the request is done and unwrap the payload. One long session
 * covers the operations and their error codes, with later steps relying on what earlier ones left
 * behind. The other tests send malformed envelopes, script faults per attempt and destroy a peer
 * while it holds a request.
 */
#include "tests/peer/Peer.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/net/HttpClient.h"
#include "tests/peer/PeerEnvelope.h"
#include "tests/peer/PeerState.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::HttpClient;
using engine::HttpOptions;
using engine::HttpRequest;
using engine::HttpState;
using twofold::test::Peer;
using twofold::test::PeerEnvelope;
using twofold::test::TestEngine;
using Json = nlohmann::json;
using State = Peer::State;
using Fault = Peer::Fault;

// The state numbers new players from 1001, so these two hold only while SetUp adds Ann first and
// Bob second. Many request bodies below spell the same uids as literals.
constexpr int ANN = 1001;  // author of the published level 1 and the draft 2
constexpr int BOB = 1002;  // a guest with 100 coins

// What one post brought back. Tests about the exact reply compare `text`; the others read
// `payload`.
struct Answer {
    long status = 0;
    std::string text;
    Json payload;  // the reply unwrapped from "body"; null when not JSON
};

// GoogleTest makes a new fixture for each test, so each starts with a fresh peer, engine and
// seeded world, and a test may leave the state as it likes.
class PeerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Set before any request goes out, so that the client can verify the peer's certificate
        // against it.
        client.SetExtraCaFile(peer.CaFile());
        ann = state.AddPlayer("Ann", "acc-ann", "pw-ann");
        bob = state.AddPlayer("Bob");
        // With other uids many bodies below would address the wrong player, so the test stops
        // here. The same goes for the two level ids.
        ASSERT_EQ(ann.uid, ANN);
        ASSERT_EQ(bob.uid, BOB);
        // The balances are the start of later sums: Bob's 100 coins become 75, 25 and 15 through
        // gifts, an avatar and a prop, and Ann's 100 gift coins become 125, 126 and 76.
        state.FindAccount(BOB)->gold = 100;
        state.FindAccount(ANN)->sGold = 100;
        ASSERT_EQ(state.AddLevel(ANN, "Hill", true), 1);
        ASSERT_EQ(state.AddLevel(ANN, "Draft", false), 2);
    }

    // Cuts the six characters of "/prod/" off the end of the base URL, so that a test can also
    // post to routes outside it, such as "/notice/prod/account". It relies on the base URL ending
    // that way, and a path given to Post has to start with a slash.
    std::string Origin() const {
        const std::string base = peer.BaseUrl();
        return base.substr(0, base.size() - std::string("/prod/").size());
    }

    // Sends `body` as it stands and blocks the test until the request is done. A failed request
    // counts as done too, so the caller tells the outcome by the status or through `last`.
    Answer Post(const std::string& path, const std::string& body, double timeout = 2.0) {
        HttpOptions options;
        options.timeoutSeconds = timeout;
        std::shared_ptr<HttpRequest> request = client.Post(Origin() + path, body, options);
        // The request finishes while engine frames run, so the wait pumps them instead of
        // sleeping.
        EXPECT_TRUE(t.RunFramesUntil([&] { return request->IsDone(); }));
        Answer answer;
        answer.status = request->Status();
        answer.text = request->Text();
        // With exceptions off, text that is not JSON gives a discarded value, and `payload` stays
        // null. An empty text ends the same way.
        const Json json = Json::parse(answer.text, nullptr, false);
        // {"body":{"can":false}} and, with `wrapReplies` off, {"can":false} both give
        // {"can":false} here, so the checks need not know which form was sent.
        if (!json.is_discarded())
            answer.payload = json.is_object() && json.contains("body") ? json["body"] : json;
        // Kept for tests that ask how the request ended, which `Answer` does not tell.
        last = request;
        return answer;
    }

    // The envelope of `reqType` with `token` (none: null) and the canonical `body`, posted to
    // the operation's route.
    Answer Send(const std::string& reqType, const std::optional<std::string>& token,
                const std::string& body) {
        // The operation table decides the route and which keys the envelope has, so a step names
        // just its reqType.
        const PeerEnvelope::Operation* op = PeerEnvelope::Find(reqType);
        EXPECT_NE(op, nullptr) << reqType;
        // The default answer has status 0, so the session's check for 200 then stops the test.
        if (op == nullptr) return {};
        // Joined by hand because the peer reads the envelope exactly: the keys go reqType, token,
        // body, with no spaces. An operation without a body, such as stage_listRandom, ends after
        // the token, and the `body` argument is dropped.
        std::string envelope = "{\"reqType\":\"" + reqType + "\"";
        if (op->hasToken) envelope += ",\"token\":" + (token ? "\"" + *token + "\"" : "null");
        if (op->hasBody) envelope += ",\"body\":" + body;
        return Post(op->path, envelope + "}");
    }

    // The order matters: `client` and `state` are references into `t` and `peer`, so those two
    // must be declared first. Members are destroyed in reverse, so `last` lets go of its request
    // and the engine shuts down before the peer does.
    Peer peer;
    TestEngine t;
    HttpClient& client = t.Get().System<HttpClient>();
    State& state = peer.GetState();
    State::Player ann;
    State::Player bob;
    std::shared_ptr<HttpRequest> last;
};

// Gives 0 for a payload without the key, so a success compares equal to a step's errCode of 0. The
// code must be a JSON number: get<int> throws on a string such as "644".
int ErrCode(const Json& payload) {
    return payload.is_object() && payload.contains("errCode") ? payload["errCode"].get<int>() : 0;
}

// Keeps the order of the reply, so comparing the result checks the sorting as well as the content.
std::vector<int> Sids(const Json& levels) {
    std::vector<int> sids;
    for (const Json& level : levels)
        sids.push_back(level["sid"].get<int>());
    return sids;
}

// One request in a session on the seeded world, in order: who sends it, the body, the errCode
// expected (0: a success) and what it must have changed or answered.
enum class Who { Ann, Bob, Nobody, Stranger };
// `check` runs for refused requests too, so that a step can show that a refusal changed nothing.
struct Step {
    std::string reqType;
    Who who;
    std::string body;
    int errCode;
    // Gets the live state and the unwrapped payload once the reply is in. The state is not const
    // because some checks use operator[] on its maps.
    std::function<void(State&, const Json&)> check;
};

// Plays one session against the seeded world. The steps share state, so they can't be freely
// reordered or removed: ids, balances and refusals, such as 620 for a second publish, follow from
// the steps before. A new step goes after those it needs and must not shift numbers that later
// steps count on.
TEST_F(PeerTest, OperationsActOnTheStateAndAnswerItsErrorCodes) {
    // Only the first mail has an attachment. Collecting T2 therefore answers 616, collecting T1
    // gives three of gift_1 and trying it again 616, while collecting both at once succeeds and
    // leaves the count at 3. The timestamps identify the mails, so they are taken from AddMail and
    // spliced into the bodies.
    const std::string T1 = std::to_string(state.AddMail(BOB, "Hello", "Gifts", {{"gift_1", 3}}));
    const std::string T2 = std::to_string(state.AddMail(BOB, "News", "No gifts"));
    const std::string level1 = R"({"sid":1,"author_id":1001})";
    // Five of gift_2 at 5 coins each cost 25, which Bob's 100 coins cover. The single gift_6 below
    // costs 100, more than the 75 he has left by then.
    const std::string gifts5 =
        R"({"sid":1,"author_id":1001,"gift":{"gift_0":0,"gift_1":0,"gift_2":5,"gift_3":0,)"
        R"("gift_4":0,"gift_5":0,"gift_6":0}})";
    const std::string gift6 =
        R"({"sid":1,"author_id":1001,"gift":{"gift_0":0,"gift_1":0,"gift_2":0,"gift_3":0,)"
        R"("gift_4":0,"gift_5":0,"gift_6":1}})";
    // Names the seven kinds with a count of 0: a well-formed body, but a gift of nothing, which
    // answers 635.
    const std::string noGift =
        R"({"sid":1,"author_id":1001,"gift":{"gift_0":0,"gift_1":0,"gift_2":0,"gift_3":0,)"
        R"("gift_4":0,"gift_5":0,"gift_6":0}})";
    // The account id serves as the password too. Repeating the account with a new device tests a
    // taken id (615); repeating the device with a new account tests a bound device (639).
    const auto reg = [](const std::string& account, const std::string& device) {
        return R"({"account":")" + account + R"(","password":")" + account +
               R"(","nickname":"Q","gender":1,"country":null,"head":"5","channel":3,)"
               R"("language":"English","device_id":")" +
               device + R"("})";
    };
    // For steps where the error code alone tells the outcome, or whose effect a later step shows.
    const auto none = [](State&, const Json&) {};

    // The bodies are built before the first request of the session, so they can hold just what is
    // known by then: the seeded tokens and mail timestamps, and ids such as 3 that the counters
    // are going to give.
    const std::vector<Step> steps = {
        // Logins and accounts.
        {"login_canSkipAntiAddiction", Who::Nobody, "{}", 0,
         [](State&, const Json& p) { EXPECT_EQ(p["can"], false); }},
        {"login_guest", Who::Nobody, R"({"language":"English","token":null,"uid":0})", 0,
         [](State& s, const Json& p) {
             // 1001 and 1002 are taken, so a guest who brings no token becomes 1003.
             EXPECT_EQ(p["uid"], 1003);
             EXPECT_TRUE(s.FindAccount(1003)->isGuest);
             EXPECT_EQ(s.FindAccount(1003)->language, "English");
             // `newGuestProgress` is empty by default, which is answered as "unknown" and not as
             // an empty string.
             EXPECT_EQ(p["progress"], "unknown");
         }},
        {"login_guest", Who::Nobody, R"({"language":"","token":"forged","uid":1002})", 607, none},
        {"login_guest", Who::Nobody,
         R"({"language":"","token":")" + bob.token + R"(","uid":1002})", 0,
         [&](State&, const Json& p) { EXPECT_EQ(p["token"], bob.token); }},
        {"login_user", Who::Nobody, R"({"account":"acc-ann","password":"pw-ann"})", 0,
         [](State& s, const Json& p) {
             EXPECT_EQ(p["uid"], ANN);
             // The token in the reply may differ from `ann.token`, so it is looked up in the state
             // instead of compared.
             EXPECT_EQ(s.tokens.at(p["token"].get<std::string>()), ANN);
         }},
        {"login_user", Who::Nobody, R"({"account":"acc-ann","password":"guess"})", 606, none},
        {"login_register", Who::Nobody, reg("QQ_x", "dev-1"), 0,
         [](State& s, const Json& p) {
             // Registering also binds the device, which the 639 step and the account_bind steps
             // below rely on.
             EXPECT_EQ(s.deviceBindings.at("dev-1"), "QQ_x");
             EXPECT_EQ(s.FindAccountByName("QQ_x")->uid, p["uid"]);
         }},
        {"login_register", Who::Nobody, reg("QQ_x", "dev-2"), 615, none},
        {"login_register", Who::Nobody, reg("WX_y", "dev-1"), 639,
         [](State& s, const Json& p) {
             // Here `error_msg` carries data: the id of the account the device is bound to. The
             // refused registration must leave no account behind.
             EXPECT_EQ(p["error_msg"], "QQ_x");
             EXPECT_EQ(s.FindAccountByName("WX_y"), nullptr);
         }},
        {"login_bind", Who::Nobody,
         R"({"token":")" + bob.token +
             R"(","uid":1002,"account":"GP_GP_b","password":"GP_GP_b","nickname":"Bob",)"
             R"("gender":1,"country":"FR","head":"2","channel":2})",
         0,
         [](State& s, const Json& p) {
             // Binding turns the guest into an account in place. The uid stays 1002, and
             // `bob.token`, issued before, has to keep working for Bob's later steps. The last
             // login_user step signs in with this account id.
             EXPECT_EQ(p["uid"], BOB);
             EXPECT_FALSE(s.FindAccount(BOB)->isGuest);
             EXPECT_EQ(s.FindAccount(BOB)->account, "GP_GP_b");
         }},
        {"login_clientVersion", Who::Nobody, R"({"channel":null})", 0,
         [](State& s, const Json& p) { EXPECT_EQ(p["version"], s.minVersion); }},
        {"login_clientVersion", Who::Stranger, R"({"channel":null})", 401, none},
        {"account_bind", Who::Nobody, R"({"account_id":"QQ_x","device_id":"dev-1"})", 0, none},
        {"account_bind", Who::Nobody, R"({"account_id":"WX_z","device_id":"dev-1"})", 601,
         [](State& s, const Json&) { EXPECT_EQ(s.deviceBindings.at("dev-1"), "QQ_x"); }},
        {"account_processDownload", Who::Nobody, R"({"account_id":"QQ_x"})", 603, none},
        {"account_processUpload", Who::Nobody,
         R"({"account_id":"QQ_x","game_process":"{\"mainCurLevel\":\"12\"}"})", 0, none},
        {"account_processDownload", Who::Nobody, R"({"account_id":"QQ_x"})", 0,
         [](State&, const Json& p) { EXPECT_EQ(p["game_process"], R"({"mainCurLevel":"12"})"); }},
        {"account_notice", Who::Nobody, R"({"client_channel":"googleplay"})", 0,
         [](State&, const Json& p) {
             EXPECT_EQ(p["notice"]["en"], "Notice");
             EXPECT_EQ(p["notice"]["cn"], "公告");
         }},

        // Own levels and uploads.
        {"mystage_create", Who::Ann, R"({"name":"Cave","cover":"c","note":null,"data":"d"})", 0,
         [](State& s, const Json& p) {
             // SetUp made levels 1 and 2, so the first one created in the session is 3.
             EXPECT_EQ(p["sid"], 3);
             EXPECT_FALSE(s.FindLevel(3)->published);
             // A null note is stored as no note at all, which is not the same as an empty one.
             EXPECT_FALSE(s.FindLevel(3)->note.has_value());
         }},
        {"mystage_create", Who::Ann, R"({"name":"","cover":"c","note":"n","data":"d"})", 637,
         none},
        {"mystage_save", Who::Bob, R"({"sid":3,"name":"Mine","cover":"c","note":"n","data":"d"})",
         608, none},
        {"mystage_save", Who::Ann,
         R"({"sid":3,"name":"Cave 2","cover":"c2","note":"n","data":"d2"})", 0,
         [](State& s, const Json& p) {
             EXPECT_EQ(p["sid"], 3);
             // Bob's attempt to save the level as "Mine" was refused with 608 just before, so the
             // name has to be Ann's.
             EXPECT_EQ(s.FindLevel(3)->name, "Cave 2");
             EXPECT_EQ(s.FindLevel(3)->data, "d2");
         }},
        {"mystage_save", Who::Ann, R"({"sid":99,"name":"X","cover":"c","note":"n","data":"d"})",
         604, none},
        {"mystage_publish", Who::Ann, R"({"sid":3,"time_cost":4567})", 0,
         [](State& s, const Json&) {
             EXPECT_TRUE(s.FindLevel(3)->published);
             // Publishing also stores the author's own time, here 4567 ms, among the level's best
             // times.
             EXPECT_EQ(s.FindLevel(3)->bestTimes.at(ANN), 4567);
         }},
        {"mystage_publish", Who::Ann, R"({"sid":3,"time_cost":4567})", 620, none},
        {"mystage_list", Who::Ann, "{}", 0,
         [](State&, const Json& p) {
             // The extra parentheses keep the comma inside the braces from splitting the macro's
             // arguments.
             EXPECT_EQ(Sids(p["published"]), (std::vector<int>{1, 3}));
             EXPECT_EQ(Sids(p["draft"]), (std::vector<int>{2}));
             EXPECT_TRUE(p["draft"][0].contains("time_update"));
             // Level 2 was seeded without a note, so its entry lacks the key; level 3 has the "n"
             // from its save.
             EXPECT_FALSE(p["draft"][0].contains("note"));
             EXPECT_EQ(p["published"][1]["note"], "n");
         }},
        {"mystage_recall", Who::Ann, R"({"sid":3})", 0,
         [](State& s, const Json&) { EXPECT_FALSE(s.FindLevel(3)->published); }},
        {"mystage_recall", Who::Ann, R"({"sid":3})", 617, none},
        {"mystage_delete", Who::Ann, R"({"sid":2})", 0,
         [](State& s, const Json&) { EXPECT_EQ(s.FindLevel(2), nullptr); }},
        {"mystage_delete", Who::Ann, R"({"sid":2})", 604, none},
        {"mystage_publish", Who::Ann, R"({"sid":3,"time_cost":4000})", 0, none},
        {"common_uploadTxt", Who::Ann, R"({"txt_str":"{\"map\":1}"})", 0,
         [&](State& s, const Json& p) {
             // Texts and images draw on one file counter, so this text gets 1 and the image after
             // it gets 2.
             EXPECT_EQ(p["url"], peer.FileUrl("txt-1"));
             // The text arrives as an escaped JSON string and is stored unescaped.
             EXPECT_EQ(s.files.at("txt-1"), R"({"map":1})");
         }},
        {"common_uploadImg", Who::Ann, R"({"base64_str":"aGk="})", 0,
         [&](State& s, const Json& p) {
             EXPECT_EQ(p["url"], peer.FileUrl("img-2"));
             // The image is stored decoded: "aGk=" is base64 for the two bytes "hi".
             EXPECT_EQ(s.files.at("img-2"), "hi");
         }},
        {"common_uploadImg", Who::Ann, R"({"base64_str":"not base64!"})", 640, none},

        // Lists, detail and plays (levels 1 and 3 are published).
        {"stage_listAll", Who::Bob, R"({"order":"time_publish","start":0,"end":100})", 0,
         [](State&, const Json& p) {
             // With two levels published, a range of 0 to 100 is accepted although it reaches past
             // the end, while the next step's range starts at 96, beyond the last level, and
             // answers 644.
             EXPECT_EQ(p["order"], "time_publish");
             // Level 3 was recalled and published again, later than level 1, so it comes first by
             // publish time. The author's own list above gives 1 before 3.
             EXPECT_EQ(Sids(p["stages"]), (std::vector<int>{3, 1}));
             EXPECT_EQ(p["stages"][1]["author_name"], "Ann");
             EXPECT_EQ(p["stages"][1]["rewards_total"], 0);
         }},
        {"stage_listAll", Who::Bob, R"({"order":"played","start":96,"end":196})", 644, none},
        {"stage_listAll", Who::Bob, R"({"order":"sideways","start":0,"end":100})", 640, none},
        {"stage_recommend", Who::Bob, "{}", 0,
         [](State&, const Json& p) {
             // Both published levels go to the big list, which leaves none for the small one.
             EXPECT_EQ(p["big"].size(), 2u);
             EXPECT_TRUE(p["small"].empty());
         }},
        {"stage_listRandom", Who::Bob, "", 0,
         [](State&, const Json& p) { EXPECT_EQ(p["stages"].size(), 2u); }},
        {"stage_detail", Who::Bob, R"({"sid":1})", 0,
         [](State&, const Json& p) {
             EXPECT_EQ(p["name"], "Hill");
             EXPECT_EQ(p["is_support"], false);
             // Bob has not finished the level yet, so his time is 0 until the stage_finish step
             // below.
             EXPECT_EQ(p["time_cost"], 0);
             EXPECT_TRUE(p["reward_list"].empty());
             // A level without tags leaves the key out. Asking for its tags directly, as a step
             // below does, answers 645.
             EXPECT_FALSE(p.contains("stage_tags"));
         }},
        {"stage_detail", Who::Bob, R"({"sid":2})", 604, none},
        {"stage_start", Who::Bob, level1, 0,
         [](State& s, const Json&) {
             // Starting a level counts one play and puts it in the player's history. The next step
             // names the wrong author for the same level and is refused with 640.
             EXPECT_EQ(s.FindLevel(1)->played, 1);
             EXPECT_EQ(s.FindAccount(BOB)->history, std::vector<int>{1});
         }},
        {"stage_start", Who::Bob, R"({"sid":1,"author_id":1002})", 640, none},
        {"stage_finish", Who::Bob, R"({"sid":1,"author_id":1001,"time_cost":12345})", 0,
         [](State&, const Json& p) {
             EXPECT_EQ(p["time_cost"], 12345);
             EXPECT_EQ(p["finish_stage"], 1);
         }},
        {"stage_listRecords", Who::Bob, R"({"sid":1})", 0,
         [](State&, const Json& p) {
             // AddLevel stores no time for the author, so Bob's run is the sole record.
             ASSERT_EQ(p["records"].size(), 1u);
             EXPECT_EQ(p["records"][0]["uid"], BOB);
             EXPECT_EQ(p["records"][0]["time"], 12345);
         }},
        {"stage_history", Who::Bob, "{}", 0,
         [](State&, const Json& p) { EXPECT_EQ(Sids(p["stages"]), std::vector<int>{1}); }},

        // Actions on level 1: a second like is 629, and so on.
        {"stage_actionSupport", Who::Bob, level1, 0,
         [](State& s, const Json&) { EXPECT_EQ(s.FindLevel(1)->supporters, std::set<int>{BOB}); }},
        {"stage_actionSupport", Who::Bob, level1, 629, none},
        {"stage_actionUnsupport", Who::Bob, level1, 0,
         [](State& s, const Json&) { EXPECT_TRUE(s.FindLevel(1)->supporters.empty()); }},
        {"stage_actionUnsupport", Who::Bob, level1, 630, none},
        {"stage_actionSupport", Who::Bob, level1, 0, none},
        {"stage_actionCollect", Who::Bob, level1, 0, none},
        {"stage_actionCollect", Who::Bob, level1, 627, none},
        {"stage_collection", Who::Bob, "{}", 0,
         [](State&, const Json& p) { EXPECT_EQ(Sids(p["stages"]), std::vector<int>{1}); }},
        {"stage_actionUncollect", Who::Bob, level1, 0,
         [](State& s, const Json&) { EXPECT_TRUE(s.FindAccount(BOB)->collected.empty()); }},
        {"stage_actionUncollect", Who::Bob, level1, 628, none},
        {"stage_actionComplain", Who::Bob, level1, 0, none},
        {"stage_actionComplain", Who::Bob, level1, 631, none},
        {"stage_actionReward", Who::Bob, gifts5, 0,
         [](State& s, const Json&) {
             EXPECT_EQ(s.FindAccount(BOB)->gold, 75);  // five gifts of 5 coins
             // The author is credited with the worth of the gifts in gift coins: 100 + 25.
             EXPECT_EQ(s.FindAccount(ANN)->sGold, 125);
             // This total counts gifts and not coins: 5 here, and 6 after the free one.
             EXPECT_EQ(s.FindLevel(1)->rewardsTotal, 5);
         }},
        {"stage_actionReward", Who::Bob, gift6, 609,
         [](State& s, const Json&) { EXPECT_EQ(s.FindAccount(BOB)->gold, 75); }},
        {"stage_actionReward", Who::Bob, noGift, 635, none},
        {"stage_actionRewardFree", Who::Bob, level1, 0,
         [](State& s, const Json&) { EXPECT_EQ(s.FindLevel(1)->rewardsTotal, 6); }},
        {"stage_actionRewardFree", Who::Bob, level1, 632, none},
        {"stage_getTag", Who::Bob, R"({"sid":1})", 645, none},
        {"stage_setTag", Who::Bob, R"({"sid":1,"tags":{"main":"puzzle","sub":["laser","box"]}})",
         0,
         [](State&, const Json& p) {
             // The two strings in braces make a JSON array, compared in order.
             EXPECT_EQ(p["tags"]["sub"], (Json{"laser", "box"}));
         }},
        {"stage_setTag", Who::Bob, R"({"sid":1,"tags":{"main":"weird","sub":[]}})", 634, none},
        {"stage_getTag", Who::Bob, R"({"sid":1})", 0,
         [](State&, const Json& p) { EXPECT_EQ(p["tags"]["main"], "puzzle"); }},

        // Comments on level 1.
        {"stage_addComment", Who::Bob,
         R"({"sid":1,"author_id":1001,"head":"2","name":"Bob","content":"nice","at_cid":0})", 0,
         [](State&, const Json& p) {
             // An ASSERT, because the next lines index the array, and reading a const Json array
             // past its end is undefined behaviour.
             ASSERT_EQ(p["comments"].size(), 1u);
             EXPECT_EQ(p["comments"][0]["cid"], 1);
             EXPECT_EQ(p["comments"][0]["content"], "nice");
         }},
        {"stage_addComment", Who::Bob,
         R"({"sid":1,"author_id":1001,"head":"2","name":"Bob","content":"","at_cid":0})", 633,
         none},
        // The writer is the token's account, whatever name and head the body claims.
        {"stage_addComment", Who::Ann,
         R"({"sid":1,"author_id":1001,"head":"9","name":"Mallory","content":"thanks",)"
         R"("at_cid":1})",
         0,
         [](State& s, const Json& p) {
             ASSERT_EQ(p["comments"].size(), 2u);
             EXPECT_EQ(p["comments"][1]["uid"], ANN);  // the newest last
             EXPECT_EQ(p["comments"][1]["name"], "Ann");
             // Ann's stored head is still the default "1", so the "9" from the body must not show
             // up.
             EXPECT_EQ(p["comments"][1]["head"], s.FindAccount(ANN)->head);
         }},
        {"stage_supportComment", Who::Ann, R"({"sid":1,"cid":1})", 0, none},
        {"stage_supportComment", Who::Ann, R"({"sid":1,"cid":1})", 624, none},
        {"stage_unsupportComment", Who::Ann, R"({"sid":1,"cid":1})", 0, none},
        {"stage_unsupportComment", Who::Ann, R"({"sid":1,"cid":1})", 625, none},
        {"stage_supportComment", Who::Ann, R"({"sid":1,"cid":1})", 0, none},
        {"stage_complainComment", Who::Ann, R"({"sid":1,"cid":1})", 0, none},
        {"stage_complainComment", Who::Ann, R"({"sid":1,"cid":1})", 626, none},
        {"stage_listComment", Who::Bob, R"({"sid":1})", 0,
         [](State&, const Json& p) {
             ASSERT_EQ(p["comments"].size(), 2u);
             // Ann liked, unliked and again liked comment 1, which leaves one like. `is_support`
             // is about the player who asks, and Bob has not liked it.
             EXPECT_EQ(p["comments"][0]["support"], 1);
             EXPECT_EQ(p["comments"][0]["is_support"], false);
         }},
        {"stage_deleteComment", Who::Bob, R"({"sid":1,"cid":2,"author_id":1001})", 623, none},
        {"stage_deleteComment", Who::Ann, R"({"sid":1,"cid":2,"author_id":1001})", 0,
         [](State&, const Json& p) { EXPECT_EQ(p["comments"].size(), 1u); }},
        {"stage_deleteComment", Who::Ann, R"({"sid":1,"cid":2,"author_id":1001})", 622, none},

        // Profiles and following.
        {"common_modifyUser", Who::Bob,
         R"({"nickname":"xBadWordx","gender":1,"country":"FR","head":"3"})", 602,
         [](State& s, const Json&) { EXPECT_EQ(s.FindAccount(BOB)->nickname, "Bob"); }},
        {"common_modifyUser", Who::Bob,
         R"({"nickname":"Bobby","gender":1,"country":"FR","head":"3"})", 0,
         [](State& s, const Json& p) {
             // The step before was refused because "badword" is found inside "xBadWordx", whatever
             // the case of the letters. Bob kept his old name until this step.
             EXPECT_EQ(p["nickname"], "Bobby");
             EXPECT_EQ(s.FindAccount(BOB)->head, "3");
         }},
        {"common_getPlayerInfo", Who::Bob, R"({"uid":1001})", 0,
         [](State&, const Json& p) {
             EXPECT_EQ(p["nickname"], "Ann");
             // Bob follows nobody at this point; the followPlayer step below changes that.
             EXPECT_EQ(p["is_follow"], false);
             // Ann's published levels in the order of their ids, unlike stage_followed below,
             // which gives 3 before 1.
             EXPECT_EQ(Sids(p["stages"]), (std::vector<int>{1, 3}));
         }},
        {"common_getPlayerInfo", Who::Bob, R"({"uid":4242})", 605, none},
        {"common_followPlayer", Who::Bob, R"({"uid":1001})", 0,
         [](State&, const Json& p) {
             // One number for each side: how many players Bob follows, and how many fans Ann has.
             EXPECT_EQ(p["followed_count"], 1);
             EXPECT_EQ(p["followed_user_fans"], 1);
         }},
        {"common_followPlayer", Who::Bob, R"({"uid":1001})", 619, none},
        {"common_followPlayer", Who::Bob, R"({"uid":1002})", 618, none},
        {"stage_followed", Who::Bob, "{}", 0,
         [](State&, const Json& p) { EXPECT_EQ(Sids(p["stages"]), (std::vector<int>{3, 1})); }},
        {"common_followPlayer", Who::Ann, R"({"uid":1002})", 0, none},
        {"common_followedAndFriendsList", Who::Bob, "{}", 0,
         [](State&, const Json& p) {
             // Ann followed Bob back in the step before, so she appears in both lists, the players
             // he follows and the mutual ones.
             EXPECT_EQ(p["followed"].size(), 1u);
             ASSERT_EQ(p["followedEach"].size(), 1u);
             EXPECT_EQ(p["followedEach"][0]["uid"], ANN);
         }},
        {"common_friendUpdates", Who::Bob, "{}", 0,
         [](State&, const Json& p) {
             // The updates are Ann's two publications, the newest first. Level 3 appears under its
             // saved name and not as the "Cave" it was created with.
             ASSERT_EQ(p["followed"].size(), 2u);
             EXPECT_EQ(p["followed"][0]["type"], "publish_stage");
             EXPECT_EQ(p["followed"][0]["content"]["where"], "Cave 2");
         }},
        {"common_unfollowPlayer", Who::Ann, R"({"uid":1002})", 0, none},
        {"common_unfollowPlayer", Who::Ann, R"({"uid":1002})", 621, none},
        {"common_upLoadFBFriendsList", Who::Bob, R"({"friends_list":["FB_GP_1"]})", 0,
         [](State& s, const Json&) {
             EXPECT_EQ(s.FindAccount(BOB)->fbFriends, std::vector<std::string>{"FB_GP_1"});
         }},
        {"common_finishedSidList", Who::Bob, "{}", 0,
         [](State&, const Json& p) { EXPECT_EQ(p["sid_list"], Json{1}); }},
        {"common_getMyInfo", Who::Bob, "{}", 0,
         [](State&, const Json& p) {
             // Bob has not bought from the shop yet, so this is 100 coins minus 25 for gifts.
             EXPECT_EQ(p["gold"], 75);
             // A gift kind that Bob never owned is listed with 0, not left out.
             EXPECT_EQ(p["assets"]["gift_6"], 0);
             EXPECT_EQ(p["played_stage"], 1);
             EXPECT_EQ(p["followed_count"], 1);
         }},

        // Notices and mail.
        {"common_notifies", Who::Ann, "{}", 0,
         [](State&, const Json& p) {
             // One notice stands for the five paid gifts and one for the free gift.
             EXPECT_EQ(p["gift"].size(), 2u);
             // 25 for the paid gifts and 1 for the free one.
             EXPECT_EQ(p["gift"][0]["s_gold"], 26);
             // Bob's comment gives one notice, and Ann's own comment on her level gives her none.
             // Bob liked the level twice with an unlike between; the unlike takes no notice back,
             // so there are two below.
             EXPECT_EQ(p["reply_stage"].size(), 1u);
             EXPECT_EQ(p["support_stage"].size(), 2u);
             EXPECT_TRUE(p["reply_comment"].empty());
         }},
        {"common_notifies", Who::Bob, "{}", 0,
         [](State&, const Json& p) {
             ASSERT_EQ(p["reply_comment"].size(), 1u);
             // Comment 2 was deleted earlier, yet the notice about it remains. In the same way
             // Ann's two likes of comment 1 count as two, in spite of the unlike between them.
             EXPECT_EQ(p["reply_comment"][0]["cid"], 2);
             EXPECT_EQ(p["support_comment"].size(), 2u);
         }},
        {"common_gotNotifies", Who::Ann, R"({"type":"gift","sid":1,"author_id":1001})", 0,
         [](State& s, const Json&) {
             // Confirming a type clears its notices together, so neither the paid nor the free
             // gift may be left.
             for (const State::Notice& n : s.notices[ANN])
                 EXPECT_NE(n.type, "gift");
         }},
        {"common_gotNotifies", Who::Ann, R"({"type":"nonsense","sid":1,"author_id":1001})", 640,
         none},
        {"common_getNotice", Who::Bob, "{}", 0,
         [](State&, const Json& p) { EXPECT_EQ(p, Json::object()); }},
        {"common_mails", Who::Bob, R"({"channel":"googleplay"})", 0,
         [](State&, const Json& p) {
             // The mails come oldest first, and the one without an attachment has no `attach` key
             // at all.
             ASSERT_EQ(p["mails"].size(), 2u);
             EXPECT_EQ(p["mails"][0]["attach"]["gift_1"], 3);
             EXPECT_FALSE(p["mails"][1].contains("attach"));
         }},
        {"common_mailRead", Who::Bob, R"({"ts_create":)" + T1 + "}", 0,
         [](State& s, const Json&) { EXPECT_TRUE(s.mails[BOB][0].isRead); }},
        {"common_mailRead", Who::Bob, R"({"ts_create":1})", 614, none},
        {"common_mailStar", Who::Bob, R"({"ts_create":)" + T1 + R"(,"is_star":true})", 0,
         [](State& s, const Json&) { EXPECT_TRUE(s.mails[BOB][0].isStar); }},
        {"common_mailGetAttach", Who::Bob, R"({"ts_create":)" + T2 + "}", 616, none},
        {"common_mailGetAttach", Who::Bob, R"({"ts_create":)" + T1 + "}", 0,
         [](State& s, const Json&) { EXPECT_EQ(s.FindAccount(BOB)->assets["gift_1"], 3); }},
        {"common_mailGetAttach", Who::Bob, R"({"ts_create":)" + T1 + "}", 616, none},
        {"common_mailGetAll", Who::Bob, R"({"ts_create_list":[)" + T1 + "," + T2 + "]}", 0,
         [](State& s, const Json&) { EXPECT_EQ(s.FindAccount(BOB)->assets["gift_1"], 3); }},
        {"common_mailGetAll", Who::Bob, R"({"ts_create_list":[7]})", 614, none},

        // The shop and the boards.
        {"common_getMallList", Who::Bob, "{}", 0,
         [](State&, const Json& p) {
             EXPECT_EQ(p["gift_id"].size(), 7u);
             // Index 2 is gift_2, at the same price of 5 that made five of them cost 25 above.
             EXPECT_EQ(p["gift_price"][2], 5);
             EXPECT_EQ(p["item"]["checkpoint_2"]["items"]["checkpoint"], 10);
         }},
        {"common_buyAvatar", Who::Bob, R"({"id":"avatar_1"})", 0,
         [](State& s, const Json&) { EXPECT_EQ(s.FindAccount(BOB)->gold, 25); }},
        {"common_buyAvatar", Who::Bob, R"({"id":"avatar_1"})", 611, none},
        {"common_buyAvatar", Who::Bob, R"({"id":"avatar_2"})", 609, none},
        {"common_buyAvatar", Who::Bob, R"({"id":"avatar_9"})", 610, none},
        {"common_buyTheme", Who::Bob, R"({"id":"theme_1","is_sGold":false})", 609, none},
        {"common_buyTheme", Who::Ann, R"({"id":"theme_1","is_sGold":true})", 0,
         [](State& s, const Json& p) {
             EXPECT_EQ(p["is_sGold"], true);
             // Ann had 125 gift coins after the paid gifts and 126 after the free one; the theme
             // costs 50 of them. Bob was refused the same theme just before, since its price in
             // coins is 100 and the avatar had left him 25.
             EXPECT_EQ(s.FindAccount(ANN)->sGold, 76);
         }},
        {"common_buyTheme", Who::Ann, R"({"id":"theme_1","is_sGold":true})", 612, none},
        {"common_buyItem", Who::Bob, R"({"id":"checkpoint_1"})", 0,
         [](State&, const Json& p) {
             // 25 coins minus the 10 for the package. The prop it brings is used up by the first
             // useItem step, so the second one answers 613.
             EXPECT_EQ(p["gold"], 15);
             EXPECT_EQ(p["item"]["checkpoint"], 1);
         }},
        {"common_buyItem", Who::Bob, R"({"id":"nothing"})", 610, none},
        {"common_useItem", Who::Bob, R"({"item":"checkpoint","count":1})", 0,
         [](State& s, const Json&) { EXPECT_EQ(s.FindAccount(BOB)->assets["checkpoint"], 0); }},
        {"common_useItem", Who::Bob, R"({"item":"checkpoint","count":1})", 613, none},
        {"common_useItem", Who::Bob, R"({"item":"gold","count":1})", 640, none},
        {"common_getRankScore", Who::Bob, "{}", 0,
         [](State&, const Json& p) { EXPECT_EQ(p["rank"][0]["key"]["uid"], ANN); }},
        {"common_getRankRich", Who::Bob, "{}", 0,
         [](State&, const Json& p) {
             EXPECT_EQ(p["rank"][0]["key"]["uid"], BOB);
             // What Bob paid for gifts counts, five times 5. The 50 for the avatar and the 10 for
             // the package do not.
             EXPECT_EQ(p["rank"][0]["rich"], 25);
         }},
        {"common_timeNow", Who::Bob, "{}", 0,
         [](State& s, const Json& p) { EXPECT_EQ(p["time"], s.TimeText()); }},
        {"common_setUserProgress", Who::Bob, R"({"progress":"{}"})", 0, none},
        {"login_user", Who::Nobody, R"({"account":"GP_GP_b","password":"GP_GP_b"})", 0,
         [](State&, const Json& p) { EXPECT_EQ(p["progress"], "{}"); }},

        // Without a known token nothing acts.
        {"stage_actionSupport", Who::Stranger, level1, 401, none},
        {"stage_actionSupport", Who::Nobody, level1, 401, none},
    };

    // Gathers the reqTypes sent, to be held against the operation table once the session is over.
    std::set<std::string> covered;
    for (const Step& step : steps) {
        // The steps share the assertions below, so a failure has to name the step it belongs to.
        SCOPED_TRACE(step.reqType + " " + step.body);
        // Who::Nobody leaves this empty, which Send writes as null, or omits where the operation
        // takes no token.
        std::optional<std::string> token;
        if (step.who == Who::Ann) token = ann.token;
        if (step.who == Who::Bob) token = bob.token;
        // Looks like an issued token but is not in the state's map, so the envelope is well formed
        // and the refusal is 401.
        if (step.who == Who::Stranger) token = "peer-token-forged";
        const Answer answer = Send(step.reqType, token, step.body);
        // Refusals such as 401 or 609 also travel with HTTP status 200 and an errCode in the
        // payload. With another status the test stops, because the checks index the payload and
        // later steps need this one's effect.
        ASSERT_EQ(answer.status, 200) << answer.text;
        EXPECT_EQ(ErrCode(answer.payload), step.errCode) << answer.text;
        // Has to run before the next request: later steps change the state, and each request moves
        // the server's clock on, which the common_timeNow check would notice.
        step.check(state, answer.payload);
        covered.insert(step.reqType);
    }
    // An operation in the table without a step fails here, so a new one needs a step above and a
    // higher count below.
    for (const PeerEnvelope::Operation& op : PeerEnvelope::Operations())
        EXPECT_EQ(covered.count(op.reqType), 1u) << op.reqType << " is not exercised";
    EXPECT_EQ(PeerEnvelope::Operations().size(), 69u);
}

// A request as raw text and the HTTP status it must get; the body need not be a valid envelope or
// even JSON.
struct EnvelopeCase {
    std::string path;
    std::string body;
    long status;
};

// Posts its bodies directly, since Send takes the route and the keys from the operation table and
// so could not produce most of these mistakes.
TEST_F(PeerTest, TheEnvelopeIsReadExactly) {
    const std::string skip = R"({"reqType":"login_canSkipAntiAddiction","body":{}})";
    // Splices `channel` in as raw JSON, so the caller brings the quotes: version("7") sends a
    // number, version("null") a null.
    const auto version = [](const std::string& channel) {
        return R"({"reqType":"login_clientVersion","token":null,"body":{"channel":)" + channel +
               "}}";
    };
    // Stops inside the token's string; the cases that use it add the closing quote and the body.
    const std::string detail = R"({"reqType":"stage_detail","token":")" + bob.token;
    const std::vector<EnvelopeCase> cases = {
        {"/prod/login", skip, 200},
        {"/prod/login", R"({"reqType": "login_canSkipAntiAddiction","body":{}})", 400},
        {"/prod/login", R"({"body":{},"reqType":"login_canSkipAntiAddiction"})", 400},
        {"/prod/login", R"({"reqType":"login_canSkipAntiAddiction","token":null,"body":{}})", 400},
        {"/prod/login", R"({"reqType":"login_canSkipAntiAddiction"})", 400},
        {"/prod/login", R"({"reqType":"login_clientVersion","body":{"channel":null}})", 400},
        {"/prod/login", version("null"), 200},
        {"/prod/login", version(R"("\u00E9\n\t\"\\ /")"), 200},
        {"/prod/login", version("\"\xC3\xA9\""), 400},  // é raw
        {"/prod/login", version(R"("\u00e9")"), 400},
        {"/prod/login", version(R"("\/")"), 400},
        {"/prod/login", version(R"("\u000A")"), 400},
        {"/prod/login", version(R"("\u007F\u0001")"), 200},
        {"/prod/login", version("\"\x7F\""), 400},
        {"/prod/login", version(R"("\uD83D\uDE00")"), 200},
        {"/prod/login", version(R"("\ud83d\ude00")"), 400},
        {"/prod/login", version("1.0"), 400},
        {"/prod/login", version("7"), 400},
        {"/prod/stage", R"({"reqType":"stage_listRandom","token":")" + bob.token + "\"}", 200},
        {"/prod/stage",
         R"({"reqType":"stage_listRandom","token":")" + bob.token + R"(","body":{}})", 400},
        {"/prod/stage", detail + R"(","body":{"sid":1}})", 200},
        {"/prod/stage", detail + R"(","body":{"sid":"1"}})", 400},
        {"/prod/stage", detail + R"(","body":{"sid":1,"extra":0}})", 400},
        {"/prod/stage", detail + R"(","body":{"sid":4294967296}})", 400},
        {"/prod/stage", skip, 400},
        {"/prod/account", R"({"reqType":"account_notice","body":{"client_channel":null}})", 400},
        {"/notice/prod/account", R"({"reqType":"account_notice","body":{"client_channel":null}})",
         200},
        {"/prod/other", skip, 404},
        {"/prod/login", "hello", 400},
        {"/prod/login", "", 400},
    };
    for (const EnvelopeCase& c : cases) {
        SCOPED_TRACE(c.path + " " + c.body);
        const Answer answer = Post(c.path, c.body);
        EXPECT_EQ(answer.status, c.status) << answer.text;
        // The 404 case is held to its status alone.
        if (c.status == 400) {
            EXPECT_EQ(answer.payload["errorType"], "BadRequest") << answer.text;
        }
    }
    const std::vector<Peer::Received> journal = peer.Journal();
    // Refused requests are journaled too, one entry for each post. This is an ASSERT because
    // front() and back() need an entry to exist.
    ASSERT_EQ(journal.size(), cases.size());
    EXPECT_EQ(journal.front().reqType, "login_canSkipAntiAddiction");
    // The last case sends an empty body, from which no reqType can be read; its path is still
    // noted.
    EXPECT_EQ(journal.back().reqType, "");
    EXPECT_EQ(journal.back().path, "/prod/login");
    // Twelve sends come from `version` and one is the case that lacks the token. Refused sends
    // count as well.
    EXPECT_EQ(peer.SendsOf("login_clientVersion"), 13);
}

// Attempts are numbered from 1 for each key, and Post waits for the end of its request, so the
// first four posts meet the four faults in order. The fifth has none and is answered normally.
TEST_F(PeerTest, FaultsAreScriptedPerAttempt) {
    const std::string skip = R"({"reqType":"login_canSkipAntiAddiction","body":{}})";
    peer.Script("login_canSkipAntiAddiction", 1, {Fault::Kind::Drop, 200, "", {}});
    peer.Script("login_canSkipAntiAddiction", 2,
                {Fault::Kind::Reply, 200, R"({"errCode":"644"})", {}});
    peer.Script("login_canSkipAntiAddiction", 3,
                {Fault::Kind::Delay, 200, "", std::chrono::milliseconds(50)});
    peer.Script("login_canSkipAntiAddiction", 4,
                {Fault::Kind::Stall, 200, "", std::chrono::milliseconds(100)});

    Post("/prod/login", skip);
    // The peer took the connection and closed it without a reply, so the request ends in an error
    // but still reports that it was connected, unlike a failure to connect.
    EXPECT_EQ(last->State(), HttpState::Error);
    EXPECT_TRUE(last->WasConnected());
    // A scripted reply goes out as written, with no "body" around it and here with the code as a
    // string. The raw text is compared, since ErrCode could not read that code.
    EXPECT_EQ(Post("/prod/login", skip).text, R"({"errCode":"644"})");
    // Taken before the post, so that the measured time includes the delay. The reply itself is the
    // normal one, and the time has just a lower bound because a busy machine may add to it.
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Post("/prod/login", skip).text, R"({"body":{"can":false}})");
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(50));
    // A stall bounded by its delay closes the connection before the client gives up.
    Post("/prod/login", skip);
    EXPECT_EQ(last->State(), HttpState::Error);
    // The request before is done and no other is under way, so the peer's threads are not using
    // the state while it changes.
    state.wrapReplies = false;
    EXPECT_EQ(Post("/prod/login", skip).text, R"({"can":false})");
    // The dropped and the stalled attempt count as sends too.
    EXPECT_EQ(peer.SendsOf("login_canSkipAntiAddiction"), 5);

    // A GET is scripted by its path.
    peer.PutFile("map", "{}");
    peer.Script("/files/map", 1, {Fault::Kind::Reply, 503, "busy", {}});
    HttpOptions options;
    options.timeoutSeconds = 2.0;
    // Both requests are started before the frames run, so either may reach the peer first and take
    // the scripted 503.
    auto busy = client.Get(peer.FileUrl("map"), options);
    auto served = client.Get(peer.FileUrl("map"), options);
    ASSERT_TRUE(t.RunFramesUntil([&] { return busy->IsDone() && served->IsDone(); }));
    // Which of the two got the 503 is not fixed, so the sum is compared: it is 703 either way.
    EXPECT_EQ(busy->Status() + served->Status(), 503 + 200);
    EXPECT_EQ(peer.SendsOf("/files/map"), 2);
}

// Destroys a peer in the middle of a request and checks that neither the destructor nor the client
// is left waiting.
TEST_F(PeerTest, StopsAtOnceWithARequestHeld) {
    // A second peer on the heap, so that the test can destroy it midway; the fixture's own lives
    // as long as the fixture.
    auto held = std::make_unique<Peer>();
    // SetUp gave the client the CA file of the fixture's peer; a request to this one needs its
    // own.
    client.SetExtraCaFile(held->CaFile());
    // Held for a minute: stopping must not wait for it (a bound far below the hold, so that a
    // loaded machine does not decide the outcome).
    held->Script("login_canSkipAntiAddiction", 1, {Fault::Kind::Stall, 200, "", Peer::MAX_STALL});
    auto request = client.Post(held->BaseUrl() + "login",
                               R"({"reqType":"login_canSkipAntiAddiction","body":{}})");
    // Waits until the peer has counted the request. Otherwise reset() could run before the request
    // arrives, and nothing would be held.
    ASSERT_TRUE(t.RunFramesUntil([&] { return held->SendsOf("login_canSkipAntiAddiction") == 1; }));
    const auto start = std::chrono::steady_clock::now();
    held.reset();
    // MAX_HOLD belongs to the class and not to the object, so it can be read after the peer is
    // gone.
    EXPECT_LT(std::chrono::steady_clock::now() - start, Peer::MAX_HOLD);
    // `held` is null by now, so this lambda must not use it as the one above does. Frames have to
    // run for the client to notice that the connection has closed.
    ASSERT_TRUE(t.RunFramesUntil([&] { return request->IsDone(); }, 2.0));
    EXPECT_EQ(request->State(), HttpState::Error);
}

}  // namespace
