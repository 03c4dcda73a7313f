#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/Json.h"
#include "game/online/ServerTransport.h"

namespace twofold::test {

// A game server for the request road and the remote pictures without a network: while it lives
// it is the client's transport; BASE_URL is the game-server address until the process-state reset.
// Every post is kept; each send ends in the next outcome scripted for its reqType, or stays pending
// for ever when none is left. Needs a current engine; main thread only.
class ServerDouble : public ServerTransport {
  public:
    static constexpr const char* BASE_URL = "https://game.test/prod/";

    ServerDouble();
    ~ServerDouble() override;
    ServerDouble(const ServerDouble&) = delete;
    ServerDouble& operator=(const ServerDouble&) = delete;

    // One post as the road made it.
    struct Sent {
        std::string url;
        std::string reqType;
        std::string other;
        // The request's bytes, and its envelope's "body" (null when it has none).
        std::string text;
        engine::OrderedJson body;
    };
    // Oldest first.
    const std::vector<Sent>& Posted() const { return posted_; }
    int SendsOf(const std::string& reqType) const;

    // How one send ends.
    struct Outcome {
        engine::HttpState state = engine::HttpState::Finished;
        long status = 200;
        std::string text;
        bool wasConnected = true;
    };
    static Outcome Reply(std::string text, long status = 200) {
        return {engine::HttpState::Finished, status, std::move(text), true};
    }
    // Error, TimedOut or Aborted after a connection; ConnectionTimedOut and a refused connect
    // (Error without one) never connected.
    static Outcome Failure(engine::HttpState state, bool wasConnected) {
        return {state, 0, "", wasConnected};
    }
    // The next sends of reqType end in `outcomes`, in order.
    void Script(const std::string& reqType, std::vector<Outcome> outcomes);
    // The next GETs of `url` end in `outcomes`, in order; an unscripted GET stays pending.
    void ScriptGet(const std::string& url, std::vector<Outcome> outcomes);
    // The GETs as the client made them, oldest first.
    const std::vector<ServerGet>& Fetched() const { return fetched_; }

    std::shared_ptr<ServerExchange> Post(const ServerPost& post) override;
    std::shared_ptr<ServerExchange> Get(const ServerGet& get) override;

  private:
    std::vector<Sent> posted_;
    std::map<std::string, std::deque<Outcome>> scripts_;
    std::vector<ServerGet> fetched_;
    std::map<std::string, std::deque<Outcome>> getScripts_;
};

}  // namespace twofold::test
