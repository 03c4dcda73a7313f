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

// How a request ended. Finished: a reply arrived (any HTTP status). Error: the request failed
// otherwise (name or connect refused, TLS failure, broken transfer). ConnectionTimedOut: the
// time ran out before a connection was made. TimedOut: connected, the time ran out. Aborted: the
// owner went away or Abort was called.
enum class HttpState { Pending, Finished, Error, ConnectionTimedOut, TimedOut, Aborted };

// One request and, once done, its reply. Shared by the client and whoever waits on it.
class HttpRequest {
  public:
    HttpState State() const;
    bool IsDone() const { return State() != HttpState::Pending; }
    // Whether a connection to the server was made (false for ConnectionTimedOut, a refused
    // connect or an unknown name).
    bool WasConnected() const;
    // HTTP status of a Finished reply; 0 otherwise.
    long Status() const;
    // The reply body as bytes, and as text (the same bytes).
    const std::vector<uint8_t>& Bytes() const;
    std::string Text() const;
    // A short reason for Error / time-outs, for logs; never holds the request body.
    const std::string& ErrorText() const;
    // Ends a pending request as Aborted; nothing when already done.
    void Abort();
    // Awaitable from a routine: resumes on the first frame the request is done.
    // Usage: co_await request->Wait();
    detail::WaitAwaiter Wait();
};

struct HttpOptions {
    double timeoutSeconds = 15.0;
    // A request whose owner object is destroyed is aborted; null: no owner. A persistent owner
    // (kept across scene loads) keeps its requests across scene loads.
    GameObject* owner = nullptr;
};

// libcurl's multi interface, pumped once per frame on the main thread (an EngineSystem: reached
// through Engine::System<HttpClient>()). TLS is always verified; only https: and, for tests of
// refusal, nothing else is sent (an http: URL is refused at once as Error). Main thread only.
class HttpClient : public EngineSystem {
  public:
    explicit HttpClient(Engine& engine);
    ~HttpClient() override;

    // POST with the raw body and the one header "Content-Type: application/json;charset=utf-8".
    std::shared_ptr<HttpRequest> Post(const std::string& url, const std::string& body,
                                      const HttpOptions& options = {});
    // GET; the reply body as bytes and text.
    std::shared_ptr<HttpRequest> Get(const std::string& url, const HttpOptions& options = {});

    // An extra CA bundle to trust besides the system's (tests: the peer's CA); empty: none.
    void SetExtraCaFile(std::filesystem::path caFile);

    // Number of requests still pending.
    size_t PendingCount() const;

    void OnEndOfFrame() override;  // pumps curl_multi, completes finished requests
    void OnShutdown() override;    // aborts what is pending
};

}  // namespace engine
