/*
 * Plays the game server in memory. Post and Get record the request, take the next outcome scripted
 * for its reqType or url, and wrap it in an exchange that the client then reads. Scripts must be
 * in place before the request is sent, since the outcome is fixed at that moment.
 */
#include "tests/support/ServerDouble.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "game/online/NetworkController.h"

namespace twofold::test {

namespace {

// One answer, settled when it is built. Without an outcome it reports Pending, connected, status 0
// and no text, and a later Script call doesn't change that.
class DoubleExchange : public ServerExchange {
  public:
    explicit DoubleExchange(std::optional<ServerDouble::Outcome> outcome)
        : outcome_(std::move(outcome)) {}

    engine::HttpState State() const override {
        return outcome_ ? outcome_->state : engine::HttpState::Pending;
    }
    bool WasConnected() const override { return !outcome_ || outcome_->wasConnected; }
    long Status() const override { return outcome_ ? outcome_->status : 0; }
    std::string Text() const override { return outcome_ ? outcome_->text : std::string(); }
    std::string ErrorText() const override { return outcome_ ? "scripted failure" : ""; }

  private:
    std::optional<ServerDouble::Outcome> outcome_;
};

}  // namespace

ServerDouble::ServerDouble() {
    NetworkController::SetTransport(this);
    NetworkController::ConfigureServer(BASE_URL, {});
}

// The address stays until the process-state reset, which runs after the test's listeners are gone.
ServerDouble::~ServerDouble() {
    // Takes the pointer to this object away from the client before the object is gone.
    NetworkController::SetTransport(nullptr);
}

int ServerDouble::SendsOf(const std::string& reqType) const {
    return static_cast<int>(std::count_if(posted_.begin(), posted_.end(),
                                          [&](const Sent& s) { return s.reqType == reqType; }));
}

// Appends to what is still queued: scripting a 500 and then, in a second call, a 200 makes the
// next two sends end in 500 and 200.
void ServerDouble::Script(const std::string& reqType, std::vector<Outcome> outcomes) {
    for (Outcome& outcome : outcomes)
        scripts_[reqType].push_back(std::move(outcome));
}

void ServerDouble::ScriptGet(const std::string& url, std::vector<Outcome> outcomes) {
    for (Outcome& outcome : outcomes)
        getScripts_[url].push_back(std::move(outcome));
}

std::shared_ptr<ServerExchange> ServerDouble::Get(const ServerGet& get) {
    fetched_.push_back(get);
    std::optional<Outcome> outcome;
    // The key stays in the map once its queue is used up, so finding it isn't enough: front() on
    // an empty deque is undefined.
    if (auto it = getScripts_.find(get.url); it != getScripts_.end() && !it->second.empty()) {
        outcome = std::move(it->second.front());
        it->second.pop_front();
    }
    return std::make_shared<DoubleExchange>(std::move(outcome));
}

std::shared_ptr<ServerExchange> ServerDouble::Post(const ServerPost& post) {
    Sent sent{post.url, post.reqType, post.other, post.body, nullptr};
    // Bytes that don't parse, or aren't an object, leave the body null; the post is still recorded
    // with its raw text.
    if (auto envelope = engine::ParseOrderedJson(post.body); envelope && envelope->is_object()) {
        if (auto body = envelope->find("body"); body != envelope->end()) sent.body = *body;
    }
    // Recorded whether or not an outcome is left, so SendsOf counts the pending sends too.
    posted_.push_back(std::move(sent));
    std::optional<Outcome> outcome;
    if (auto it = scripts_.find(post.reqType); it != scripts_.end() && !it->second.empty()) {
        outcome = std::move(it->second.front());
        it->second.pop_front();
    }
    return std::make_shared<DoubleExchange>(std::move(outcome));
}

}  // namespace twofold::test
