// The wiring of the coin-props page and the chapter-pack result: the server client's coin
// records reach the shop's coins and the game scene's props page; a finished pack level shows
// its result page.
#include "game/content/GameEvents.h"
#include "game/content/PropsEvents.h"
#include "game/frontend/GameWiringSupport.h"
#include "game/frontend/UIPageDLCSuccess.h"
#include "game/frontend/UIPageQuickBuyProps.h"
#include "game/frontend/UIPageSendGiftAndShop.h"

namespace twofold::wiring {

void WirePropsAndPackResult() {
    EventHub::Subscribe<PropsCoinsArrived>(
        [](const PropsCoinsArrived& event) { UIPageSendGiftAndShop::myCoinCount = event.gold; });
    EventHub::Subscribe<UserGoldCountChanged>([](const UserGoldCountChanged&) {
        if (UIPageQuickBuyProps* page = RootPage<UIPageQuickBuyProps>()) page->RefreshMyGoldCount();
    });
    EventHub::Subscribe<PackLevelFinished>([](const PackLevelFinished& event) {
        if (UIPageDLCSuccess* page = RootPage<UIPageDLCSuccess>()) {
            page->SetMapIDForDLCPortal(event.portalMapID);
            page->Show();
        }
    });
}

}  // namespace twofold::wiring
