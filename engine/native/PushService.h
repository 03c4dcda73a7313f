#pragma once

#include <functional>
#include <optional>
#include <string>

namespace engine {

// A push-notification service. Main thread only; its answers run on the main thread, possibly
// inside the call that asks.
class PushService {
  public:
    // How a notification that arrives while the app is in front is shown.
    enum class InFocusDisplay { None, InAppAlert, Notification };
    // The device's ids: the service's player id and the push token (none without permission).
    using IdsCallback =
        std::function<void(const std::string& playerId, const std::optional<std::string>& token)>;
    // An answer text (result, error), as the service gives it.
    using Answer = std::function<void(const std::string&)>;

    virtual ~PushService() = default;
    // Starts the service for the application id; `onOpened` runs when the player opens one of
    // its notifications.
    virtual void StartInit(const std::string& appId, Answer onOpened) = 0;
    virtual void SetInFocusDisplaying(InFocusDisplay display) = 0;
    virtual void IdsAvailable(IdsCallback callback) = 0;
    // Posts a notification given as the service's JSON object.
    virtual void PostNotification(const std::string& notificationJson, Answer onSuccess,
                                  Answer onFailure) = 0;
    // Clears the notifications the service has shown or scheduled.
    virtual void ClearNotifications() = 0;
};

// Desktop stand-in: no player id, no push token (so nothing is ever posted), calls logged.
class DesktopPushService final : public PushService {
  public:
    void StartInit(const std::string& appId, Answer onOpened) override;
    void SetInFocusDisplaying(InFocusDisplay display) override;
    void IdsAvailable(IdsCallback callback) override;
    void PostNotification(const std::string& notificationJson, Answer onSuccess,
                          Answer onFailure) override;
    void ClearNotifications() override;
};

}  // namespace engine
