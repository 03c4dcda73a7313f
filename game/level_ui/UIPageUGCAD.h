#pragma once

#include "game/core/UIPage.h"

namespace twofold {

// The community level's skin-trial page, opened and closed by the level page
// (UIPageScene::ShowUIPageUGCAD / HideUIPageUGCAD); closed once set up. Its skin offer arrives
// with the in-level interface.
class UIPageUGCAD : public UIPage {
  public:
    UIPageUGCAD() = default;
    UIPageUGCAD(const UIPageUGCAD& other) = default;
    ENGINE_CLONEABLE(UIPageUGCAD)

    void InitPage() override {
        UIPage::InitPage();
        Close();
    }
};

}  // namespace twofold
