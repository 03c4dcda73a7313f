#include "game/objects/ObjectInside.h"

#include "game/core/Actor.h"
#include "game/core/FrameAnimation.h"
#include "game/objects/Pickable.h"

namespace twofold {

void ObjectInside::OnAdd(Actor* actor) {
    Ability::OnAdd(actor);
    if (auto* animation = actor->EnsureAbility<FrameAnimation>(AbilityType::FRAMEANIMATION))
        animation->PlayLoopAnimation();
    if (auto* pickable = actor->EnsureAbility<Pickable>(AbilityType::PICKABLE))
        pickable->SetPickedEffectName(pickedEffectName);
}

}  // namespace twofold
