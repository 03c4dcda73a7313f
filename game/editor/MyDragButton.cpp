/*
 * Relays pointer events to listeners without their data; a press and release without a drag still
 * invokes m_OnClick once.
 */
#include "game/editor/MyDragButton.h"

namespace twofold {

void MyDragButton::OnPointerDown(const engine::PointerEventData&) {
    m_TouchDown.Invoke();
}
void MyDragButton::OnPointerUp(const engine::PointerEventData&) {
    m_OnClick.Invoke();
    m_Realse.Invoke();
}
// Invokes nothing: drag steps start with the first OnDrag.
void MyDragButton::OnBeginDrag(const engine::PointerEventData&) {}
void MyDragButton::OnDrag(const engine::PointerEventData&) {
    m_OnClick.Invoke();
}

}  // namespace twofold
