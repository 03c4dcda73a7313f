/*
 * Greys the actor in the inside world and gives it one solid box, sized and placed from the fields
 * as they stand when OnAdd runs.
 */
#include "game/story/TownShop.h"

#include "game/core/Actor.h"
#include "game/objects/Collision.h"

namespace twofold {

void TownShop::OnAdd(Actor* actor) {
    Ability::OnAdd(actor);
    if (!actor) return;
    actor->AddAbility(AbilityType::GREYINSIDE);
    if (auto* collision = actor->EnsureAbility<Collision>(AbilityType::COLLISION)) {
        collision->SetColliderSizeX(colliderSizeX);
        collision->SetColliderSizeY(colliderSizeY);
        // With the default fields the box spans x -14 to 86 and y -124 to -92.
        collision->SetColliderOffsetX(colliderOffsetX);
        collision->SetColliderOffsetY(colliderOffsetY);
        collision->SetTrigger(false);
    }
}

}  // namespace twofold
