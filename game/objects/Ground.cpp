/*
 * Builds a land tile out of two other abilities that do all the work; the actor must not be null.
 */
#include "game/objects/Ground.h"

#include "game/core/Actor.h"
#include "game/objects/Collision.h"
#include "game/objects/GreyInside.h"

namespace twofold {

void Ground::OnAdd(Actor* actor) {
    Ability::OnAdd(actor);
    actor->AddAbilityOf<Collision>(AbilityType::COLLISION);
    actor->AddAbilityOf<GreyInside>(AbilityType::GREYINSIDE);
}

}  // namespace twofold
