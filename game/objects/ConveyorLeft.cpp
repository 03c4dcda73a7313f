/*
 * Adding the ability writes its direction and offset into the actor's CONVEYOR ability and
 * rebuilds the pieces; removal writes the negated values, so offset -108 becomes 108.
 */
#include "game/objects/ConveyorLeft.h"

#include "game/core/Actor.h"
#include "game/objects/Conveyor.h"

namespace twofold {

void ConveyorLeft::OnAdd(Actor* actor) {
    Ability::OnAdd(actor);
    Conveyor* conveyor = actor->EnsureAbility<Conveyor>(AbilityType::CONVEYOR);
    if (!conveyor) return;
    conveyor->SetMoveDir(moveDir);
    conveyor->SetOffsetX(offsetX);
    conveyor->BuildPieces(true);
}

void ConveyorLeft::OnRemove() {
    // Copied before the base call, so the lookup does not depend on selfActor surviving it.
    Actor* actor = selfActor;
    Ability::OnRemove();
    Conveyor* conveyor = actor ? actor->GetAbility<Conveyor>(AbilityType::CONVEYOR) : nullptr;
    if (!conveyor) return;
    conveyor->SetMoveDir(-moveDir);
    conveyor->SetOffsetX(-offsetX);
    conveyor->BuildPieces(true);
}

}  // namespace twofold
