#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/core/UIPage.h"

namespace twofold {

// The pause page, closed once set up. For now only showing and closing; its sliders, skins,
// detail pager and text printers arrive with the in-level interface.
class UIPagePauseGame : public UIPage {
  public:
    UIPagePauseGame() = default;
    UIPagePauseGame(const UIPagePauseGame& other) = default;
    ENGINE_CLONEABLE(UIPagePauseGame)

    void InitPage() override {
        UIPage::InitPage();
        Close();
    }

    // Restarts the typing of the page's active text printers; none exist yet.
    void RefreshPrinters() {}

    // One close button per mechanic-detail page; a text printer shows element curDetel when its
    // typing finishes. Empty until the detail pages exist.
    std::vector<engine::Ref<engine::GameObject>> buttonCloses;
};

}  // namespace twofold
