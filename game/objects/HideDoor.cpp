/*
 * Hides or shows the actor's object on request, and does nothing without an actor.
 */
#include "game/objects/HideDoor.h"

#include "game/core/Actor.h"

namespace twofold {

void HideDoor::Hide(bool isHide) {
    if (!selfActor) return;
    if (isHide)
        selfActor->HideGameObject();
    else
        selfActor->ShowGameObject();
}

}  // namespace twofold
