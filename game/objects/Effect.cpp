#include "game/objects/Effect.h"

#include "game/core/Actor.h"
#include "game/look/FrameAnimation.h"

namespace twofold {

void Effect::OnAdd(Actor* actor) {
    Ability::OnAdd(actor);
}

void Effect::OnGameStateEnterRestart() {
    if (!selfActor) return;
    // Hidden but still running, the copy would count as busy for good and never be reused.
    auto* animation = selfActor->GetAbility<FrameAnimation>(AbilityType::FRAMEANIMATION);
    if (animation && animation->IsPlaying()) animation->StopAnimation();
    selfActor->HideGameObject();
}

}  // namespace twofold
