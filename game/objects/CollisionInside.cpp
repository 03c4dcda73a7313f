/*
 * Recomputes whether the actor's collider is on when the ability is added, at game start, on a
 * change of world and when the rule is reversed, each time from the current state rather than by
 * toggling.
 */
#include "game/objects/CollisionInside.h"

#include "engine/core/GameObject.h"
#include "game/core/Actor.h"
#include "game/objects/Collision.h"

namespace twofold {

void CollisionInside::OnAdd(Actor* actor) {
    Ability::OnAdd(actor);
    CheckColliderEnable();
}

void CollisionInside::OnGameStateEnterStart() {
    CheckColliderEnable();
}

void CollisionInside::OnChangeToInsideWorld() {
    CheckColliderEnable();
}

void CollisionInside::OnChangeToOutsideWorld() {
    CheckColliderEnable();
}

void CollisionInside::CheckColliderEnable() {
    if (!selfActor) return;
    Collision* collision = selfActor->EnsureAbility<Collision>(AbilityType::COLLISION);
    if (!collision) return;
    const engine::GameObject* object = selfActor->GetGameObject();
    const bool isActive = object && object->ActiveInHierarchy();
    // Normal: inside gives true != false, on. Reversed: inside gives true != true, off, and
    // outside gives on.
    collision->SetEnable(isActive && IsInside() != isReverse);
}

void CollisionInside::SetReverse(bool value) {
    isReverse = value;
    CheckColliderEnable();
}

}  // namespace twofold
