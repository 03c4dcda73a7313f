/*
 * Gives the actor's Switch its lever frames and picks a light from the state that Switch holds.
 */
#include "game/objects/WrenchSwitch.h"

#include "game/core/Actor.h"
#include "game/objects/LightLine.h"
#include "game/objects/Switch.h"

namespace twofold {

void WrenchSwitch::OnAdd(Actor* actor) {
    Ability::OnAdd(actor);
    if (!actor) return;
    if (Switch* sw = actor->EnsureAbility<Switch>(AbilityType::SWITCH)) {
        // The turn-on frames serve here too, run backwards by the true.
        sw->SetTurnOffAnimation(turnOnAnimationName, true);
        sw->SetTurnOnAnimation(turnOnAnimationName);
    }
}

void WrenchSwitch::OnGameStateEnterStart() {
    Ability::OnGameStateEnterStart();
    PlayLightAnimation();
}

void WrenchSwitch::PlayLightAnimation() {
    if (!selfActor) return;
    const Switch* sw = selfActor->GetAbility<Switch>(AbilityType::SWITCH);
    if (!sw) return;
    // The state is read at the moment of the call, so a later change needs another call to show.
    if (LightLine* light = selfActor->EnsureAbility<LightLine>(AbilityType::LIGHTLINE))
        light->ShowLightAnimation(sw->IsOn() ? lightAnimationNameOn : lightAnimationNameOff);
}

}  // namespace twofold
