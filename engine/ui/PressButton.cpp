/*
 * Fires its click event on pointer down; creation asks for the event system.
 */
#include "engine/ui/PressButton.h"

#include "engine/ui/EventSystem.h"

namespace engine {

void PressButton::OnCreate() {
    EventSystem::Current();
}

void PressButton::OnPointerDown(const PointerEventData&) {
    onClick_.Invoke();
}

}  // namespace engine
