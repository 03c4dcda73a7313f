#pragma once

#include "engine/ui/EventHandlers.h"
#include "game/core/BaseBehaviour.h"

namespace twofold {

// Passes a press or drag on its object to the game root's scene-model page, which places the
// current sprite at the pen cell while its background sheet shows. In the phone editor that page
// stays closed, so nothing is placed.
class DragListener : public BaseBehaviour,
                     public engine::IPointerDownHandler,
                     public engine::IBeginDragHandler,
                     public engine::IDragHandler {
  public:
    DragListener() = default;
    DragListener(const DragListener& other) = default;
    ENGINE_CLONEABLE(DragListener)

    void OnPointerDown(const engine::PointerEventData& data) override;
    void OnBeginDrag(const engine::PointerEventData& data) override;
    void OnDrag(const engine::PointerEventData& data) override;
};

}  // namespace twofold
