// Runs a program against a loopback game-server peer, which may serve one community level:
//   twofold_peer_run [--level FILE --sid N] [--checkpoints N] [--timeout S] [--detail HOW]
//                    [--notice stalled] [--fixture FILE] [--fault REQTYPE:ATTEMPT:KIND[:N]]...
//                    -- PROGRAM ARGS...
// The peer answers the player's profile (N checkpoint props, default 1; with --fixture the
// peer's own profile of the player, a new guest owning the N props) and, with a level, the
// level's detail (its data at the peer's file address), its start and every prop use;
// everything else (the logins, the version check, the login notice, the lists...) goes to the
// peer's operations. Without --level no level is served. --detail refused answers the detail
// with error 604 (no such level), --detail dropped closes every connection that asks for it
// without an answer. --notice stalled holds every login notice open without an answer until the
// program gives up on that send (its own time-out). --fixture serves a community world
// (PeerFixture.h: authors, published levels, covers, tags, comments, the new guests' progress,
// follows, notices, mails, rank values) through the peer's operations; --fault scripts one attempt
// of a request (PeerRunSetup.h), as often as given. PROGRAM gets "--server URL --server-ca FILE"
// after its own arguments and is killed when it outlives the time-out (default 120 s). The peer
// stops before this program ends, however PROGRAM ended, and prints what it received ("the peer
// received: ...", a whole-list slice with its start: "stage_listAll@96"). Exit status: PROGRAM's,
// 128 + signal when it was killed, 2 for a bad command line or a peer that cannot start.
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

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
#include "tests/peer/PeerRunSetup.h"

namespace {

using twofold::test::Peer;
using twofold::test::PeerFixture;
using twofold::test::PeerRunSetup;
using Options = PeerRunSetup::Options;

std::optional<std::string> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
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
        line << ' ' << PeerRunSetup::JournalName(r);
    std::fprintf(stderr, "%s\n", line.str().c_str());
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    const std::optional<Options> options =
        PeerRunSetup::Parse(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::fprintf(stderr, "twofold_peer_run: %s\n", error.c_str());
        return 2;
    }
    std::optional<std::string> level;
    if (!options->levelFile.empty()) {
        level = ReadFile(options->levelFile);
        if (!level) {
            std::fprintf(stderr, "twofold_peer_run: cannot read %s\n", options->levelFile.c_str());
            return 2;
        }
    }
    std::optional<PeerFixture> fixture;
    if (!options->fixtureFile.empty()) {
        fixture = PeerFixture::Load(options->fixtureFile, error);
        if (!fixture) {
            std::fprintf(stderr, "twofold_peer_run: --fixture %s\n", error.c_str());
            return 2;
        }
    }
    try {
        Peer peer(PeerRunSetup::PeerOptions());
        PeerRunSetup::Serve(peer, *options, level, fixture ? &*fixture : nullptr);
        const int status = RunProgram(*options, peer);
        PrintJournal(peer);
        return status;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "twofold_peer_run: the peer cannot start: %s\n", e.what());
        return 2;
    }
}
