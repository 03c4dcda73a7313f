#include "engine/native/NativeSide.h"

#include <utility>

#include "engine/core/Log.h"

namespace engine {

NativeSide::NativeSide()
    : bridge_(std::make_unique<DesktopNativeBridge>()),
      analytics_(std::make_unique<DesktopAnalyticsService>()),
      attribution_(std::make_unique<DesktopAttributionService>()),
      push_(std::make_unique<DesktopPushService>()),
      social_(std::make_unique<DesktopSocialService>()) {}

NativeSide::NativeSide(Engine&) : NativeSide() {}

NativeSide::~NativeSide() = default;

void NativeSide::SetBridge(std::unique_ptr<NativeBridge> bridge) {
    bridge_ = bridge ? std::move(bridge) : std::make_unique<DesktopNativeBridge>();
}

void NativeSide::SetAnalytics(std::unique_ptr<AnalyticsService> analytics) {
    analytics_ = analytics ? std::move(analytics) : std::make_unique<DesktopAnalyticsService>();
}

void NativeSide::SetAttribution(std::unique_ptr<AttributionService> attribution) {
    attribution_ =
        attribution ? std::move(attribution) : std::make_unique<DesktopAttributionService>();
}

void NativeSide::SetPush(std::unique_ptr<PushService> push) {
    push_ = push ? std::move(push) : std::make_unique<DesktopPushService>();
}

void NativeSide::SetSocial(std::unique_ptr<SocialService> social) {
    social_ = social ? std::move(social) : std::make_unique<DesktopSocialService>();
}

void NativeSide::SetReceiver(const std::string& objectName, Receiver receiver) {
    receivers_[objectName] = std::move(receiver);
}

void NativeSide::RemoveReceiver(const std::string& objectName) {
    receivers_.erase(objectName);
}

bool NativeSide::HasReceiver(const std::string& objectName) const {
    return receivers_.count(objectName) > 0;
}

void NativeSide::SendMessage(std::string objectName, std::string method, std::string text) {
    const std::lock_guard<std::mutex> lock(mutex_);
    queue_.push_back({std::move(objectName), std::move(method), std::move(text)});
}

size_t NativeSide::PendingMessages() const {
    const std::lock_guard<std::mutex> lock(mutex_);
    return queue_.size();
}

void NativeSide::OnInput() {
    std::vector<Message> taken;
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        taken.swap(queue_);
    }
    // Messages sent while these are delivered wait for the next frame.
    for (const Message& message : taken) {
        const auto it = receivers_.find(message.objectName);
        if (it == receivers_.end()) {
            Log::Warning("native message " + message.objectName + "." + message.method +
                         " dropped: no object of that name takes native messages");
            continue;
        }
        // A copy: the receiver may replace or remove itself while it runs.
        const Receiver receiver = it->second;
        receiver(message.method, message.text);
    }
}

}  // namespace engine
