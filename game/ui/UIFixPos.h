#pragma once

#include "game/core/BaseBehaviour.h"

namespace twofold {

// Adapts its canvas element to the real screen aspect once, when created: the x position and
// scale are stretched by the screen ratio (wider than 16:9 above 1).
class UIFixPos : public BaseBehaviour {
  public:
    UIFixPos() = default;
    UIFixPos(const UIFixPos&) = default;
    ENGINE_CLONEABLE(UIFixPos)

    void OnCreate() override;

    // Also adapt the vertical axis; the scale then never grows beyond its scene value.
    bool isFixedY = false;
    // Leave the element alone on screens wider than 16:9.
    bool isJustFixedHighScreen = false;
};

}  // namespace twofold
