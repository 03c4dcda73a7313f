// The real-name registration panel of the start scene acts on the server's skip answer.
#include "game/content/EventHub.h"
#include "game/content/GameEvents.h"
#include "game/frontend/GameWiringSupport.h"
#include "game/frontend/UIPageMain.h"

namespace twofold::wiring {

void WireRealName() {
    EventHub::Subscribe<RealNameSkipAnswered>([](const RealNameSkipAnswered& event) {
        if (UIPageMain* page = StartScenePage<UIPageMain>())
            page->OnCanSkipAntiAddiction(event.can);
    });
}

}  // namespace twofold::wiring
