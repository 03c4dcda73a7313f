/*
 * Links a receiver to the switches that share its id. TurnOn and TurnOff first bring those
 * switches into line, then play the look, pass the new state to the gun, laser, TV or flag on the
 * same actor, and write isOn last. SetIsOn can also be called alone, which skips the switches and
 * the look.
 */
#include "game/objects/Trigger.h"

#include "game/core/Actor.h"
#include "game/core/ActorManager.h"
#include "game/look/AtlasHelper.h"
#include "game/look/FrameAnimation.h"
#include "game/objects/BubbleGun.h"
#include "game/objects/Flag.h"
#include "game/objects/Laser.h"
#include "game/objects/Switch.h"
#include "game/objects/TV.h"

namespace twofold {

void Trigger::GetID() {
    // Overwrites triggerID, so a value from SetTriggerID lasts only until the next GetTriggerID. A
    // config that is no number gives 0 and so matches switches of id 0.
    triggerID = selfActor ? Switch::ParseID(selfActor->GetConfig()) : 0;
}

int Trigger::GetTriggerID() {
    GetID();
    return triggerID;
}

// Calls `fn` with every SWITCH of the trigger's id; the count is taken once, so switches added
// meanwhile wait for the next turn.
template <class Fn>
static void ForEachSameIDSwitch(Trigger& trigger, Fn&& fn) {
    ActorManager::ActorList* all = ActorManager::GetInstance()->GetAllActors();
    if (!all) return;
    const size_t count = all->size();
    // The second bound covers a list that shrinks while fn runs.
    for (size_t i = 0; i < count && i < all->size(); ++i) {
        Actor* actor = (*all)[i].Get();
        if (!ActorManager::IsLive((*all)[i])) continue;
        Switch* sw = actor->GetAbility<Switch>(AbilityType::SWITCH);
        if (sw && sw->GetSwitchID() == trigger.GetTriggerID()) fn(*sw);
    }
}

void Trigger::TurnOn() {
    if (isOn) return;
    // isOn is still false here, so the guard above would not stop a switch from calling back in;
    // passing true keeps the switches from firing triggers.
    ForEachSameIDSwitch(*this, [](Switch& sw) {
        if (!sw.IsOn()) sw.TurnOn(true);
    });
    PlayerTurnOnAnimation();
    OnTurnOn();
    SetIsOn(true);
}

void Trigger::TurnOff() {
    if (!isOn) return;
    ForEachSameIDSwitch(*this, [](Switch& sw) {
        if (sw.IsOn()) sw.TurnOff(true);
    });
    PlayerTurnOffAnimation();
    OnTurnOff();
    SetIsOn(false);
}

void Trigger::SetIsOn(bool value) {
    isOn = value;
    // Lets a direct SetIsOn drive a TV. Within TurnOn or TurnOff this is the second dispatch of
    // the same value.
    if (!selfActor || !selfActor->IsExistAbility(AbilityType::TV)) return;
    if (value)
        OnTurnOn();
    else
        OnTurnOff();
}

void Trigger::PlayerTurnOnAnimation() {
    if (turnOnAnimationName.empty() || !selfActor) return;
    if (auto* animation = selfActor->EnsureAbility<FrameAnimation>(AbilityType::FRAMEANIMATION)) {
        animation->StopAnimation();
        animation->PlayAnimation(AtlasHelper::GetInstance()->GetSceneAtlas(), turnOnAnimationName,
                                 true, isLoopTurnOnAnimation, false);
    }
}

void Trigger::PlayerTurnOffAnimation() {
    if (!selfActor) return;
    auto* animation = selfActor->EnsureAbility<FrameAnimation>(AbilityType::FRAMEANIMATION);
    if (!animation) return;
    // Without off frames the running ones are stopped, or left going when
    // isContinueAnimationAtTurnOff is set.
    if (turnOffAnimationName.empty()) {
        if (!isContinueAnimationAtTurnOff) animation->StopAnimation();
        return;
    }
    animation->PlayAnimation(AtlasHelper::GetInstance()->GetSceneAtlas(), turnOffAnimationName,
                             true, isLoopTurnOffAnimation, false);
    // Comes after PlayAnimation, which has already been given the off frames that are now to run
    // backwards.
    if (isReverseOffAnimation) animation->PlayReverse(isLoopTurnOffAnimation);
}

void Trigger::OnTurnOn() {
    if (!selfActor) return;
    if (auto* gun = selfActor->GetAbility<BubbleGun>(AbilityType::BUBBLEGUN)) {
        gun->TurnOn();
    } else if (auto* laser = selfActor->GetAbility<Laser>(AbilityType::LASER)) {
        // Inverted: a laser is lit while its trigger is off, so turning on puts it out.
        laser->SetIsOn(false);
    } else if (auto* tv = selfActor->GetAbility<TV>(AbilityType::TV)) {
        tv->SetIsOn(true);
    } else if (auto* flag = selfActor->GetAbility<Flag>(AbilityType::FLAG)) {
        flag->Fire();
    }
}

void Trigger::OnTurnOff() {
    if (!selfActor) return;
    if (auto* gun = selfActor->GetAbility<BubbleGun>(AbilityType::BUBBLEGUN)) {
        gun->TurnOff();
    } else if (auto* laser = selfActor->GetAbility<Laser>(AbilityType::LASER)) {
        laser->SetIsOn(true);
    } else if (auto* tv = selfActor->GetAbility<TV>(AbilityType::TV)) {
        tv->SetIsOn(false);
    } else if (auto* flag = selfActor->GetAbility<Flag>(AbilityType::FLAG)) {
        flag->StopFire();
    }
}

}  // namespace twofold
