#pragma once

#include <chrono>
#include <string>

#include "engine/core/ProcessReset.h"

namespace twofold {

// The push-notification glue over the engine's push service: started on the iOS domestic build,
// one reminder to the player's own device 24 hours ahead, and clearing. The app posts the
// reminder when it goes to the background and clears it when it comes back. Main thread only.
class PushHelper {
  public:
    PushHelper() = delete;

    // On the iOS domestic build starts the service with the build's application id and
    // HandleNotificationOpened; on every build notifications arriving in front show as system
    // notifications.
    static void OnBegin();
    // Asks for the device's ids; with a push token, posts the reminder: {"contents": {"en":
    // tip24_cn}, "send_after": now + 24 h (UTC, FormatUniversal), "include_player_ids": [the
    // player id]}. Answers are ignored; without a token nothing is posted.
    static void PostNotification();
    // Clears the service's notifications.
    static void CancelNotification();
    static void HandleNotificationOpened(const std::string&) {}

    // The .NET "U" pattern in UTC: "Wednesday, 02 January 2030 00:00:00".
    static std::string FormatUniversal(std::chrono::system_clock::time_point time);

    static inline std::string tip24_cn = "和她一起冒险，发现隐藏在背后的真相！";
    // All story levels and chapter packs 1..4 passed; raised by GameData::Save, never cleared.
    static inline bool isPassAllLevel = false;

    static void ResetToDefaults();
    TWOFOLD_REGISTER_RESET(PushHelper, Statics, &PushHelper::ResetToDefaults);
};

}  // namespace twofold
