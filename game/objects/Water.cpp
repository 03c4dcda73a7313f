/*
 * Sets everything up once, on adding; the abilities it adds do the rest.
 */
#include "game/objects/Water.h"

#include "engine/ui/Image.h"
#include "game/core/Actor.h"
#include "game/look/FrameAnimation.h"

namespace twofold {

void Water::OnAdd(Actor* actor) {
    Ability::OnAdd(actor);
    if (!actor) return;
    if (auto* animation = actor->EnsureAbility<FrameAnimation>(AbilityType::FRAMEANIMATION))
        animation->PlayLoopAnimation();
    actor->AddAbility(AbilityType::GREYINSIDE);
    // With raycasts off, touches reach whatever lies beneath the water.
    if (engine::Image* image = actor->GetImage()) image->SetRaycastTarget(false);
}

}  // namespace twofold
