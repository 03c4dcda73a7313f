#include "game/objects/ObjectInside.h"

#include "game/core/Actor.h"
#include "game/look/FrameAnimation.h"
#include "game/objects/Pickable.h"

namespace twofold {

void ObjectInside::OnAdd(Actor* actor) {
    Ability::OnAdd(actor);
    // The animation comes first; the pick-up's set-up starts its loop.
    actor->EnsureAbility<FrameAnimation>(AbilityType::FRAMEANIMATION);
    if (auto* pickable = actor->EnsureAbility<Pickable>(AbilityType::PICKABLE))
        pickable->SetPickedEffectName(pickedEffectName);
}

}  // namespace twofold
