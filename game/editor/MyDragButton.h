#pragma once

#include "engine/ui/EventHandlers.h"
#include "engine/ui/UIEvent.h"
#include "game/core/BaseBehaviour.h"

namespace twofold {

// Press, drag and release of the pen, the draw handle and the selection's move handle. A
// release always delivers one more drag step (m_OnClick) before the release (m_Realse).
class MyDragButton : public BaseBehaviour,
                     public engine::IPointerDownHandler,
                     public engine::IPointerUpHandler,
                     public engine::IBeginDragHandler,
                     public engine::IDragHandler {
  public:
    MyDragButton() = default;
    // A copy starts with no listeners: they belong to whoever wired the original.
    MyDragButton(const MyDragButton& other) = default;
    ENGINE_CLONEABLE(MyDragButton)

    void OnPointerDown(const engine::PointerEventData& data) override;
    void OnPointerUp(const engine::PointerEventData& data) override;
    void OnBeginDrag(const engine::PointerEventData& data) override;
    void OnDrag(const engine::PointerEventData& data) override;

    engine::Event<> m_TouchDown;
    engine::Event<> m_OnClick;
    engine::Event<> m_Realse;
};

}  // namespace twofold
