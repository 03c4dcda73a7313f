#include "game/frontend/UIPageSendGiftAndShop.h"

namespace twofold {

void UIPageSendGiftAndShop::ShowDialog_Shop(bool isFromSendGiftPanel) {
    isFromSendGift = isFromSendGiftPanel;
    isShowSkinTab = false;
    Show();
}

}  // namespace twofold
