/*
 * Adapts the engine's HTTP client to the transport interface. Post and Get copy the request's
 * settings into engine options, start the request on the current engine's client and wrap the
 * returned handle in an exchange that forwards every query to it. The transport keeps no state of
 * its own between calls.
 */
#include "game/online/ServerTransport.h"

#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/ProcessReset.h"

namespace twofold {

namespace {

class HttpsExchange : public ServerExchange {
  public:
    explicit HttpsExchange(std::shared_ptr<engine::HttpRequest> request)
        : request_(std::move(request)) {}

    engine::HttpState State() const override { return request_->State(); }
    bool WasConnected() const override { return request_->WasConnected(); }
    long Status() const override { return request_->Status(); }
    std::string Text() const override { return request_->Text(); }
    std::string ErrorText() const override { return request_->ErrorText(); }
    int Sends() const override { return request_->Sends(); }
    std::string Refusal() const override { return request_->Refusal(); }

  private:
    // Shared ownership keeps the request object alive, and its outcome readable, for as long as
    // the caller holds the exchange.
    std::shared_ptr<engine::HttpRequest> request_;
};

class HttpsTransport : public ServerTransport {
  public:
    std::shared_ptr<ServerExchange> Post(const ServerPost& post) override {
        engine::HttpOptions options;
        options.timeoutSeconds = post.timeoutSeconds;
        options.owner = post.owner;
        options.maxReplyBytes = post.maxReplyBytes;
        options.freshConnection = post.isSingleSend;
        // A single send overrides the caller's bound: with maxSends at 3 it still yields 1.
        // Otherwise the bound passes through, 0 included.
        options.maxSends = post.isSingleSend ? 1 : post.maxSends;
        // Looked up on each call rather than stored, so a request uses the engine that is current
        // at that moment.
        auto& client = engine::Engine::Current().System<engine::HttpClient>();
        return std::make_shared<HttpsExchange>(client.Post(post.url, post.body, options));
    }
    std::shared_ptr<ServerExchange> Get(const ServerGet& get) override {
        engine::HttpOptions options;
        options.timeoutSeconds = get.timeoutSeconds;
        options.owner = get.owner;
        options.maxReplyBytes = get.maxReplyBytes;
        auto& client = engine::Engine::Current().System<engine::HttpClient>();
        return std::make_shared<HttpsExchange>(client.Get(get.url, options));
    }
};

HttpsTransport& TheHttpsTransport() {
    static HttpsTransport transport;
    return transport;
}

}  // namespace

ServerTransport& ServerTransport::Https() {
    return TheHttpsTransport();
}

// Assigns a fresh value to the same object, so references obtained from Https() stay valid across
// a reset.
TWOFOLD_REGISTER_RESET(ServerTransport, Statics, [] { TheHttpsTransport() = HttpsTransport(); });

}  // namespace twofold
