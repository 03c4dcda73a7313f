/*
 * Writes analytics calls to the log and sends nothing; Initialize only logs a notice and sets no
 * state.
 */
#include "engine/native/AnalyticsService.h"

#include "engine/core/Log.h"

namespace engine {

void DesktopAnalyticsService::Initialize() {
    Log::Info("analytics: no service on this platform, design events are only logged");
}

void DesktopAnalyticsService::SendDesignEvent(const std::string& eventId) {
    Log::Info("analytics (not sent): " + eventId);
}

}  // namespace engine
