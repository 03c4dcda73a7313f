#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/EventHandlers.h"

namespace twofold {

// The swipe on a page of the pause page's strip (the page's parent). The strip follows the
// drag across the 1920 px canvas; a release more than a fifth of the canvas away turns one page.
// Ignored while the mechanic detail page shows.
class MyDetailDrag : public engine::Component,
                     public engine::IBeginDragHandler,
                     public engine::IDragHandler,
                     public engine::IEndDragHandler {
  public:
    // Share of the canvas width a release must pass to turn the page.
    static constexpr float TURN_SHARE = 0.2f;

    MyDetailDrag() = default;
    MyDetailDrag(const MyDetailDrag& other) = default;
    ENGINE_CLONEABLE(MyDetailDrag)

    void OnDragBegin(const engine::PointerEventData& data);
    void OnDragMove(const engine::PointerEventData& data);
    void OnDragEnd(const engine::PointerEventData& data);

    void OnBeginDrag(const engine::PointerEventData& data) override { OnDragBegin(data); }
    void OnDrag(const engine::PointerEventData& data) override { OnDragMove(data); }
    void OnEndDrag(const engine::PointerEventData& data) override { OnDragEnd(data); }

    // Pointer position at the drag's start as shares of the screen width and height.
    engine::Vector2 posBeginInput;
    // The strip's anchored position at the drag's start.
    engine::Vector2 posBegin;
    int ID = -1;
};

}  // namespace twofold
