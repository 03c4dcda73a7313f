#pragma once

#include "game/core/UIPage.h"

namespace twofold {

// The rewarded-ad hint page; closed once set up. Its buttons arrive with the in-level interface.
class UIPageAD : public UIPage {
  public:
    UIPageAD() = default;
    UIPageAD(const UIPageAD& other) = default;
    ENGINE_CLONEABLE(UIPageAD)

    void InitPage() override {
        UIPage::InitPage();
        Close();
    }
};

}  // namespace twofold
