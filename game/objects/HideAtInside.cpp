#include "game/objects/HideAtInside.h"

#include "game/core/Actor.h"

namespace twofold {

void HideAtInside::OnAdd(Actor* actor) {
    Ability::OnAdd(actor);
    CheckShow();
    isReverse = false;
    CheckShow();
}

void HideAtInside::OnGameStateEnterRestart() {
    CheckShow();
}

void HideAtInside::OnChangeToInsideWorld() {
    CheckShow();
}

void HideAtInside::OnChangeToOutsideWorld() {
    CheckShow();
}

void HideAtInside::CheckShow() {
    if (!selfActor || !selfActor->GetGameObject()) return;
    if (IsInside() == isReverse) {
        selfActor->ShowGameObject();
    } else {
        selfActor->HideGameObject();
    }
}

void HideAtInside::SetReverse(bool value) {
    isReverse = value;
    CheckShow();
}

}  // namespace twofold
