// Gifts: the gift replies reach the gift page of the scene (the start scene's first), and a
// watched video becomes the free gift while that page shows its gift panel.
#include "game/community/UIPageUGC.h"
#include "game/content/GiftEvents.h"
#include "game/frontend/GameWiringSupport.h"
#include "game/frontend/UIPageSendGiftAndShop.h"
#include "game/online/ADHelper.h"
#include "game/online/NetworkController.h"

namespace twofold::wiring {

namespace {

UIPageSendGiftAndShop* SceneGiftPage() {
    if (UIRootMain* mainRoot = UIRootMain::GetInstance())
        return mainRoot->GetPage<UIPageSendGiftAndShop>();
    return RootPage<UIPageSendGiftAndShop>();
}

// The free gift for the level of the scene: the detail's level in the start scene, the level
// being played in the game scene.
bool TakeFreeGift() {
    UIPageSendGiftAndShop* page = SceneGiftPage();
    if (!page || !page->IsShowing() || !page->IsShowingSendGift()) return false;
    NetworkController* network = NetworkController::GetInstance();
    if (UIRootMain* mainRoot = UIRootMain::GetInstance()) {
        const UIPageUGC* ugc = mainRoot->GetUIPageUGC();
        if (!ugc) return false;
        const MapInfo& info = ugc->GetCurMapinfo();
        network->Stage_RewardFree(info.sid, info.author_id);
    } else {
        const MapInfo& info = network->GetCurMapInfo();
        network->Stage_RewardFree(info.sid, info.author_id);
    }
    page->HideDialog_SendGiftDialog();
    page->HideDialog_SendGift();
    return true;
}

}  // namespace

void WireGifts() {
    ADHelper::SetFreeGiftTaker(&TakeFreeGift);
    EventHub::Subscribe<GiftAccepted>([](const GiftAccepted&) {
        if (UIPageSendGiftAndShop* page = SceneGiftPage()) page->OnResponseRewardChnage();
    });
    EventHub::Subscribe<GiftRefused>([](const GiftRefused&) {
        if (UIPageSendGiftAndShop* page = SceneGiftPage()) page->OnResponseRewardFail();
    });
}

}  // namespace twofold::wiring
