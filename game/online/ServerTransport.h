#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "engine/net/HttpClient.h"

namespace engine {
class GameObject;
}

namespace twofold {

// One POST of the request road.
struct ServerPost {
    std::string url;
    // The request's UTF-8 bytes, sent as they are.
    std::string body;
    // Travel with the request inside the client only (logs, stand-ins); never sent apart.
    std::string reqType;
    std::string other;
    double timeoutSeconds = 15.0;
    // A longer reply ends the exchange as Error; 0: the engine's own cap.
    size_t maxReplyBytes = 0;
    // Aborted when this object goes; a persistent owner keeps it across scene loads.
    engine::GameObject* owner = nullptr;
    // The server may act on it: it goes on a new connection and out once at most, never again
    // by the transport itself.
    bool isSingleSend = false;
    // The most times the transport may send it, its own re-sends on a dead connection included;
    // 0: no bound.
    int maxSends = 0;
};

// One GET of a remote picture.
struct ServerGet {
    std::string url;
    double timeoutSeconds = 15.0;
    // A longer reply ends the exchange as Error; 0: the engine's own cap.
    size_t maxReplyBytes = 0;
    // Aborted when this object goes.
    engine::GameObject* owner = nullptr;
};

// A POST or GET in flight and, once done, its outcome, with the states of engine::HttpState.
class ServerExchange {
  public:
    virtual ~ServerExchange() = default;
    virtual engine::HttpState State() const = 0;
    // A connection was made (false for a refused connect, an unknown name, ConnectionTimedOut).
    virtual bool WasConnected() const = 0;
    // HTTP status of a Finished reply; 0 otherwise.
    virtual long Status() const = 0;
    virtual std::string Text() const = 0;
    // A short reason for the failed states; never holds the request body.
    virtual std::string ErrorText() const = 0;
    // How many times the request went out (0 without a connection); above 1 when the transport
    // sent it again on its own.
    virtual int Sends() const { return WasConnected() ? 1 : 0; }
    // Why sending it again cannot succeed (a refused certificate, a redirect), for logs; empty
    // otherwise.
    virtual std::string Refusal() const { return {}; }
};

// What the request road posts and the remote pictures are fetched through. The game's transport is
// the engine's HTTPS client.
class ServerTransport {
  public:
    virtual ~ServerTransport() = default;
    virtual std::shared_ptr<ServerExchange> Post(const ServerPost& post) = 0;
    // The reply body is the exchange's Text, byte for byte.
    virtual std::shared_ptr<ServerExchange> Get(const ServerGet& get) = 0;

    // The engine's HTTPS client of the current engine.
    static ServerTransport& Https();
};

}  // namespace twofold
