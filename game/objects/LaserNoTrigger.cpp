/*
 * Adding the laser brings its trigger along, so the trigger is removed only afterwards.
 */
#include "game/objects/LaserNoTrigger.h"

#include "game/core/Actor.h"

namespace twofold {

void LaserNoTrigger::OnAdd(Actor* actor) {
    Ability::OnAdd(actor);
    if (!selfActor) return;
    selfActor->AddAbility(AbilityType::LASER);
    selfActor->RemoveAbility(AbilityType::TRIGGER);
}

}  // namespace twofold
