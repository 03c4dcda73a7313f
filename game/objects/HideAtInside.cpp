#include "game/objects/HideAtInside.h"

#include "game/core/Actor.h"

namespace twofold {

void HideAtInside::OnAdd(Actor* actor) {
    Ability::OnAdd(actor);
    const bool isMadeReversed = isReverseAdded;
    isReverseAdded = false;  // only for the first add
    if (isMadeReversed && IsAsUnreversedCheck()) {
        // Both unreversed checks would leave the object as it is: only the reversed one acts.
        isReverse = true;
        CheckShow();
        return;
    }
    CheckShow();
    isReverse = false;
    CheckShow();
    if (isMadeReversed) SetReverse(true);
}

bool HideAtInside::IsAsUnreversedCheck() const {
    // A show with no cached object caches it first, so it is not skipped.
    if (!selfActor || !selfActor->myGameObject) return false;
    return selfActor->myGameObject->ActiveSelf() == !IsInside();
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
