// What twofold_peer_run makes of its command line, and the peer it scripts for a run: the
// launch and every send of a login answered, with or without a level, a stalled notice, the
// community world of a fixture and the faults given.
#include "tests/peer/PeerRunSetup.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/net/HttpClient.h"
#include "game/online/NetworkController.h"
#include "tests/peer/PeerEnvelope.h"
#include "tests/peer/PeerFixture.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::HttpState;
using twofold::test::Peer;
using twofold::test::PeerEnvelope;
using twofold::test::PeerFixture;
using twofold::test::PeerRunSetup;
using twofold::test::TestEngine;
using Json = nlohmann::json;
using Options = PeerRunSetup::Options;

// Rows run through Parse one by one. An id without a level passes, but a level without an id does
// not; a level given empty counts as none and needs no id. "--detail" is refused when no level
// comes with it, and a line without "--" and a program is refused even if its options are good. In
// refused rows the last three columns are fillers that are not compared.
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
        // The joined arguments label a failure, since the rows have no names of their own.
        SCOPED_TRACE(joined);
        std::string error;
        const std::optional<Options> o = PeerRunSetup::Parse(c.args, error);
        // This has to be an ASSERT: a row that should parse but did not would otherwise slip
        // through the branch below as an expected refusal.
        ASSERT_EQ(o.has_value(), c.ok) << error;
        if (!o) {
            // A refusal must come with a message for the caller to print, so an empty error counts
            // as a failure too.
            EXPECT_FALSE(error.empty());
            continue;
        }
        EXPECT_EQ(o->levelFile, c.level);
        EXPECT_EQ(o->sid, c.sid);
        EXPECT_EQ(o->isNoticeStalled, c.isNoticeStalled);
        // The "--" itself is not part of the program, and what follows it is not read as an
        // option: "--headless" in the first row does not make the line bad.
        EXPECT_EQ(o->program.front(), "game");
    }
}

// Reads single faults field by field, then refused lines, then a line with several options. For a
// reply, the number picks both the HTTP status and the body's code: 500 gives status 500 and
// errCode 500, while 644 is not below 600, so it travels with status 200 and only the body says
// 644. The other kinds leave status 200 and an empty body, and their number goes to the delay.
TEST(PeerRunSetup, ReadsAFixtureAndTheFaultsToScript) {
    using Kind = Peer::Fault::Kind;
    // Compared as text, not as JSON, so the key order and the missing spaces are part of what
    // Parse must produce. It serves both for an explicit 500 and for a reply without a number,
    // which defaults to 500.
    const std::string refused = R"({"errCode":500,"error_msg":"scripted fault"})";
    const struct Case {
        const char* fault;
        Kind kind;
        int status;
        std::string body;
        int delayMs;
    } cases[] = {
        {"stage_followed:1:reply:500", Kind::Reply, 500, refused, 0},
        {"stage_listAll:2:reply:644", Kind::Reply, 200,
         R"({"errCode":644,"error_msg":"scripted fault"})", 0},
        {"stage_detail:1:reply", Kind::Reply, 500, refused, 0},
        {"/files/level-7:1:delay:250", Kind::Delay, 200, "", 250},
        {"stage_recommend:3:drop", Kind::Drop, 200, "", 0},
        {"stage_start:1:stall:100", Kind::Stall, 200, "", 100},
        {"stage_start:1:stall", Kind::Stall, 200, "", static_cast<int>(Peer::MAX_STALL.count())},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        std::string error;
        const std::optional<Options> o =
            PeerRunSetup::Parse({"--fault", c.fault, "--", "game"}, error);
        ASSERT_TRUE(o) << error;
        // The size is checked first because indexing an empty vector is undefined.
        ASSERT_EQ(o->faults.size(), 1u);
        const Peer::Fault& f = o->faults[0].fault;
        EXPECT_EQ(f.kind, c.kind);
        EXPECT_EQ(f.status, c.status);
        EXPECT_EQ(f.body, c.body);
        // For a stall the delay is the longest time it is held: 100 when given, and
        // Peer::MAX_STALL when the number is left out.
        EXPECT_EQ(f.delay.count(), c.delayMs);
    }
    // Attempts 0 and 51 lie just outside 1 to SCRIPTED_ATTEMPTS, which is 50. A drop takes no
    // number and a delay cannot go without one. Replies of -3 and 50 are no usable codes, although
    // both are below 600. An empty request type, a missing kind and a fifth part are malformed,
    // and a fixture excludes a level even when the level has its id.
    const std::vector<std::string> badLines[] = {
        {"--fault", "stage_start:0:drop"},
        {"--fault", "stage_start:51:drop"},
        {"--fault", "stage_start:1:drop:5"},
        {"--fault", "stage_start:1:delay"},
        {"--fault", "stage_start:1:explode"},
        {"--fault", "stage_start:1:reply:-3"},
        {"--fault", "stage_start:1:reply:50"},
        {"--fault", ":1:drop"},
        {"--fault", "stage_start:1"},
        {"--fault", "stage_start:1:reply:500:9"},
        {"--fixture", "page.json", "--level", "l.json", "--sid", "7"},
    };
    // Taken by value, because the loop appends to the arguments and the table is const.
    for (std::vector<std::string> args : badLines) {
        SCOPED_TRACE(args[1]);
        // With a program added, the bad option is the one thing left that Parse can refuse;
        // without it each row would fail for the missing "--" and prove nothing.
        args.insert(args.end(), {"--", "game"});
        std::string error;
        EXPECT_FALSE(PeerRunSetup::Parse(args, error));
        EXPECT_FALSE(error.empty());
    }
    std::string error;
    // A repeated --fault adds to the list instead of replacing the earlier one, and the list keeps
    // the order of the command line, so "b:2:drop" ends up at index 1.
    const std::optional<Options> both = PeerRunSetup::Parse(
        {"--fixture", "page.json", "--fault", "a:1:drop", "--fault", "b:2:drop", "--", "game"},
        error);
    ASSERT_TRUE(both) << error;
    EXPECT_EQ(both->fixtureFile, "page.json");
    ASSERT_EQ(both->faults.size(), 2u);
    EXPECT_EQ(both->faults[1].reqType + ":" + std::to_string(both->faults[1].attempt), "b:2");
}

