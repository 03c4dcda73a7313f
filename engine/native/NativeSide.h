#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/native/AnalyticsService.h"
#include "engine/native/AttributionService.h"
#include "engine/native/NativeBridge.h"
#include "engine/native/PushService.h"
#include "engine/native/SocialService.h"

namespace engine {

class Engine;

// The phone's native side and the outside services, as the engine serves them (reached through
// Engine::System<NativeSide>()): the native activity, analytics, attribution, push and the social
// network, each a desktop stand-in unless replaced; and the native side's messages to named
// objects. Messages are sent from any thread, queued and delivered on the main thread at the start
// of the next frame, in arrival order. Everything else is main thread only.
class NativeSide : public EngineSystem {
  public:
    // What an object that takes native messages does with one: the method name and its text.
    using Receiver = std::function<void(const std::string& method, const std::string& text)>;

    NativeSide();
    explicit NativeSide(Engine& engine);
    ~NativeSide() override;
    NativeSide(const NativeSide&) = delete;
    NativeSide& operator=(const NativeSide&) = delete;

    NativeBridge& Bridge() { return *bridge_; }
    AnalyticsService& Analytics() { return *analytics_; }
    AttributionService& Attribution() { return *attribution_; }
    PushService& Push() { return *push_; }
    // Replace a service; null puts the desktop stand-in back.
    void SetBridge(std::unique_ptr<NativeBridge> bridge);
    void SetAnalytics(std::unique_ptr<AnalyticsService> analytics);
    void SetAttribution(std::unique_ptr<AttributionService> attribution);
    void SetPush(std::unique_ptr<PushService> push);
    // The social network's SDK.
    SocialService& Social() { return *social_; }
    void SetSocial(std::unique_ptr<SocialService> social);

    // The object named `objectName` takes the messages addressed to it (replacing an earlier
    // receiver of that name) until RemoveReceiver.
    void SetReceiver(const std::string& objectName, Receiver receiver);
    void RemoveReceiver(const std::string& objectName);
    bool HasReceiver(const std::string& objectName) const;

    // The native side calls `method` of the object named `objectName` with `text`. Any thread.
    // A message for a name without a receiver is dropped with a warning when delivered. Texts
    // are never logged here: some carry account ids.
    void SendMessage(std::string objectName, std::string method, std::string text);
    // Messages sent and not delivered yet. Any thread.
    size_t PendingMessages() const;

    // Delivers the messages queued before this frame began.
    void OnInput() override;

  private:
    struct Message {
        std::string objectName;
        std::string method;
        std::string text;
    };

    std::unique_ptr<NativeBridge> bridge_;
    std::unique_ptr<AnalyticsService> analytics_;
    std::unique_ptr<AttributionService> attribution_;
    std::unique_ptr<PushService> push_;
    std::unique_ptr<SocialService> social_;
    std::map<std::string, Receiver, std::less<>> receivers_;
    mutable std::mutex mutex_;
    std::vector<Message> queue_;
};

}  // namespace engine
