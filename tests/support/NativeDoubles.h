#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/native/AnalyticsService.h"
#include "engine/native/AttributionService.h"
#include "engine/native/NativeBridge.h"
#include "engine/native/PushService.h"

namespace engine {
class Engine;
}

namespace twofold::test {

// A scripted native activity: every call is kept; a method answers its scripted value, else
// the default of the call's result kind.
class ScriptedNativeBridge final : public engine::NativeBridge {
  public:
    engine::NativeValue Call(const engine::NativeCall& call) override;
    // Later calls of `method` answer `value`.
    void Answer(const std::string& method, engine::NativeValue value);

    // Oldest first; Describe()s of the calls ("LoadAD(\"1\", 2)").
    const std::vector<engine::NativeCall>& Calls() const { return calls_; }
    std::vector<std::string> Described() const;
    void Clear() { calls_.clear(); }

  private:
    std::vector<engine::NativeCall> calls_;
    std::map<std::string, engine::NativeValue> answers_;
};

class RecordingAnalytics final : public engine::AnalyticsService {
  public:
    void Initialize() override { ++initializations; }
    void SendDesignEvent(const std::string& eventId) override { events.push_back(eventId); }

    int initializations = 0;
    std::vector<std::string> events;
};

class RecordingAttribution final : public engine::AttributionService {
  public:
    void TrackEvent(const std::string& eventToken) override { tokens.push_back(eventToken); }

    std::vector<std::string> tokens;
};

// A push service answering the ids it is given, at once; posts and clears are kept.
class ScriptedPush final : public engine::PushService {
  public:
    void StartInit(const std::string& appId, Answer onOpened) override;
    void SetInFocusDisplaying(InFocusDisplay display) override { inFocusDisplay = display; }
    void IdsAvailable(IdsCallback callback) override;
    void PostNotification(const std::string& notificationJson, Answer onSuccess,
                          Answer onFailure) override;
    void ClearNotifications() override { ++clears; }

    // What IdsAvailable answers.
    std::string playerId = "player-1";
    std::optional<std::string> pushToken;

    std::vector<std::string> startedAppIds;
    bool hasOpenedHandler = false;
    std::optional<InFocusDisplay> inFocusDisplay;
    int idRequests = 0;
    std::vector<std::string> posted;
    int clears = 0;
};

// The four doubles put in place of the engine's native side stand-ins; they live as long as the
// engine (its NativeSide owns them).
struct NativeDoubles {
    explicit NativeDoubles(engine::Engine& engine);

    ScriptedNativeBridge* bridge;
    RecordingAnalytics* analytics;
    RecordingAttribution* attribution;
    ScriptedPush* push;
};

}  // namespace twofold::test
