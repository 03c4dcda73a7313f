/*
 * Dresses the actor's Switch for the TV look: OnAdd hands it the turn frames, and each tick polls
 * it to add the loop that follows them. The on state is kept in the Switch, not here.
 */
#include "game/objects/TVSwitch.h"

#include "game/core/Actor.h"
#include "game/look/AtlasHelper.h"
#include "game/look/FrameAnimation.h"
#include "game/objects/LightLine.h"
#include "game/objects/Switch.h"

namespace twofold {

void TVSwitch::OnAdd(Actor* actor) {
    Ability::OnAdd(actor);
    if (!actor) return;
    if (Switch* sw = actor->EnsureAbility<Switch>(AbilityType::SWITCH)) {
        // Both directions share one set of frames; the true has them run backwards for turning
        // off.
        sw->SetTurnOffAnimation(turnOnAnimationName, true);
        sw->SetTurnOnAnimation(turnOnAnimationName);
    }
}

void TVSwitch::Tick() {
    CheckLoopAnimation();
}

void TVSwitch::OnGameStateEnterStart() {
    Ability::OnGameStateEnterStart();
    PlayLightAnimation();
}

void TVSwitch::CheckLoopAnimation() {
    if (!selfActor) return;
    const Switch* sw = selfActor->GetAbility<Switch>(AbilityType::SWITCH);
    auto* animation = selfActor->GetAbility<FrameAnimation>(AbilityType::FRAMEANIMATION);
    // Waiting for IsPlaying to end lets the turn-on frames finish, and keeps a running loop from
    // being restarted every tick.
    if (!sw || !sw->IsOn() || !animation || animation->IsPlaying()) return;
    animation->PlayAnimation(AtlasHelper::GetInstance()->GetSceneAtlas(), loopAnimation, true, true,
                             false);
}

void TVSwitch::PlayLightAnimation() {
    if (!selfActor) return;
    if (auto* light = selfActor->EnsureAbility<LightLine>(AbilityType::LIGHTLINE))
        light->ShowLightAnimation(lightAnimationName);
}

}  // namespace twofold
