/*
 * Checks interactability at the click itself, then raises the event.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) onClick_.Invoke();
}

}  // namespace engine
