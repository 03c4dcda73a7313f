/*
 * Adding this ability only sets the reverse flag on the actor's DamageableRock, so the breaking
 * rules stay in that class.
 */
#include "game/objects/DamageableRockInside.h"

#include "game/core/Actor.h"
#include "game/objects/DamageableRock.h"

namespace twofold {

void DamageableRockInside::OnAdd(Actor* actor) {
    Ability::OnAdd(actor);
    if (!actor) return;
    if (auto* rock = actor->EnsureAbility<DamageableRock>(AbilityType::DAMAGEABLEROCK))
        rock->SetIsReverse(true);
}

}  // namespace twofold
