/*
 * Gives the actor's lift a rail offset of -54 px when added and +54 px when removed, rebuilding
 * the rail after each change so that it is laid out with the new value.
 */
#include "game/objects/ElevatorRight.h"

#include "game/core/Actor.h"
#include "game/objects/Elevator.h"

namespace twofold {

void ElevatorRight::OnAdd(Actor* actor) {
    Ability::OnAdd(actor);
    Elevator* elevator = actor->EnsureAbility<Elevator>(AbilityType::ELEVATOR);
    if (!elevator) return;
    elevator->SetOffsetX(offsetX);
    elevator->BuildRail(true);
}

void ElevatorRight::OnRemove() {
    // Copied first, so the lookup below does not depend on what the base call leaves in selfActor.
    Actor* actor = selfActor;
    Ability::OnRemove();
    Elevator* elevator = actor ? actor->GetAbility<Elevator>(AbilityType::ELEVATOR) : nullptr;
    if (!elevator) return;
    elevator->SetOffsetX(-offsetX);
    elevator->BuildRail(true);
}

}  // namespace twofold
