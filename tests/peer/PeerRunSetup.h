#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tests/peer/Peer.h"
#include "tests/peer/PeerFixture.h"

namespace twofold::test {

// What twofold_peer_run makes of its command line, and how it scripts its peer for the run.
class PeerRunSetup {
  public:
    struct Options {
        // The community level's server JSON; empty (not given, or given empty): no level.
        std::string levelFile;
        // The level's id; needed with a level only.
        int sid = 0;
        // Quick-save props in the player's profile.
        int checkpoints = 1;
        int timeoutSeconds = 120;
        // How the level's detail is answered.
        enum class Detail { Given, Refused, Dropped } detail = Detail::Given;
        // Every login notice is held open without an answer until the client gives up on it.
        bool isNoticeStalled = false;
        // A registered account whose password is its id, as the outside logins make them;
        // empty: none.
        std::string account;
        // The oldest client version the server allows ("force_update_v" and the numbers);
        // empty: the peer's own.
        std::string minVersion;
        // A community world for the peer (tests/data/community/page.json); empty: none.
        std::string fixtureFile;
        // What the peer does in place of some requests, after everything else is scripted:
        // --fault REQTYPE:ATTEMPT:KIND[:N], KIND one of reply (an error object of code N,
        // default 500, with HTTP status N below 600, else 200), delay (N ms, then the
        // operation), drop (the connection closed unanswered) and stall (held without an
        // answer, N ms at most; without N until the client gives up).
        struct ScriptedFault {
            std::string reqType;
            int attempt = 1;
            Peer::Fault fault;
        };
        std::vector<ScriptedFault> faults;
        // The program to run and its arguments.
        std::vector<std::string> program;
    };

    // The options before "--" and the program after it; none, with `error` set, for a bad line.
    static std::optional<Options> Parse(const std::vector<std::string>& args, std::string& error);

    // How the peer serves a run: the login notice answered where a game given only --server
    // sends it.
    static Peer::Options PeerOptions();

    // Scripts `peer`: the fixture's world when given (its players' profiles then come from the
    // peer's operations, a new guest owning the props), else the player's profile with its props;
    // with a level (`level`: the file's bytes) its detail, its data at the peer's file address, its
    // start and every prop use; the stalled notice when asked; the faults last. Everything else
    // goes to the peer's operations.
    static void Serve(Peer& peer, const Options& options, const std::optional<std::string>& level,
                      const PeerFixture* fixture = nullptr);
    // One --fault value; none, with `error` set, when it is malformed.
    static std::optional<Options::ScriptedFault> ParseFault(const std::string& value,
                                                            std::string& error);

    // How the run's last line names a request the peer received: its reqType, "GET PATH" for a
    // file, and a whole-list slice with its start ("stage_listAll@96").
    static std::string JournalName(const Peer::Received& received);

    // Scripted answers per request kind: more than any run sends, a prop use included.
    static constexpr int SCRIPTED_ATTEMPTS = 50;
};

}  // namespace twofold::test
