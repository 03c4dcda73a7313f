/*
 * Turns the runner's command line into options and prepares a peer to answer accordingly. Parse
 * reads the options, passes fault descriptions to ParseFault and then checks which options go
 * together. PeerOptions supplies what the peer needs at construction; Serve then fills its state
 * and files and scripts its replies, which has to happen before the tested program starts sending.
 * Replies are scripted per request name and attempt number, so standing answers are repeated for
 * each attempt up to SCRIPTED_ATTEMPTS. After the run, JournalName gives each received request a
 * short name for the printed summary.
 */
#include "tests/peer/PeerRunSetup.h"

#include <nlohmann/json.hpp>

#include <chrono>

#include "tests/peer/PeerState.h"

namespace twofold::test {

namespace {

using Json = nlohmann::ordered_json;
using Options = PeerRunSetup::Options;

// Accepts digits only, so signs and spaces are refused. The limit of nine characters keeps the
// value at 999999999 or below, which fits a 32-bit int, so stoi cannot throw.
std::optional<int> WholeNumber(const std::string& text) {
    if (text.empty() || text.size() > 9 ||
        text.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    return std::stoi(text);
}

// Wraps the payload under "body", so a refusal such as 604 travels inside the envelope. The
// scripted replies of ParseFault instead put errCode at the top level.
Peer::Fault Reply(const Json& payload) {
    Peer::Fault fault;
    fault.body = Json{{"body", payload}}.dump();
    return fault;
}

// The detail the level-detail reply gives: every required key, the data at the peer.
Json Detail(const Options& o, const std::string& dataUrl) {
    return Json{{"sid", o.sid},
                {"name", "fixture level"},
                {"time_publish", "2026-01-01 00:00:00"},
                // No picture to fetch: an empty cover and a built-in head.
                {"cover", ""},
                {"author_name", "fixture author"},
                {"author_head", "1"},
                {"author_id", 1},
                {"data", dataUrl},
                {"support", 0},
                {"played", 0},
                {"comment", 0},
                {"is_collect", false},
                {"is_reward", false},
                {"is_support", false},
                {"is_complain", false},
                {"time_cost", 0},
                {"reward_list", Json::array()}};
}

// Scripts the level's requests for one attempt number. The detail depends on the chosen mode;
// start and prop use are answered the same way in every mode.
void ServeLevel(Peer& peer, const Options& o, int attempt, const Json& detail) {
    switch (o.detail) {
        case Options::Detail::Given:
            peer.Script("stage_detail", attempt, Reply(detail));
            break;
        case Options::Detail::Refused:
            peer.Script("stage_detail", attempt,
                        Reply(Json{{"errCode", 604}, {"error_msg", "no such level"}}));
            break;
        case Options::Detail::Dropped: {
            Peer::Fault drop;
            drop.kind = Peer::Fault::Kind::Drop;
            peer.Script("stage_detail", attempt, drop);
            break;
        }
    }
    peer.Script("stage_start", attempt, Reply(Json::object()));
    // Each use leaves one prop fewer, never below none.
    const int left = o.checkpoints - attempt > 0 ? o.checkpoints - attempt : 0;
    // The attempt number stands for how many props have been used: with 2 checkpoints, the first
    // three uses answer 1, 0 and 0.
    peer.Script("common_useItem", attempt, Reply(Json{{"item", {{"checkpoint", left}}}}));
}

}  // namespace

std::optional<Options> PeerRunSetup::Parse(const std::vector<std::string>& args,
                                           std::string& error) {
    Options o;
    bool hasDetail = false;
    size_t i = 0;
    // Each option before the first "--" takes exactly one value, which the body consumes with its
    // own increment.
    for (; i < args.size() && args[i] != "--"; ++i) {
        const std::string& name = args[i];
        if (i + 1 >= args.size()) {
            error = name + " needs a value";
            return std::nullopt;
        }
        const std::string& value = args[++i];
        // Tried on every value, before the option is known. A value that does not suit its option
        // matches no branch and ends in the "bad argument" error, as "--sid 0" does;
        // "--checkpoints 0" is accepted.
        const std::optional<int> number = WholeNumber(value);
        if (name == "--level") {
            o.levelFile = value;
        } else if (name == "--sid" && number && *number > 0) {
            o.sid = *number;
        } else if (name == "--checkpoints" && number) {
            o.checkpoints = *number;
        } else if (name == "--timeout" && number && *number > 0) {
            o.timeoutSeconds = *number;
        } else if (name == "--detail" && (value == "refused" || value == "dropped")) {
            o.detail = value == "refused" ? Options::Detail::Refused : Options::Detail::Dropped;
            hasDetail = true;
        } else if (name == "--notice" && value == "stalled") {
            o.isNoticeStalled = true;
        } else if (name == "--account" && !value.empty()) {
            o.account = value;
        } else if (name == "--min-version" && !value.empty()) {
            o.minVersion = value;
        } else if (name == "--fixture" && !value.empty()) {
            o.fixtureFile = value;
        } else if (name == "--fault") {
            std::optional<Options::ScriptedFault> fault = ParseFault(value, error);
            if (!fault) return std::nullopt;
            o.faults.push_back(std::move(*fault));
        } else {
            error = "bad argument: " + name + " " + value;
            return std::nullopt;
        }
    }
    // The increment steps over the "--". Everything after it goes to the program unchanged, even
    // another "--". Without a separator the loop has nothing to copy, and the empty program is
    // reported below.
    for (++i; i < args.size(); ++i)
        o.program.push_back(args[i]);
    if (o.program.empty()) {
        error = "needs -- PROGRAM";
        return std::nullopt;
    }
    // Combinations are checked only after all options are read, so their order on the command line
    // does not matter.
    if (!o.levelFile.empty() && o.sid <= 0) {
        error = "--level needs --sid N";
        return std::nullopt;
    }
    if (!o.levelFile.empty() && !o.fixtureFile.empty()) {
        error = "--fixture serves its own levels: give it or --level, not both";
        return std::nullopt;
    }
    if (o.levelFile.empty() && hasDetail) {
        error = "--detail needs --level FILE";
        return std::nullopt;
    }
    return o;
}

std::optional<Options::ScriptedFault> PeerRunSetup::ParseFault(const std::string& value,
                                                               std::string& error) {
    std::vector<std::string> parts;
    for (size_t from = 0;;) {
        const size_t colon = value.find(':', from);
        // At the last field colon is npos, and substr then takes the rest of the string. Empty
        // fields are kept, so "stage_start::drop" has three parts and fails on its attempt number.
        parts.push_back(value.substr(from, colon - from));
        if (colon == std::string::npos) break;
        from = colon + 1;
    }
    const auto bad = [&](const std::string& why) -> std::optional<Options::ScriptedFault> {
        error = "--fault " + value + ": " + why + " (give REQTYPE:ATTEMPT:KIND[:N])";
        return std::nullopt;
    };
    if (parts.size() < 3 || parts.size() > 4) return bad("three or four fields");
    Options::ScriptedFault out;
    out.reqType = parts[0];
    if (out.reqType.empty()) return bad("no request");
    const std::optional<int> attempt = WholeNumber(parts[1]);
    // Attempts count from 1, and the upper limit is the one Serve uses for its standing replies.
    if (!attempt || *attempt < 1 || *attempt > SCRIPTED_ATTEMPTS)
        return bad("the attempt is a number from 1 to " + std::to_string(SCRIPTED_ATTEMPTS));
    out.attempt = *attempt;
    std::optional<int> n;
    if (parts.size() == 4) {
        n = WholeNumber(parts[3]);
        if (!n) return bad("N is a whole number");
    }
    const std::string& kind = parts[2];
    Peer::Fault& f = out.fault;
    if (kind == "reply") {
        // Codes from 100 to 599 are used as the reply's status as well as its errCode; from 600
        // on, the status is 200 and only errCode carries the number. So 503 gives status 503,
        // while 604 gives status 200 with errCode 604. Without N the code is 500.
        const int code = n.value_or(500);
        if (code < 100) return bad("the code is 100 or more");
        f.kind = Peer::Fault::Kind::Reply;
        f.status = code < 600 ? code : 200;
        f.body = Json{{"errCode", code}, {"error_msg", "scripted fault"}}.dump();
    } else if (kind == "delay") {
        if (!n) return bad("a delay needs its milliseconds");
        f.kind = Peer::Fault::Kind::Delay;
        f.delay = std::chrono::milliseconds(*n);
    } else if (kind == "drop") {
        if (n) return bad("a drop takes no N");
        f.kind = Peer::Fault::Kind::Drop;
    } else if (kind == "stall") {
        f.kind = Peer::Fault::Kind::Stall;
        // N is optional here, unlike for a delay: a stall without it lasts MAX_STALL.
        f.delay = n ? std::chrono::milliseconds(*n) : Peer::MAX_STALL;
    } else {
        return bad("the kind is reply, delay, drop or stall");
    }
    return out;
}

std::string PeerRunSetup::JournalName(const Peer::Received& r) {
    if (r.method == "GET") return "GET " + r.path;
    if (r.reqType != "stage_listAll") return r.reqType;
    // The false turns exceptions off: a body that is not JSON yields a value that is no object,
    // and the plain request name is returned. A body of {"body":{"start":96}} gives
    // "stage_listAll@96".
    const Json envelope = Json::parse(r.body, nullptr, false);
    const Json* start = nullptr;
    // Each level is tested before it is indexed, because operator[] on a const object must not be
    // used with a key that is absent.
    if (envelope.is_object() && envelope.contains("body") && envelope["body"].is_object() &&
        envelope["body"].contains("start"))
        start = &envelope["body"]["start"];
    if (start == nullptr || !start->is_number_integer()) return r.reqType;
    return r.reqType + "@" + std::to_string(start->get<int64_t>());
}

Peer::Options PeerRunSetup::PeerOptions() {
    Peer::Options options;
    options.noticeOnAccountRoute = true;
    return options;
}

void PeerRunSetup::Serve(Peer& peer, const Options& o, const std::optional<std::string>& level,
                         const PeerFixture* fixture) {
    // The fixture is loaded first, so the account and minimum version given on the command line
    // are applied on top of it.
    if (fixture != nullptr) fixture->Serve(peer);
    Peer::State& state = peer.GetState();
    if (!o.account.empty()) state.AddPlayer("Player", o.account, o.account);
    if (!o.minVersion.empty()) state.minVersion = o.minVersion;
    Json detail;
    if (level) {
        // One id both stores the file and forms the address in the detail, so the program finds
        // the level's data where the detail points: sid 12 is served as level-12.
        const std::string fileId = "level-" + std::to_string(o.sid);
        peer.PutFile(fileId, *level);
        detail = Detail(o, peer.FileUrl(fileId));
    }
    // A fixture's players have their own profiles, counts and boards, which the peer's own
    // operation answers; the props are the run's.
    if (fixture != nullptr) {
        state.newGuestAssets["checkpoint"] = o.checkpoints;
        // The account named on the command line was added above, before the guest assets were set,
        // so its props are set directly.
        if (Peer::State::Account* a = state.FindAccountByName(o.account))
            a->assets["checkpoint"] = o.checkpoints;
    }
    for (int attempt = 1; attempt <= SCRIPTED_ATTEMPTS; ++attempt) {
        if (fixture == nullptr)
            peer.Script("common_getMyInfo", attempt,
                        Reply(Json{{"assets", {{"checkpoint", o.checkpoints}, {"tip", 0}}}}));
        if (level) ServeLevel(peer, o, attempt, detail);
        if (o.isNoticeStalled) {
            // Held until the client gives up on that send and closes it.
            Peer::Fault stall;
            stall.kind = Peer::Fault::Kind::Stall;
            stall.delay = Peer::MAX_STALL;
            peer.Script("account_notice", attempt, stall);
        }
    }
    // Scripted after the standing replies, so a fault for an attempt already covered by the loop
    // is the last one handed to Script. Several faults keep their command-line order.
    for (const Options::ScriptedFault& f : o.faults)
        peer.Script(f.reqType, f.attempt, f.fault);
}

}  // namespace twofold::test
