/*
 * Hands the vertical names to the actor's laser, made if need be; turn-on frames already running
 * restart under the new prefix.
 */
#include "game/objects/LaserUpDown.h"

#include "game/core/Actor.h"
#include "game/objects/Laser.h"

namespace twofold {

void LaserUpDown::OnAdd(Actor* actor) {
    Ability::OnAdd(actor);
    Laser* laser = selfActor ? selfActor->EnsureAbility<Laser>(AbilityType::LASER) : nullptr;
    if (!laser) return;
    laser->SetLaserAnimationName(laserAnimationName);
    laser->SetLaserName(laserName);
    laser->SetTurnOnAnimationName(turnOnName);
}

}  // namespace twofold
