#pragma once

#include <string>
#include <string_view>

#include "engine/core/ProcessReset.h"

namespace twofold {

// The analytics glue: named design events for the engine's analytics service, mirrored to the
// native side on the channel-SDK build. Main thread only.
class GAHelper {
  public:
    GAHelper() = delete;

    enum class GAEventType {
        MainStoreEnter = 0,
        MainStoreFinish = 1,
        MainStoreFirstEnter = 2,
        MainStoreFirstFinish = 3,
        DLCLevelEnter = 4,
        DLCLevelFinish = 5,
        DLCLevelFirstEnter = 6,
        DLCLevelFirstFinish = 7,
    };

    // Once per run, when the first audio controller is made: starts the analytics service.
    static void OnCreate();
    // A design event by name. A name equal to the previous one sent (however long ago) is
    // dropped, so is an empty name before any; otherwise logged, sent to the analytics service
    // and, on Android in the channel-SDK build with the bridge present, passed to the native
    // side (AnalyticsOnEvent).
    static void SendEvent(std::string_view name);
    // The fixed name of an event type: "Level0101C", "Level0101P", "Level0101userE",
    // "Level0101userF"; the four pack types send "Level0101C" too.
    static void SendEvent(GAEventType eventType);
    // The last event sent; empty before any.
    static const std::string& GetPreEventName() { return preStrEvent; }
    static void ResetToDefaults() { preStrEvent.clear(); }

    // Starts every analytics line of the log.
    static constexpr const char* LOG_PREFIX = "GA_Event:";

  private:
    inline static std::string preStrEvent;
    TWOFOLD_REGISTER_RESET(GAHelper, Statics, &GAHelper::ResetToDefaults);
};

}  // namespace twofold
