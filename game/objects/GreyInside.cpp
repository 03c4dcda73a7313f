/*
 * Keeps the actor's grey look equal to IsInside by setting it afresh on each of the events handled
 * here.
 */
#include "game/objects/GreyInside.h"

#include "game/core/Actor.h"

namespace twofold {

void GreyInside::OnGameStateEnterStart() {
    CheckWorld();
}

void GreyInside::OnGameStateEnterRestart() {
    CheckWorld();
}

void GreyInside::OnChangeToOutsideWorld() {
    CheckWorld();
}

void GreyInside::CheckWorld() {
    if (selfActor) selfActor->SetGrey(IsInside());
}

}  // namespace twofold
