/*
 * Passes the vertical names to the ensured laser first and removes the trigger last, because
 * setting the turn-on name also writes that trigger's look.
 */
#include "game/objects/LaserUpDownNoTrigger.h"

#include "game/core/Actor.h"
#include "game/objects/Laser.h"

namespace twofold {

void LaserUpDownNoTrigger::OnAdd(Actor* actor) {
    Ability::OnAdd(actor);
    if (!selfActor) return;
    if (Laser* laser = selfActor->EnsureAbility<Laser>(AbilityType::LASER)) {
        laser->SetLaserAnimationName(laserAnimationName);
        laser->SetLaserName(laserName);
        laser->SetTurnOnAnimationName(turnOnName);
    }
    selfActor->RemoveAbility(AbilityType::TRIGGER);
}

}  // namespace twofold
