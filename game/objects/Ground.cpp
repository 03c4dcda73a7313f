#include "game/objects/Ground.h"

#include "game/core/Actor.h"

namespace twofold {

void Ground::OnAdd(Actor* actor) {
    Ability::OnAdd(actor);
    actor->AddAbility(AbilityType::COLLISION);
    actor->AddAbility(AbilityType::GREYINSIDE);
}

}  // namespace twofold
