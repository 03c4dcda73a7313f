#pragma once

#include <vector>

#include "game/core/UIPage.h"

namespace twofold {

// The coin shop page with gifts, themes and skins, held by both scene roots. For now the page
// (closed once set up) and the skin draw other pages use; the shelves arrive with the front end.
class UIPageSendGiftAndShop : public UIPage {
  public:
    UIPageSendGiftAndShop() = default;
    UIPageSendGiftAndShop(const UIPageSendGiftAndShop& other) = default;
    ENGINE_CLONEABLE(UIPageSendGiftAndShop)

    void InitPage() override {
        UIPage::InitPage();
        Close();
    }

    // randomSkinCount skin ids the player does not own, without repetition. Until the shop
    // knows the owned skins it answers the skins 1, 2, ... in order (at most 7, then the loop
    // index); a count of 0 or less gives an empty list.
    static std::vector<int> GetRandomSkinWithOutOwn(int randomSkinCount);
};

}  // namespace twofold
