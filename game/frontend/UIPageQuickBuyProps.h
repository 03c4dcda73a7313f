#pragma once

#include "game/core/UIPage.h"

namespace twofold {

// The page selling the in-level props for coins. For now only the page, closed once set up;
// its packages arrive with the front end.
class UIPageQuickBuyProps : public UIPage {
  public:
    UIPageQuickBuyProps() = default;
    UIPageQuickBuyProps(const UIPageQuickBuyProps& other) = default;
    ENGINE_CLONEABLE(UIPageQuickBuyProps)

    void InitPage() override {
        UIPage::InitPage();
        Close();
    }
};

}  // namespace twofold
