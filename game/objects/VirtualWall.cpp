/*
 * Leaves the wall's behaviour to two abilities added here, GREYINSIDE and HIDEATINSIDE.
 */
#include "game/objects/VirtualWall.h"

#include "game/core/Actor.h"

namespace twofold {

void VirtualWall::OnAdd(Actor* actor) {
    Ability::OnAdd(actor);
    actor->AddAbility(AbilityType::GREYINSIDE);
    actor->AddAbility(AbilityType::HIDEATINSIDE);
}

}  // namespace twofold
