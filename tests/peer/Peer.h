#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace twofold::test {

// A game-server peer on 127.0.0.1 for tests: HTTPS on a free port with a CA and a server
// certificate generated at start with libcrypto (the client trusts only that CA, through
// HttpClient::SetExtraCaFile). Routes: POST /prod/login, /prod/stage, /prod/mystage,
// /prod/common, /prod/account, a notice route of its own (NoticeUrl), GET /files/<id>.
// Requests are parsed as the game's envelope ({"reqType", "token", "body"}) exactly; every raw
// body is journalled. The operations run on in-memory state; a request with an unknown token
// gets errCode 401. Bounded: it stops itself when destroyed, and each scripted stall or delay is
// bounded in time.
//
// Answers: an operation's reply or error code with status 200 (PeerState.h lists the codes); a
// body that is not an exact envelope of the route's operations 400 and a request without the
// JSON content type 415, both as {"errorType": ..., "error_msg": ...}; an unknown route 404.
class Peer {
  public:
    // How the peer serves, for tests of the connection itself.
    struct Options {
        // The certificate it shows: one of its CA for 127.0.0.1, or one the client must refuse.
        enum class Certificate {
            Trusted,
            OtherName,   // from its CA, but for another host name
            SelfSigned,  // for 127.0.0.1, signed by its own key
            Expired,     // from its CA for 127.0.0.1, expired yesterday
        } certificate = Certificate::Trusted;
        // Connections stay open for further requests (up to a second idle) instead of closing
        // after one; an idle one holds the peer's stop up to that second.
        bool keepConnections = false;
        // The login notice is answered on the account route too, for a game given only the
        // game-server base, which puts its notice address there.
        bool noticeOnAccountRoute = false;
    };

    Peer();  // starts serving; throws std::runtime_error when it cannot
    explicit Peer(Options options);
    ~Peer();  // stops and joins
    Peer(const Peer&) = delete;
    Peer& operator=(const Peer&) = delete;

    // "https://127.0.0.1:PORT/prod/"; the account base and the notice endpoint likewise.
    // The account base is the game-server base; the notice endpoint is the whole address
    // ".../notice/prod/account", whose base NoticeBaseUrl() is ".../notice/prod/".
    std::string BaseUrl() const;
    std::string AccountUrl() const;
    std::string NoticeUrl() const;
    std::string NoticeBaseUrl() const;
    std::string FileUrl(const std::string& id) const;
    std::filesystem::path CaFile() const;

    // One journal entry per request received, in arrival order.
    struct Received {
        std::string path;     // "/prod/stage", ...
        std::string body;     // raw bytes as sent
        std::string reqType;  // "" when the body was no envelope
        std::string method;   // "POST" or "GET"
        // As received, names as the client wrote them.
        std::vector<std::pair<std::string, std::string>> headers;
    };
    std::vector<Received> Journal() const;
    // Requests received for reqType; for a GET the key is its path ("/files/<id>").
    int SendsOf(const std::string& reqType) const;

    // What the peer does with attempt `attempt` (1-based) of `reqType`, instead of its
    // operation; unscripted attempts run the operation. A GET is scripted by its path. A body
    // that is no exact envelope is refused before any script.
    struct Fault {
        enum class Kind {
            Reply,     // answer with `status` and `body` as given (wrapped or not, any shape)
            Delay,     // wait `delay`, then run the operation
            Drop,      // close the connection without answering
            Stall,     // accept and never answer (until the client gives up or `delay` passes)
            Redirect,  // answer `status` (a 3xx) with `body` as the Location header
        } kind = Kind::Reply;
        int status = 200;
        std::string body;
        std::chrono::milliseconds delay{0};
    };
    void Script(const std::string& reqType, int attempt, Fault fault);

    // In-memory state the tests may seed or read (accounts, tokens, levels, ...): see
    // PeerState.h. Seed it before sending, read it after the reply arrived.
    struct State;
    State& GetState();
    // A file served by GET /files/<id>.
    void PutFile(const std::string& id, std::string bytes);

    // The longest a Delay holds a request, and how long a Stall without a delay lasts.
    static constexpr std::chrono::milliseconds MAX_HOLD{10'000};
    // The longest a Stall given a delay holds a request: past a client's whole time-out.
    static constexpr std::chrono::milliseconds MAX_STALL{60'000};

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace twofold::test
