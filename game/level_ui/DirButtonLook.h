#pragma once

#include "engine/core/Object.h"

namespace engine {
class Image;
}  // namespace engine

namespace twofold {

// What one direction button of the pad does on its pointer events: sets or clears its
// direction flag on the input controller and lights the pad's pictures. Shared by the left and
// right buttons, which differ only in the flag and the picture they own.
class DirButtonLook {
  public:
    DirButtonLook() = delete;

    // Which flag a button drives.
    enum class Side { Left, Right };

    // Shown or hidden: flag cleared, own picture transparent.
    static void OnShownOrHidden(Side side, engine::Image* own);
    // Pointer entered: flag set, own picture lit, the others transparent, the dialog half faded.
    static void OnEnter(Side side, engine::Image* own, engine::Image* other, engine::Image* mid);
    // Pointer released or left: flag cleared, own picture transparent, middle half lit, the
    // dialog opaque again.
    static void OnLeave(Side side, engine::Image* own, engine::Image* mid);
};

}  // namespace twofold
