/*
 * Hides its actor in the inside world by adding HIDEATINSIDE to it.
 */
#include "game/story/TownThing.h"

#include "game/core/Actor.h"

namespace twofold {

void TownThing::OnAdd(Actor* actor) {
    Ability::OnAdd(actor);
    if (actor) actor->AddAbility(AbilityType::HIDEATINSIDE);
}

}  // namespace twofold
