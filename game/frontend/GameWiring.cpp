#include "game/frontend/GameWiring.h"

#include "game/core/EventHub.h"
#include "game/core/GameEvents.h"
#include "game/online/GAHelper.h"

namespace twofold {

void WireGameEvents() {
    EventHub::Subscribe<AnalyticsEvent>(
        [](const AnalyticsEvent& event) { GAHelper::SendEvent(event.name); });
}

}  // namespace twofold