// The start is looked up in the "body" object inside the envelope, and only for stage_listAll: a
// stage_detail with a start keeps its bare name. A start of 0 is still written, as "@0". A body
// that is not JSON falls back to the request type instead of failing, and a request without a type
// is named by its method and path.
TEST(PeerRunSetup, NamesWhatItReceivedWithTheStartOfEachListSlice) {
    const struct Case {
        const char* method;
        const char* path;
        const char* reqType;
        const char* body;
        const char* name;
    } cases[] = {
        {"POST", "/prod/stage", "stage_listAll",
         R"({"reqType":"stage_listAll","token":"t","body":{"order":"played","start":96,"end":196}})",
         "stage_listAll@96"},
        {"POST", "/prod/stage", "stage_listAll",
         R"({"reqType":"stage_listAll","token":"t","body":{"order":"reward","start":0,"end":10}})",
         "stage_listAll@0"},
        {"POST", "/prod/stage", "stage_listAll", "not json", "stage_listAll"},
        {"POST", "/prod/stage", "stage_detail", R"({"body":{"start":3}})", "stage_detail"},
        {"GET", "/files/level-7", "", "", "GET /files/level-7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Peer::Received r;
        r.method = c.method;
        r.path = c.path;
        r.reqType = c.reqType;
        r.body = c.body;
        EXPECT_EQ(PeerRunSetup::JournalName(r), c.name);
    }
}

// Parse receives this directory along with texts whose "levelData" is the relative path
// "../community-level.json", so the texts depend on where it lies.
const std::filesystem::path FIXTURE = std::filesystem::path(TWOFOLD_TEST_DATA_DIR) / "community";

// A fixture of `levels` levels by one author, the given text spliced into the first one.
std::string SmallFixture(size_t levels, const std::string& firstExtra = "") {
    // The text stops inside the open "levels" array, which the loop fills. Author 1, player 11 and
    // file "c" are the names the levels may refer to; the refusal rows work by pointing at
    // anything else.
    std::string text = R"({"authors":[{"uid":1,"nickname":"A","head":"1"}],)"
                       R"("players":[{"uid":11,"nickname":"P","head":""}],)"
                       R"("levelData":"../community-level.json","files":{"c":"iVBORw0KGgo="},)"
                       R"("levels":[)";
    for (size_t i = 1; i <= levels; ++i) {
        // The comma goes in front of each level but the first, since JSON allows none after the
        // last element.
        if (i > 1) text += ',';
        // The extra text lands after the level's own keys and before its closing brace, so it must
        // begin with a comma. It may repeat a key: with ,"author":2 the level holds "author"
        // twice, and the rows below count on the later value winning.
        text += R"({"sid":)" + std::to_string(i) +
                R"(,"author":1,"name":"L","cover":"c","time_publish":"2026-01-01 00:00:00",)"
                R"("played":1,"support":2,"rewards_total":3)" +
                (i == 1 ? firstExtra : "") + "}";
    }
    return text + "]}";
}

// Each refused text breaks one rule and must be refused with that rule's message, so a fixture
// turned down for another reason does not pass. The limits are tried from both sides where it
// matters: 2000 levels are read and 2001 are not. In "a sid twice" the first level's sid becomes
// 2, so the clash shows at the second level, levels[1]. The guestHistory row swaps the opening
// brace for its own key and names sid 5 where only sid 1 exists.
TEST(PeerFixture, RefusesWhatIsNoSmallHandMadeWorld) {
    const struct Case {
        const char* what;
        std::string text;
        std::string error;  // what the message says; empty: read
    } cases[] = {
        {"the fixture's own size", SmallFixture(1) + std::string(PeerFixture::MAX_BYTES, ' '),
         "bytes, more than the 1048576 a fixture may take"},
        {"the level count", SmallFixture(PeerFixture::MAX_LEVELS + 1),
         "2001 levels, more than the 2000 a fixture may hold"},
        {"the most levels", SmallFixture(PeerFixture::MAX_LEVELS), ""},
        {"not JSON", "{\"levels\":", "not a JSON object"},
        {"an unknown author", SmallFixture(1, R"(,"author":2)"), "is none of the authors"},
        {"a cover of no file", SmallFixture(1, R"(,"cover":"d")"), "names no file"},
        {"a giver of no account", SmallFixture(1, R"(,"givers":[11,12])"), "a giver is no"},
        {"a negative count", SmallFixture(1, R"(,"played":-1)"), "\"played\" is not a whole"},
        {"tags without sub", SmallFixture(1, R"(,"tags":{"main":"puzzle"})"), "has no \"sub\""},
        {"a sid twice", SmallFixture(2, R"(,"sid":2)"), "levels[1]: sid twice"},
        {"no level data", std::string(R"({"levels":[]})"), "has no \"levelData\""},
        {"a played level of no level", R"({"guestHistory":[1,5],)" + SmallFixture(1).substr(1),
         "guestHistory: 5 is not the sid of a fixture level"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        const std::optional<PeerFixture> f = PeerFixture::Parse(c.text, FIXTURE, error);
        if (c.error.empty()) {
            ASSERT_TRUE(f) << error;
            // The only row that is read is the one with the most levels, which is why the count
            // can be compared with MAX_LEVELS here. Another readable row would need its own count.
            EXPECT_EQ(f->LevelCount(), PeerFixture::MAX_LEVELS);
        } else {
            EXPECT_FALSE(f);
            // The table holds a part of each message, so the wording around it may change without
            // touching the rows.
            EXPECT_NE(error.find(c.error), std::string::npos) << error;
        }
    }
    // A file is measured before it is read, and its message names it.
    const std::filesystem::path big = std::filesystem::temp_directory_path() /
                                      ("twofold-fixture-" + std::to_string(::getpid()) + ".json");
    // The stream is a temporary that ends with this statement, so the file is flushed and closed
    // before Load looks at it. The trailing spaces are legal JSON, which leaves the size as the
    // reason for refusal. The process id in the name keeps test processes that run side by side
    // off each other's file.
    std::ofstream(big) << SmallFixture(1) << std::string(PeerFixture::MAX_BYTES, ' ');
    std::string error;
    EXPECT_FALSE(PeerFixture::Load(big, error));
    // Parse has no path to report, so the file's name in front of the message is something Load
    // has to add.
    EXPECT_NE(error.find(big.string() + ": "), std::string::npos) << error;
    EXPECT_NE(error.find("more than the 1048576"), std::string::npos) << error;
    // The checks above are EXPECTs, which do not leave the test, so the file is removed even when
    // one of them fails.
    std::filesystem::remove(big);
    EXPECT_FALSE(PeerFixture::Load(FIXTURE / "missing.json", error));
    EXPECT_NE(error.find("missing.json: cannot be read"), std::string::npos) << error;
}

// The small fixture with `keys` of the social world ahead of its own.
std::string SocialFixture(const std::string& keys, size_t levels = 1,
                          const std::string& firstExtra = "") {
    // Dropping the first character removes the small fixture's opening brace, so both sets of keys
    // share one object. The keys come without braces or a trailing comma, and must not be empty,
    // or the object would start with a comma.
    return "{" + keys + "," + SmallFixture(levels, firstExtra).substr(1);
}

// The first row puts all the social keys together and must be read; each later one breaks a single
// link between them. Uid 1001 belongs to the first new guest: a mail may go to it, but a fixture
// player may not take it. Uid 5 and uid 1002 are both refused as follows, yet with different
// messages. In "a comment of another level" the comment sits on level 1 while the notice names
// level 2.
TEST(PeerFixture, RefusesASocialWorldThatDoesNotHoldTogether) {
    // Spliced into the first level. The text gives the comment no cid, and the rows refer to it as
    // cid 1.
    const std::string comments = R"(,"comments":[{"uid":11,"content":"hi"}])";
    const std::string smallAtGuest = [] {
        std::string text = SmallFixture(1);
        // The author is written "uid":1 followed by a comma, so the first match is the player 11.
        // The 8 is the length of the text that is replaced, quotes and colon included.
        text.replace(text.find(R"("uid":11)"), 8, R"("uid":1001)");
        return text;
    }();
    const struct Case {
        const char* what;
        std::string text;
        std::string error;  // what the message says; empty: read
    } cases[] = {
        {"every key",
         SocialFixture(R"("guest":{"score":8,"rich":2,"follows":[1]},)"
                       R"("notices":[{"type":"gift","sid":1},)"
                       R"({"type":"support_comment","sid":1,"cid":1}],)"
                       R"("mails":[{"uid":1001,"ts_create":9007199254740993,)"
                       R"("title":"t","content":"c","is_star":true,)"
                       R"("attach":{"gift_0":2,"gift_6":1}}],)"
                       R"("bannedWords":["darn"])",
                       1, comments + R"(,"gift_coins":1500)"),
         ""},
        {"an account at the first guest's uid", smallAtGuest,
         "players[0]: uid 1001 is the first new guest's"},
        {"a follow of no player", SocialFixture(R"("guest":{"follows":[5]})"),
         "guest: \"follows\" 5 is no player"},
        {"the guest following a guest", SocialFixture(R"("guest":{"follows":[1002]})"),
         "guest: \"follows\" 1002 is no account"},
        {"a score as a text", SocialFixture(R"("guest":{"score":"9"})"),
         "guest: \"score\" is not a whole 64-bit number"},
        {"a notice of no list", SocialFixture(R"("notices":[{"type":"gifts","sid":1}])"),
         "notices[0]: \"type\" \"gifts\" is no notice list"},
        {"a notice of no level", SocialFixture(R"("notices":[{"type":"gift","sid":9}])"),
         "notices[0]: \"sid\" is no fixture level"},
        {"a comment's notice without its comment",
         SocialFixture(R"("notices":[{"type":"reply_comment","sid":1}])"),
         "notices[0]: has no \"cid\""},
        {"a comment of another level",
         SocialFixture(R"("notices":[{"type":"reply_comment","sid":2,"cid":1}])", 2, comments),
         "notices[0]: \"cid\" 1 is no comment of level 2"},
        {"a mail to no player",
         SocialFixture(R"("mails":[{"uid":5,"ts_create":1,"title":"t","content":"c"}])"),
         "mails[0]: \"uid\" is no player"},
        {"a mail's time twice",
         SocialFixture(R"("mails":[{"uid":11,"ts_create":1,"title":"t","content":"c"},)"
                       R"({"uid":11,"ts_create":1,"title":"u","content":"d"}])"),
         "mails[1]: \"ts_create\" twice"},
        {"a gift of no kind",
         SocialFixture(R"("mails":[{"uid":11,"ts_create":1,"title":"t","content":"c",)"
                       R"("attach":{"gift_7":1}}])"),
         "mails[0]: \"attach\" \"gift_7\" is none of gift_0 to gift_6"},
        {"an empty banned word", SocialFixture(R"("bannedWords":["darn",""])"),
         "bannedWords: is not an array of texts"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        const std::optional<PeerFixture> f = PeerFixture::Parse(c.text, FIXTURE, error);
        // An empty error marks a row that must be read; here that is the one with every key.
        if (c.error.empty()) {
            EXPECT_TRUE(f) << error;
        } else {
            EXPECT_FALSE(f);
            EXPECT_NE(error.find(c.error), std::string::npos) << error;
        }
    }
}

// Drives a scripted peer with the engine's own HTTP client. A test calls Serve first, since the
// peer does not exist before it, then logs in if its requests need a token, then sends with Ask,
// Post or Fetch. Requests make progress while frames run, which is why the helpers wait through
// RunFramesUntil. Ask gives back the payload alone; a test that needs the HTTP status or the state
// of a request uses Post or the client directly.
class PeerRunServeTest : public ::testing::Test {
  protected:
    // Takes the same arguments as the command line, so the tests go through Parse as well. The
    // level's bytes come from the caller, and the name after --level merely has to be non-empty. A
    // failed ASSERT returns from this helper, not from the test that called it, and a helper using
    // ASSERT has to return void.
    void Serve(const std::vector<std::string>& args, const std::optional<std::string>& level) {
        std::string error;
        const std::optional<Options> options = PeerRunSetup::Parse(args, error);
        ASSERT_TRUE(options) << error;
        // The fixture lives no longer than this call, while the peer goes on answering after it,
        // so PeerRunSetup::Serve must not leave the peer holding the pointer.
        std::optional<PeerFixture> fixture;
        if (!options->fixtureFile.empty()) {
            fixture = PeerFixture::Load(options->fixtureFile, error);
            ASSERT_TRUE(fixture) << error;
        }
        peer = std::make_unique<Peer>(PeerRunSetup::PeerOptions());
        // The CA file comes from the peer just made, so this follows its construction, and it has
        // to be in place before the first request is sent.
        client.SetExtraCaFile(peer->CaFile());
        PeerRunSetup::Serve(*peer, *options, level, fixture ? &*fixture : nullptr);
    }
    // Logs in as a new guest, whose token the later asks carry; the login's answer.
    Json LogInAsNewGuest() {
        const Json guest = Ask("login", "login_guest", R"({"language":"en","token":null,"uid":0})");
        EXPECT_TRUE(guest.contains("token")) << guest.dump();
        // Without a token the old one stays and the failure is already recorded. A second login
        // replaces it, and from then on the requests speak for the new guest.
        if (guest.contains("token")) token = guest["token"].get<std::string>();
        return guest;
    }
    // The bytes at a file address of the peer.
    std::string Fetch(const std::string& url) {
        const auto data = client.Get(url);
        EXPECT_TRUE(t.RunFramesUntil([&] { return data->IsDone(); }));
        return data->Text();
    }
    // The request as the game writes it, to the address a game given only --server uses.
    std::shared_ptr<engine::HttpRequest> Post(const std::string& module, const std::string& reqType,
                                              const std::optional<std::string>& body,
                                              double timeout = 5.0) {
        // The operation's entry decides what the envelope carries. A request type that is not
        // found gets no token but keeps its body.
        const PeerEnvelope::Operation* op = PeerEnvelope::Find(reqType);
        std::string envelope = "{\"reqType\":\"" + reqType + "\"";
        // Before a login the token is written as a JSON null without quotes, not left out and not
        // as an empty text.
        if (op != nullptr && op->hasToken)
            envelope += ",\"token\":" + (token.empty() ? "null" : "\"" + token + "\"");
        // The body is pasted in as raw JSON. An empty string still counts as given, so "" suits
        // only an operation without a body, where it is dropped; elsewhere the envelope would read
        // "body": with nothing behind it.
        if (body && (op == nullptr || op->hasBody)) envelope += ",\"body\":" + *body;
        engine::HttpOptions options;
        options.timeoutSeconds = timeout;
        return client.Post(peer->BaseUrl() + module, envelope + "}", options);
    }
    // The reply's payload; null when no JSON reply came.
    Json Ask(const std::string& module, const std::string& reqType, const std::string& body) {
        const auto request = Post(module, reqType, body);
        EXPECT_TRUE(t.RunFramesUntil([&] { return request->IsDone(); }, 10.0));
        // With exceptions turned off a malformed or empty text yields a discarded value, which
        // becomes null below. A null is no object and contains no key, so the tests' checks fail
        // instead of the parser throwing.
        const Json reply = Json::parse(request->Text(), nullptr, false);
        if (reply.is_discarded()) return nullptr;
        // A normal reply wraps its payload in "body". An error object such as {"errCode":644} has
        // no such key and comes back whole, so tests find errCode at the top level in either case.
        return reply.contains("body") ? reply["body"] : reply;
    }

    // Declared first because the client reference below is taken from it. Members are destroyed in
    // reverse order, so the peer goes before the engine.
    TestEngine t;
    engine::HttpClient& client = t.Get().System<engine::HttpClient>();
    std::unique_ptr<Peer> peer;
    std::string token;
};

// Walks through the requests of a launch and a login in order: the version and the notice before
// there is a token, the rest after it.
TEST_F(PeerRunServeTest, WithoutALevelTheLaunchAndEverySendOfALoginAreAnswered) {
    Serve({"--", "game"}, std::nullopt);
    const Json version = Ask("login", "login_clientVersion", R"({"channel":"googleplay"})");
    // The reply is const, and reading a missing key of a const JSON object is undefined, so the
    // test must stop here if the key is absent.
    ASSERT_TRUE(version.contains("version"));
    EXPECT_LE(version["version"].get<std::string>(),
              twofold::NetworkController::GetForceUpdateVision())
        << "the game is never told to quit";
    // JSON values are compared, not texts, so the order of keys in the reply does not matter, but
    // an additional key would fail.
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
    // is_object turns down the null that Ask returns when no JSON came, so silence does not pass
    // for an answer. Errors are recognised by either of two keys.
    for (const Send& s : sends) {
        SCOPED_TRACE(s.reqType);
        const Json payload = Ask(s.module, s.reqType, s.body);
        EXPECT_TRUE(payload.is_object());
        EXPECT_FALSE(payload.contains("errCode") || payload.contains("errorType"))
            << payload.dump();
    }
    // The same request succeeds in the next test, where a level 7 is scripted.
    EXPECT_TRUE(Ask("stage", "stage_detail", R"({"sid":7})").contains("errCode"))
        << "no level is served";
}

TEST_F(PeerRunServeTest, WithALevelItsDetailPointsAtItsData) {
    Serve({"--level", "l.json", "--sid", "7", "--", "game"}, std::string(R"({"mapID":0})"));
    const Json detail = Ask("stage", "stage_detail", R"({"sid":7})");
    ASSERT_TRUE(detail.contains("data")) << detail.dump();
    // The address is taken from the detail as the game would take it, not put together here, so
    // this also proves that it leads to the file.
    const auto data = client.Get(detail["data"].get<std::string>());
    ASSERT_TRUE(t.RunFramesUntil([&] { return data->IsDone(); }));
    EXPECT_EQ(data->Text(), R"({"mapID":0})");
}

TEST_F(PeerRunServeTest, AStalledNoticeIsHeldUntilTheClientGivesUp) {
    Serve({"--notice", "stalled", "--", "game"}, std::nullopt);
    // Sent twice because the stall must hold for each attempt, not just the first. The timeout of
    // 1.0 seconds keeps the waiting short.
    for (int send = 1; send <= 2; ++send) {
        SCOPED_TRACE(send);
        const auto request =
            Post("account", "account_notice", R"({"client_channel":"googleplay"})", 1.0);
        ASSERT_TRUE(t.RunFramesUntil([&] { return request->IsDone(); }, 10.0));
        // The state tells a timeout from a connection the peer closed, which is what separates a
        // stall from a drop.
        EXPECT_EQ(request->State(), HttpState::TimedOut) << "no answer, no close before";
        EXPECT_EQ(peer->SendsOf("account_notice"), send);
    }
    EXPECT_TRUE(
        Ask("login", "login_clientVersion", R"({"channel":"googleplay"})").contains("version"))
        << "only the notice stalls";
}

// The keys and kinds of one list element, "rewards_total" only where the list carries it.
void ExpectListElement(const Json& e, bool withRewards) {
    // The key is tested before it is read, since the element is const and a missing key must not
    // be indexed.
    for (const char* key : {"name", "cover", "author_name", "author_head", "time_publish"})
        EXPECT_TRUE(e.contains(key) && e[key].is_string()) << key << " in " << e.dump();
    for (const char* key : {"sid", "author_id", "support", "played", "comment"})
        EXPECT_TRUE(e.contains(key) && e[key].is_number_integer()) << key << " in " << e.dump();
    // Checked both ways: the key must be absent where the list does not carry it. In these tests
    // stage_listAll and stage_listRandom have it, and the small recommendations do not.
    EXPECT_EQ(e.contains("rewards_total"), withRewards) << e.dump();
}

TEST_F(PeerRunServeTest, AFixtureServesItsListsInTheirOrdersAndSaysWhereTheyEnd) {
    Serve({"--fixture", (FIXTURE / "page.json").string(), "--", "game"}, std::nullopt);
    const Json guest = LogInAsNewGuest();
    // The progress is a JSON document stored as a text inside the reply, so it needs a parse of
    // its own. If it is missing, the empty default gives a discarded value and the next check
    // fails.
    const Json progress = Json::parse(guest.value("progress", ""), nullptr, false);
    ASSERT_TRUE(progress.is_object()) << guest.dump();
    // Searching the dumped text finds the entry wherever it stands in the list. It works because
    // dump writes no spaces and sorts the keys, so "Key" comes before "Value".
    EXPECT_NE(progress["IntData"].dump().find(R"({"Key":"curLevel","Value":6})"), std::string::npos)
        << "a new guest starts past the community's gate";

    // The end is exclusive and cut to what exists: with 45 levels, 0 to 10 gives 10, and 40 to 100
    // gives the last 5. A slice that starts past the end, such as 96, is answered with error 644
    // and not with an empty list, which is how the client learns that the list is over.
    const struct Slice {
        const char* order;
        int start, end;
        size_t count;     // levels answered; 0 with the error
        int errCode;      // 0: a list
        const char* key;  // the element field the list falls by; "" newest first
    } slices[] = {
        {"time_publish", 0, 100, 45, 0, ""},   {"played", 0, 100, 45, 0, "played"},
        {"support", 0, 100, 45, 0, "support"}, {"reward", 0, 10, 10, 0, "rewards_total"},
        {"time_publish", 40, 100, 5, 0, ""},   {"time_publish", 96, 196, 0, 644, ""},
        {"played", 96, 196, 0, 644, ""},
    };
    for (const Slice& c : slices) {
        SCOPED_TRACE(std::string(c.order) + " " + std::to_string(c.start));
        const Json reply =
            Ask("stage", "stage_listAll",
                R"({"order":")" + std::string(c.order) + R"(","start":)" + std::to_string(c.start) +
                    R"(,"end":)" + std::to_string(c.end) + "}");
        if (c.errCode != 0) {
            EXPECT_EQ(reply.value("errCode", 0), c.errCode) << reply.dump();
            continue;
        }
        ASSERT_TRUE(reply.contains("stages")) << reply.dump();
        EXPECT_EQ(reply["order"], c.order);
        const Json& stages = reply["stages"];
        ASSERT_EQ(stages.size(), c.count);
        for (size_t i = 0; i < stages.size(); ++i) {
            ExpectListElement(stages[i], true);
            if (i == 0) continue;
            // The order by time has no count to compare, so the sid stands in: in this fixture a
            // newer level has a higher one.
            const std::string key = *c.key ? c.key : "sid";
            EXPECT_GT(stages[i - 1][key].get<int>(), stages[i][key].get<int>())
                << "distinct counts, strictly falling, at " << i;
        }
        if (std::string(c.order) == "time_publish") {
            // Sids run from 45 down in this order, so a slice from 0 begins with 45 and one from
            // 40 begins with 5.
            EXPECT_EQ(stages[0]["sid"], 45 - c.start) << "the newest first";
        }
    }
    const Json recommended = Ask("stage", "stage_recommend", "{}");
    ASSERT_TRUE(recommended.contains("big") && recommended.contains("small"));
    // The sum is checked, so how the ten levels are split between the two lists is left open.
    EXPECT_EQ(recommended["big"].size() + recommended["small"].size(), 10u);
    for (const Json& e : recommended["small"])
        ExpectListElement(e, false);
    const Json random = Ask("stage", "stage_listRandom", "");
    ASSERT_TRUE(random.contains("stages")) << random.dump();
    EXPECT_EQ(random["stages"].size(), 10u);
    for (const Json& e : random["stages"])
        ExpectListElement(e, true);
    for (const char* own : {"stage_followed", "stage_collection"}) {
        SCOPED_TRACE(own);
        EXPECT_EQ(Ask("stage", own, "{}"), Json::parse(R"({"stages":[]})"));
    }
    // A new guest has played the fixture's two levels already.
    const Json history = Ask("stage", "stage_history", "{}");
    ASSERT_EQ(history["stages"].size(), 2u) << history.dump();
    // The order matters too: a level started later goes in front of these two, as the next test
    // shows.
    EXPECT_EQ(history["stages"][0]["sid"], 20);
    EXPECT_EQ(history["stages"][1]["sid"], 33);
}

TEST_F(PeerRunServeTest, AFixturesLevelHasItsGiversTagsCommentCoverAndData) {
    Serve({"--fixture", (FIXTURE / "page.json").string(), "--", "game"}, std::nullopt);
    LogInAsNewGuest();
    const Json detail = Ask("stage", "stage_detail", R"({"sid":7})");
    ASSERT_TRUE(detail.contains("reward_list")) << detail.dump();
    // Comparing the whole array also proves that the third giver's "head" is left out and not sent
    // empty.
    EXPECT_EQ(
        detail["reward_list"],
        Json::parse(R"([{"uid":11,"head":"5","nickname":"Pip"},)"
                    R"({"uid":12,"head":"9","nickname":"Juno"},{"uid":13,"nickname":"Ash"}])"))
        << "the third giver has no head";
    EXPECT_EQ(detail["stage_tags"], Json::parse(R"({"main":"puzzle","sub":["jump","box"]})"));
    EXPECT_EQ(detail["comment"], 4);
    EXPECT_EQ(detail["author_name"], "Mira");
    EXPECT_EQ(detail["is_support"], false);
    // These are the first bytes of the PNG signature, enough to show that an image was served and
    // not an error text.
    EXPECT_TRUE(Fetch(detail["cover"].get<std::string>()).starts_with("\x89PNG\r\n"));
    std::ifstream level(FIXTURE / "level-7.json");
    // Stream buffer iterators keep white space, which is needed for a byte-for-byte comparison
    // with the served file.
    const std::string levelText{std::istreambuf_iterator<char>(level), {}};
    EXPECT_EQ(detail["data"].get<std::string>(), peer->FileUrl("level-7"));
    EXPECT_EQ(Fetch(detail["data"].get<std::string>()), levelText);

    const Json comments = Ask("stage", "stage_listComment", R"({"sid":7})");
    // Matches the "comment" count of 4 in the detail above.
    ASSERT_EQ(comments["comments"].size(), 4u) << comments.dump();
    EXPECT_EQ(comments["comments"][0]["content"], "Nice jump at the end!");
    EXPECT_EQ(comments["comments"][0]["name"], "Pip");
    EXPECT_FALSE(comments["comments"][1].contains("content")) << "written without a text";
    EXPECT_EQ(comments["comments"][2]["uid"], 1001) << "the new guest's own comment";
    EXPECT_EQ(comments["comments"][2]["name"], "Guest1001");
    // Best first, each with its player's name.
    const Json records = Ask("stage", "stage_listRecords", R"({"sid":7})");
    ASSERT_EQ(records["records"].size(), 3u) << records.dump();
    // A lower time is better, so 9870 leads and 15230 comes last.
    EXPECT_EQ(records["records"][0]["time"], 9870);
    EXPECT_EQ(records["records"][0]["name"], "Tomo");
    EXPECT_EQ(records["records"][2]["time"], 15230);
    EXPECT_FALSE(Ask("stage", "stage_start", R"({"sid":7,"author_id":1})").contains("errCode"));
    EXPECT_FALSE(
        Ask("stage", "stage_actionSupport", R"({"sid":7,"author_id":1})").contains("errCode"));
    // Start and support must each add exactly one. The figures are compared with the first detail,
    // so the fixture's own counts can change freely, and asking for the detail must not itself
    // count as a play.
    const Json after = Ask("stage", "stage_detail", R"({"sid":7})");
    EXPECT_EQ(after["played"], detail["played"].get<int>() + 1);
    EXPECT_EQ(after["support"], detail["support"].get<int>() + 1);
    EXPECT_EQ(after["is_support"], true);
    // Starting level 7 puts it at the front of the history, ahead of the 20 that led for a new
    // guest.
    EXPECT_EQ(Ask("stage", "stage_history", "{}")["stages"][0]["sid"], 7);
    EXPECT_EQ(Ask("stage", "stage_getTag", R"({"sid":7})")["tags"]["sub"].size(), 2u);
    // A level without tags is answered with error 645, not with an empty set.
    EXPECT_EQ(Ask("stage", "stage_getTag", R"({"sid":8})").value("errCode", 0), 645);
    // Level 7 was started above but not finished, so the list stays empty.
    EXPECT_EQ(Ask("common", "common_finishedSidList", "{}"), Json::parse(R"({"sid_list":[]})"));
}

// Attempts are counted separately for each request type or file path, so the three faults do not
// disturb one another. A fault uses up its attempt, and the following send reaches the peer's
// normal operation.
TEST_F(PeerRunServeTest, AFaultTakesItsAttemptAndTheNextOneIsAnswered) {
    Serve({"--fixture", (FIXTURE / "page.json").string(), "--fault", "stage_followed:1:reply:500",
           "--fault", "stage_listAll:2:reply:644", "--fault", "/files/level-7:1:reply:503", "--",
           "game"},
          std::nullopt);
    LogInAsNewGuest();
    // Sent with Post because Ask would hide the HTTP status.
    const auto failed = Post("stage", "stage_followed", "{}");
    ASSERT_TRUE(t.RunFramesUntil([&] { return failed->IsDone(); }));
    EXPECT_EQ(failed->Status(), 500);
    EXPECT_EQ(Json::parse(failed->Text())["errCode"], 500);
    EXPECT_TRUE(Ask("stage", "stage_followed", "{}").contains("stages")) << "the second one";

    const std::string all = R"({"order":"played","start":0,"end":100})";
    // The fault names attempt 2, so of three equal requests the first and third bring 45 levels
    // and the middle one error 644.
    EXPECT_EQ(Ask("stage", "stage_listAll", all)["stages"].size(), 45u);
    EXPECT_EQ(Ask("stage", "stage_listAll", all).value("errCode", 0), 644);
    EXPECT_EQ(Ask("stage", "stage_listAll", all)["stages"].size(), 45u);

    const auto busy = client.Get(peer->FileUrl("level-7"));
    ASSERT_TRUE(t.RunFramesUntil([&] { return busy->IsDone(); }));
    EXPECT_EQ(busy->Status(), 503);
    EXPECT_FALSE(Fetch(peer->FileUrl("level-7")).empty());
    // The count includes the request that was answered with the fault.
    EXPECT_EQ(peer->SendsOf("/files/level-7"), 2);
}

// The ranks' uids, best first.
std::vector<int> RankUids(const Json& reply) {
    // Keeps the order of the reply, so an index in the result is a place in the rank: index 2 is
    // third.
    std::vector<int> uids;
    for (const Json& e : reply["rank"])
        uids.push_back(e["key"]["uid"].get<int>());
    return uids;
}

// Runs as one story on one peer, and the steps depend on their order: the mails are collected
// before the assets are read, and Bex is followed after the counts of the first login were
// checked. The second login comes last because it replaces the token.
TEST_F(PeerRunServeTest, TheSocialFixtureGivesTheFirstGuestFriendsNoticesMailAndRanks) {
    Serve({"--fixture", (FIXTURE / "social.json").string(), "--", "game"}, std::nullopt);
    const Json guest = LogInAsNewGuest();
    EXPECT_EQ(guest["uid"], 1001) << "a fixture player of uid 2002 takes no guest's uid";
    EXPECT_EQ(guest["followed_count"], 1);
    EXPECT_EQ(guest["fans"], 1) << "Ada follows the guest before it was made";

    // Ada and the guest follow each other; her level is the news.
    EXPECT_EQ(Ask("common", "common_followedAndFriendsList", "{}"),
              Json::parse(R"({"followed":[{"uid":21,"head":"3","nickname":"Ada"}],)"
                          R"("followedEach":[{"uid":21,"head":"3","nickname":"Ada"}]})"));
    EXPECT_EQ(Ask("common", "common_friendUpdates", "{}"),
              Json::parse(R"({"followed":[{"uid":21,"type":"publish_stage",)"
                          R"("content":{"who":"Ada","where":"Ada's Garden"}}]})"));

    const Json notices = Ask("common", "common_notifies", "{}");
    const struct List {
        const char* name;
        size_t count;
    } lists[] = {{"gift", 1},
                 {"reply_stage", 2},
                 {"reply_comment", 1},
                 {"support_stage", 1},
                 {"support_comment", 1}};
    // Together with the loop this proves that the five lists are there and no sixth one is.
    ASSERT_EQ(notices.size(), std::size(lists)) << notices.dump();
    for (size_t i = 0; i < std::size(lists); ++i) {
        SCOPED_TRACE(lists[i].name);
        ASSERT_EQ(notices[lists[i].name].size(), lists[i].count);
        for (const Json& n : notices[lists[i].name])
            EXPECT_EQ(n["author_id"], 1001) << "notices of the guest's own levels";
    }
    EXPECT_EQ(notices["gift"][0], Json::parse(R"({"sid":47,"stage_name":"My Summer",)"
                                              R"("author_id":1001,"s_gold":1500})"));
    EXPECT_EQ(notices["support_stage"][0]["supportTotal"], 10);
    EXPECT_EQ(notices["reply_comment"][0]["cid"], 5);
    const Json comments = Ask("stage", "stage_listComment", R"({"sid":46})");
    ASSERT_EQ(comments["comments"].size(), 2u) << comments.dump();
    EXPECT_EQ(comments["comments"][0]["cid"], 5) << "the notice's comment is on its level";
    EXPECT_EQ(comments["comments"][0]["name"], "Ada");

    // The mails are copied out of the reply, which is a temporary that ends with this statement; a
    // reference into it would dangle.
    const Json mails = Ask("common", "common_mails", R"({"channel":null})")["mails"];
    ASSERT_EQ(mails.size(), 3u) << mails.dump();
    for (const Json& m : mails)
        EXPECT_FALSE(m["is_read"].get<bool>() || m["is_got"].get<bool>()) << m.dump();
    EXPECT_EQ(mails[0]["attach"], Json::parse(R"({"gift_0":2,"gift_4":1})"));
    EXPECT_EQ(mails[1]["attach"], Json::parse(R"({"gift_2":3})"));
    EXPECT_FALSE(mails[2].contains("attach"));
    // The time identifies a mail in the requests that follow. Kept as the text the reply had, it
    // goes back digit for digit.
    const std::string second = mails[1]["ts_create"].dump();
    EXPECT_FALSE(Ask("common", "common_mailGetAttach", R"({"ts_create":)" + second + "}")
                     .contains("errCode"));
    // Asks for all three mails, including the second, already collected, and the third, which has
    // no attachment. Neither may turn the request into an error.
    EXPECT_FALSE(Ask("common", "common_mailGetAll",
                     R"({"ts_create_list":[)" + mails[0]["ts_create"].dump() + "," + second + "," +
                         mails[2]["ts_create"].dump() + "]}")
                     .contains("errCode"));
    const Json info = Ask("common", "common_getMyInfo", "{}");
    ASSERT_TRUE(info.contains("assets")) << info.dump();
    const Json& assets = info["assets"];
    EXPECT_EQ(assets["gift_0"], 2);
    // The second mail's 3 were asked for twice, once alone and once with the rest. A total of 3
    // and not 6 shows that an attachment is paid out once.
    EXPECT_EQ(assets["gift_2"], 3);
    EXPECT_EQ(assets["gift_4"], 1);
    // No --checkpoints was given, so this is the default of 1 from the options.
    EXPECT_EQ(assets["checkpoint"], 1) << "the run's props";
    for (const auto& [key, value] : {std::pair{"score", 8800},
                                     {"rich", 5},
                                     {"followed_count", 1},
                                     {"fans", 1},
                                     {"published_stage", 2},
                                     {"played_stage", 2}})
        EXPECT_EQ(info[key], value) << key << " of the guest's own profile";

    // The guest is third by score and beyond the hundred by activity.
    const Json score = Ask("common", "common_getRankScore", "{}");
    const std::vector<int> byScore = RankUids(score);
    ASSERT_EQ(byScore.size(), 100u) << score.dump();
    EXPECT_EQ(byScore[2], 1001);
    EXPECT_EQ(score["rank"][2], Json::parse(R"({"key":{"head":"1","nickname":"Guest1001",)"
                                            R"("uid":1001},"score":8800})"));
    // Equal scores may stand next to each other, unlike the counts in the level lists, which have
    // to fall strictly.
    for (size_t i = 1; i < byScore.size(); ++i)
        EXPECT_GE(score["rank"][i - 1]["score"], score["rank"][i]["score"]) << i;
    const std::vector<int> byRich = RankUids(Ask("common", "common_getRankRich", "{}"));
    EXPECT_EQ(byRich.size(), 100u);
    // Having 100 entries does not mean that the asking player is among them: the guest's rich of 5
    // is not enough here.
    EXPECT_EQ(std::count(byRich.begin(), byRich.end(), 1001), 0);

    // The banned word is found inside a longer name, and the change is refused with error 602.
    EXPECT_EQ(Ask("common", "common_modifyUser",
                  R"({"nickname":"my badword","gender":1,"country":"","head":"1"})")
                  .value("errCode", 0),
              602);
    // The reply repeats the nickname, gender and country, but not the head that was sent along.
    EXPECT_EQ(Ask("common", "common_modifyUser",
                  R"({"nickname":"Kit","gender":1,"country":"","head":"1"})"),
              Json::parse(R"({"nickname":"Kit","gender":1,"country":""})"));

    // Bex is found by uid and followed; Ada stays the only friend.
    const Json bex = Ask("common", "common_getPlayerInfo", R"({"uid":2002})");
    EXPECT_EQ(bex["nickname"], "Bex");
    EXPECT_EQ(bex["country"], "Canada");
    EXPECT_EQ(bex["gender"], 1);
    EXPECT_EQ(bex["is_follow"], false);
    ASSERT_EQ(bex["stages"].size(), 1u) << bex.dump();
    EXPECT_EQ(bex["stages"][0]["name"], "Frost Peak");
    // The first number is the guest's own, up from 1 to 2; the second counts the fans of Bex, now
    // 1.
    EXPECT_EQ(Ask("common", "common_followPlayer", R"({"uid":2002})"),
              Json::parse(R"({"followed_count":2,"followed_user_fans":1})"));
    const Json friends = Ask("common", "common_followedAndFriendsList", "{}");
    EXPECT_EQ(friends["followed"].size(), 2u) << friends.dump();
    // A friend is someone who follows back. Bex does not, so she appears in "followed" and not in
    // "followedEach".
    EXPECT_EQ(friends["followedEach"].size(), 1u) << friends.dump();
    EXPECT_EQ(Ask("common", "common_friendUpdates", "{}")["followed"].size(), 2u)
        << "Bex's level too";

    // The next new guest starts with nothing of the first one's.
    const Json next = LogInAsNewGuest();
    // Uids are handed out in sequence from 1001. The follows, fans and mails of the fixture belong
    // to that first uid, so this guest begins with none.
    EXPECT_EQ(next["uid"], 1002);
    EXPECT_EQ(next["followed_count"], 0);
    EXPECT_EQ(next["fans"], 0);
    EXPECT_EQ(Ask("common", "common_mails", R"({"channel":null})"), Json::parse(R"({"mails":[]})"));
}

}  // namespace
