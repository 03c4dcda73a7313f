#include "game/ui/MyButton.h"

#include "engine/ui/EventSystem.h"

namespace twofold {

void MyButton::OnCreate() {
    BaseBehaviour::OnCreate();
    // Pointer events reach canvas objects only once the event system runs.
    engine::EventSystem::Current();
}

void MyButton::OnPointerDown(const engine::PointerEventData&) {
    OnPress();
}

void MyButton::OnPress() {
    m_OnClick.Invoke();
}

}  // namespace twofold
