#pragma once

#include "game/core/UIPage.h"

namespace twofold {

// The phone touch-control page of the level page. For now only the page itself, found by the
// game-scene root; its buttons and modes arrive with the in-level interface.
class UIPagePhonePart : public UIPage {
  public:
    UIPagePhonePart() = default;
    UIPagePhonePart(const UIPagePhonePart& other) = default;
    ENGINE_CLONEABLE(UIPagePhonePart)

    // Direction-pad and button sprites for the stored joystick mode; for now it changes nothing.
    void CheckButtonMode() {}
};

}  // namespace twofold
