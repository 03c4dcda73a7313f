#pragma once

#include "game/core/UIPage.h"

namespace twofold {

// The start scene's community page. For now only the page, closed once set up; its lists and
// dialogs arrive with the community pages.
class UIPageUGC : public UIPage {
  public:
    UIPageUGC() = default;
    UIPageUGC(const UIPageUGC& other) = default;
    ENGINE_CLONEABLE(UIPageUGC)

    void InitPage() override {
        UIPage::InitPage();
        Close();
    }
};

}  // namespace twofold
