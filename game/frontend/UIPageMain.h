#pragma once

#include "engine/core/Object.h"
#include "game/core/UIPage.h"

namespace engine {
class Image;
}  // namespace engine

namespace twofold {

// The start scene's first page: notice board, logins and the main menu. For now only the page
// and its full-screen touch blocker; its start-up flow and menu arrive with the front end.
class UIPageMain : public UIPage {
  public:
    UIPageMain() = default;
    UIPageMain(const UIPageMain& other) = default;
    ENGINE_CLONEABLE(UIPageMain)

    // Activate or deactivate imageAgainstTouch (nothing without one): while it shows, no
    // control of the start scene reacts to touches. The menu's mosaic transitions call them.
    // TODO(wire): the menu's transitions install ImageEffect_Mosaic on the main camera.
    void ShowimageAgainstTouch();
    void HideimageAgainstTouch();

    // Scene wiring (set by the start scene's builder).
    engine::Ref<engine::Image> imageAgainstTouch;
};

}  // namespace twofold
