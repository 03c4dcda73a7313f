#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/routines/Routine.h"

namespace engine {

class Engine;
class GameObject;
struct HttpTransfer;

// How a request ended. Finished: a reply arrived (any HTTP status). Error: the request failed
// otherwise (name or connect refused, TLS failure, broken transfer). ConnectionTimedOut: the
// time ran out before a connection was made. TimedOut: connected, the time ran out. Aborted: the
// owner went away or Abort was called.
enum class HttpState { Pending, Finished, Error, ConnectionTimedOut, TimedOut, Aborted };

// One request and, once done, its reply. Shared by the client and whoever waits on it.
class HttpRequest : public std::enable_shared_from_this<HttpRequest> {
  public:
    HttpState State() const { return state_; }
    bool IsDone() const { return State() != HttpState::Pending; }
    // Whether a connection to the server was made (false for ConnectionTimedOut, a refused
    // connect or an unknown name). Made means the TLS handshake completed, so before it no byte
    // of the request can have reached the server.
    bool WasConnected() const { return connected_; }
    // How many times the request went out: 0 without a connection, more than 1 when libcurl
    // sent it again on its own after a reused connection turned out dead.
    int Sends() const { return sends_; }
    // Why sending this request again cannot succeed, for logs; empty otherwise. Set when the
    // server's certificate was refused (Error), and for a redirect, which is never followed
    // (Finished, with its 3xx status).
    const std::string& Refusal() const { return refusal_; }
    // HTTP status of a Finished reply; 0 otherwise.
    long Status() const { return status_; }
    // The reply body as bytes, and as text (the same bytes).
    const std::vector<uint8_t>& Bytes() const { return bytes_; }
    std::string Text() const { return std::string(bytes_.begin(), bytes_.end()); }
    // A short reason for Error / time-outs, for logs; never holds the request body.
    const std::string& ErrorText() const { return errorText_; }
    // Ends a pending request as Aborted; nothing when already done.
    void Abort();
    // Awaitable from a routine: resumes on the first frame the request is done.
    // Usage: co_await request->Wait();
    detail::WaitAwaiter Wait();

  private:
    friend class HttpClient;
    friend struct HttpTransfer;
    void Complete(HttpState state, std::string errorText);

    HttpState state_ = HttpState::Pending;
    bool connected_ = false;
    int sends_ = 0;
    long status_ = 0;
    std::vector<uint8_t> bytes_;
    std::string errorText_;
    std::string refusal_;
};

struct HttpOptions {
    // Seconds, fractions allowed (tests use 0.2); a value not above 0, or not finite, takes the
    // default.
    double timeoutSeconds = 15.0;
    // A request whose owner object is destroyed is aborted; null: no owner. A persistent owner
    // (kept across scene loads) keeps its requests across scene loads.
    GameObject* owner = nullptr;
    // A reply body above this many bytes ends the request as Error; 0 (or more than
    // HttpClient::MAX_REPLY_BYTES): MAX_REPLY_BYTES.
    size_t maxReplyBytes = 0;
    // A new connection for this request alone, closed after it. libcurl sends a request again on
    // its own when a reused connection turns out dead; on a new one it never does.
    bool freshConnection = false;
    // The most times the request may go out, libcurl's own re-sends included: the send past it
    // is not made and the request ends as Error. 0: no bound.
    int maxSends = 0;
};

// libcurl's multi interface, pumped once per frame on the main thread (an EngineSystem: reached
// through Engine::System<HttpClient>()). TLS is always verified; only https: and, for tests of
// refusal, nothing else is sent (an http: URL is refused at once as Error). Redirects are not
// followed. Main thread only.
class HttpClient : public EngineSystem {
  public:
    // A reply body above this size ends its request as Error instead of filling the memory.
    static constexpr size_t MAX_REPLY_BYTES = size_t{64} << 20;

    HttpClient();
    explicit HttpClient(Engine& engine);
    ~HttpClient() override;
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // POST with the raw body and the one header "Content-Type: application/json;charset=utf-8".
    std::shared_ptr<HttpRequest> Post(const std::string& url, const std::string& body,
                                      const HttpOptions& options = {});
    // GET; the reply body as bytes and text.
    std::shared_ptr<HttpRequest> Get(const std::string& url, const HttpOptions& options = {});

    // An extra CA bundle (PEM) to trust besides the system's (tests: the peer's CA); empty:
    // none. A file that cannot be read is logged and trusts nothing more. Applies to requests
    // started afterwards.
    void SetExtraCaFile(std::filesystem::path caFile);

    // Number of requests still pending.
    size_t PendingCount() const;

    void OnEndOfFrame() override;  // pumps curl_multi, completes finished requests
    void OnShutdown() override;    // aborts what is pending

  private:
    struct Impl;
    std::shared_ptr<HttpRequest> Start(const std::string& url, const std::string* body,
                                       const HttpOptions& options);
    void AbortAll(const std::string& reason);

    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
