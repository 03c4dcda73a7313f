/*
 * Adds a looping frame animation and the HIDEATINSIDE ability to its actor, and starts the loop
 * only if the animation exists.
 */
#include "game/objects/StoveOrFire.h"

#include "game/core/Actor.h"
#include "game/look/FrameAnimation.h"

namespace twofold {

void StoveOrFire::OnAdd(Actor* actor) {
    Ability::OnAdd(actor);
    if (!actor) return;
    auto* animation = actor->EnsureAbility<FrameAnimation>(AbilityType::FRAMEANIMATION);
    actor->AddAbility(AbilityType::HIDEATINSIDE);
    if (animation) animation->PlayLoopAnimation();
}

}  // namespace twofold
