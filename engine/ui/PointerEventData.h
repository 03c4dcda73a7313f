#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

// What the event system knows about one pointer (a touch, or the mouse as touch 0) when it
// raises an event. Positions are window pixels, origin bottom-left, y up.
struct PointerEventData {
    int pointerId = 0;
    Vector2 position;
    Vector2 delta;  // since the previous frame
    Vector2 pressPosition;
    Vector2 scrollDelta;           // wheel steps, y positive away from the user
    Ref<GameObject> pointerEnter;  // topmost raycast target under the pointer, if any
    Ref<GameObject> pointerPress;  // the object that took the press (receives up and click)
    Ref<GameObject> pointerDrag;   // the object that receives the drag events
    bool dragging = false;
    bool eligibleForClick = false;

    GameObject* PointerEnter() const { return pointerEnter.Get(); }
    GameObject* PointerPress() const { return pointerPress.Get(); }
    GameObject* PointerDrag() const { return pointerDrag.Get(); }
};

}  // namespace engine
