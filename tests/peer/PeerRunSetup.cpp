#include "tests/peer/PeerRunSetup.h"

#include <nlohmann/json.hpp>

#include "tests/peer/PeerState.h"

namespace twofold::test {

namespace {

using Json = nlohmann::ordered_json;
using Options = PeerRunSetup::Options;

std::optional<int> WholeNumber(const std::string& text) {
    if (text.empty() || text.size() > 9 ||
        text.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    return std::stoi(text);
}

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
    peer.Script("common_useItem", attempt, Reply(Json{{"item", {{"checkpoint", left}}}}));
}

}  // namespace

std::optional<Options> PeerRunSetup::Parse(const std::vector<std::string>& args,
                                           std::string& error) {
    Options o;
    bool hasDetail = false;
    size_t i = 0;
    for (; i < args.size() && args[i] != "--"; ++i) {
        const std::string& name = args[i];
        if (i + 1 >= args.size()) {
            error = name + " needs a value";
            return std::nullopt;
        }
        const std::string& value = args[++i];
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
        } else {
            error = "bad argument: " + name + " " + value;
            return std::nullopt;
        }
    }
    for (++i; i < args.size(); ++i)
        o.program.push_back(args[i]);
    if (o.program.empty()) {
        error = "needs -- PROGRAM";
        return std::nullopt;
    }
    if (!o.levelFile.empty() && o.sid <= 0) {
        error = "--level needs --sid N";
        return std::nullopt;
    }
    if (o.levelFile.empty() && hasDetail) {
        error = "--detail needs --level FILE";
        return std::nullopt;
    }
    return o;
}

Peer::Options PeerRunSetup::PeerOptions() {
    Peer::Options options;
    options.noticeOnAccountRoute = true;
    return options;
}

void PeerRunSetup::Serve(Peer& peer, const Options& o, const std::optional<std::string>& level) {
    Peer::State& state = peer.GetState();
    if (!o.account.empty()) state.AddPlayer("Player", o.account, o.account);
    if (!o.minVersion.empty()) state.minVersion = o.minVersion;
    Json detail;
    if (level) {
        const std::string fileId = "level-" + std::to_string(o.sid);
        peer.PutFile(fileId, *level);
        detail = Detail(o, peer.FileUrl(fileId));
    }
    for (int attempt = 1; attempt <= SCRIPTED_ATTEMPTS; ++attempt) {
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
}

}  // namespace twofold::test
