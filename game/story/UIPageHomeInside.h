#pragma once

#include "game/ui/UIPage.h"

namespace twofold {

// The home-interior page: the inside of the home the player walks in front of, and the gallery
// of story pictures. Closed once set up; shown by UIRoot::ShowUIPageHome. For now the gallery
// and the paused look are empty. TODO(wire): they arrive with the home hub.
class UIPageHomeInside : public UIPage {
  public:
    UIPageHomeInside() = default;
    UIPageHomeInside(const UIPageHomeInside& other) = default;
    ENGINE_CLONEABLE(UIPageHomeInside)

    void InitPage() override {
        UIPage::InitPage();
        Close();
    }
    // Closes the gallery (the touch page's Back button).
    void HideCG() {
        // TODO(wire): gallery off, input back, home picture and player shown, HUD restored.
    }
    // The level page's pause and resume while the player is inside the home.
    void OnPause() {
        // TODO(wire): the home pictures take the shared Main material.
    }
    void OnResume() {
        // TODO(wire): the home pictures' material cleared.
    }
};

}  // namespace twofold
