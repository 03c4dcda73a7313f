#include "engine/native/PushService.h"

#include "engine/core/Log.h"

namespace engine {

void DesktopPushService::StartInit(const std::string& appId, Answer) {
    Log::Info("push: no service on this platform (application " + appId + ")");
}

void DesktopPushService::SetInFocusDisplaying(InFocusDisplay) {}

void DesktopPushService::IdsAvailable(IdsCallback callback) {
    if (callback) callback("", std::nullopt);
}

void DesktopPushService::PostNotification(const std::string& notificationJson, Answer,
                                          Answer onFailure) {
    Log::Info("push (not sent): " + notificationJson);
    if (onFailure) onFailure("no push service on this platform");
}

void DesktopPushService::ClearNotifications() {
    Log::Info("push: no notifications to clear on this platform");
}

}  // namespace engine
