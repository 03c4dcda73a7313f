// Runs a program against a loopback game-server peer that serves one community level:
//   twofold_peer_run --level FILE --sid N [--checkpoints N] [--timeout S] [--detail HOW]
//                    -- PROGRAM ARGS...
// The peer answers the player's profile (N checkpoint props, default 1), the level's detail
// (its data at the peer's file address), its start and every prop use; everything else goes to
// the peer's operations. --detail refused answers the detail with error 604 (no such level),
// --detail dropped closes every connection that asks for it without an answer. PROGRAM gets
// "--server URL --server-ca FILE" after its own arguments and is killed when it outlives the
// time-out (default 120 s). The peer stops before this program ends, however PROGRAM ended. Exit
// status: PROGRAM's, 128 + signal when it was killed, 2 for a bad command line or a peer that
// cannot start.
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <exception>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/peer/Peer.h"

namespace {

using Json = nlohmann::ordered_json;
using twofold::test::Peer;

// Answers scripted per request kind: more than any run sends, a prop use included.
constexpr int SCRIPTED_ATTEMPTS = 50;

struct Options {
    std::string levelFile;
    int sid = 0;
    int checkpoints = 1;
    int timeoutSeconds = 120;
    enum class Detail { Given, Refused, Dropped } detail = Detail::Given;
    std::vector<std::string> program;
};

std::optional<int> WholeNumber(const std::string& text) {
    if (text.empty() || text.size() > 9 ||
        text.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    return std::stoi(text);
}

std::optional<Options> Parse(int argc, char** argv, std::string& error) {
    Options o;
    int i = 1;
    for (; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
        const std::string name = argv[i];
        if (i + 1 >= argc) {
            error = name + " needs a value";
            return std::nullopt;
        }
        const std::string value = argv[++i];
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
        } else {
            error = "bad argument: " + name + " " + value;
            return std::nullopt;
        }
    }
    for (++i; i < argc; ++i)
        o.program.emplace_back(argv[i]);
    if (o.levelFile.empty() || o.sid <= 0 || o.program.empty()) {
        error = "needs --level FILE, --sid N and -- PROGRAM";
        return std::nullopt;
    }
    return o;
}

std::optional<std::string> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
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

void Serve(Peer& peer, const Options& o, std::string level) {
    const std::string fileId = "level-" + std::to_string(o.sid);
    peer.PutFile(fileId, std::move(level));
    const Json detail = Detail(o, peer.FileUrl(fileId));
    for (int attempt = 1; attempt <= SCRIPTED_ATTEMPTS; ++attempt) {
        peer.Script("common_getMyInfo", attempt,
                    Reply(Json{{"assets", {{"checkpoint", o.checkpoints}, {"tip", 0}}}}));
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
}

// Runs the program to its end or the time-out; its exit status as this program reports it.
int RunProgram(const Options& o, const Peer& peer) {
    std::vector<std::string> args = o.program;
    args.insert(args.end(), {"--server", peer.BaseUrl(), "--server-ca", peer.CaFile().string()});
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child < 0) {
        std::perror("twofold_peer_run: fork");
        return 2;
    }
    if (child == 0) {
        // The program never outlives this runner, whatever ends it.
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        ::execv(argv[0], argv.data());
        std::fprintf(stderr, "twofold_peer_run: cannot run %s: %s\n", argv[0],
                     std::strerror(errno));
        ::_exit(127);
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(o.timeoutSeconds);
    int status = 0;
    for (;;) {
        const pid_t done = ::waitpid(child, &status, WNOHANG);
        if (done == child) break;
        if (done < 0 && errno != EINTR) {
            std::perror("twofold_peer_run: waitpid");
            return 2;
        }
        if (std::chrono::steady_clock::now() > deadline) {
            std::fprintf(stderr, "twofold_peer_run: %s did not end within %d s; killed\n", argv[0],
                         o.timeoutSeconds);
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return 2;
}

// One line naming what reached the peer, in order, for the run's messages.
void PrintJournal(const Peer& peer) {
    std::ostringstream line;
    line << "twofold_peer_run: the peer received:";
    for (const Peer::Received& r : peer.Journal())
        line << ' ' << (r.method == "GET" ? "GET " + r.path : r.reqType);
    std::fprintf(stderr, "%s\n", line.str().c_str());
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    const std::optional<Options> options = Parse(argc, argv, error);
    if (!options) {
        std::fprintf(stderr, "twofold_peer_run: %s\n", error.c_str());
        return 2;
    }
    std::optional<std::string> level = ReadFile(options->levelFile);
    if (!level) {
        std::fprintf(stderr, "twofold_peer_run: cannot read %s\n", options->levelFile.c_str());
        return 2;
    }
    try {
        Peer peer;
        Serve(peer, *options, std::move(*level));
        const int status = RunProgram(*options, peer);
        PrintJournal(peer);
        return status;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "twofold_peer_run: the peer cannot start: %s\n", e.what());
        return 2;
    }
}
