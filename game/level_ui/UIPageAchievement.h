#pragma once

#include "game/core/UIPage.h"

namespace twofold {

// The achievement toast page, held by both scene roots; closed once set up. The toast arrives
// with the in-level interface.
class UIPageAchievement : public UIPage {
  public:
    UIPageAchievement() = default;
    UIPageAchievement(const UIPageAchievement& other) = default;
    ENGINE_CLONEABLE(UIPageAchievement)

    void InitPage() override {
        UIPage::InitPage();
        Close();
    }
};

}  // namespace twofold
