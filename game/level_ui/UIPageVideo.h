#pragma once

#include "game/core/UIPage.h"

namespace twofold {

// The plain page behind a full-screen chapter-end video; closed once set up.
class UIPageVideo : public UIPage {
  public:
    UIPageVideo() = default;
    UIPageVideo(const UIPageVideo& other) = default;
    ENGINE_CLONEABLE(UIPageVideo)

    void InitPage() override {
        UIPage::InitPage();
        Close();
    }
};

}  // namespace twofold
