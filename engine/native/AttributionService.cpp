/*
 * Logs each event token as not sent, keeping no state between calls.
 */
#include "engine/native/AttributionService.h"

#include "engine/core/Log.h"

namespace engine {

void DesktopAttributionService::TrackEvent(const std::string& eventToken) {
    Log::Info("attribution (not sent): event " + eventToken);
}

}  // namespace engine
