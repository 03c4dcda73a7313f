#include "game/frontend/UIPageSendGiftAndShop.h"

namespace twofold {

namespace {
constexpr int SKIN_COUNT = 7;
}  // namespace

void UIPageSendGiftAndShop::ShowDialog_Shop(bool isFromSendGiftPanel) {
    isFromSendGift = isFromSendGiftPanel;
    isShowSkinTab = false;
    Show();
}

std::vector<int> UIPageSendGiftAndShop::GetRandomSkinWithOutOwn(int randomSkinCount) {
    // TODO(coin shop): draw at random from the skins 1..7 missing from the owned-skin list.
    std::vector<int> skins;
    for (int i = 0; i < randomSkinCount; ++i)
        skins.push_back(i < SKIN_COUNT ? i + 1 : i);
    return skins;
}

}  // namespace twofold
