/*
 * Runs a TV block two cells wide and high that is solid while on and open while off. OnAdd
 * prepares the offset, trigger, collider and off look. SetIsOn switches the collider, holds or
 * frees the boxes and boom cubes in its area, and starts a turn clip. Tick notices when that clip
 * has ended and starts the loop for the trigger's state. At level start and restart, SetStartState
 * brings the block in line with the switch that shares its trigger id.
 */
#include "game/objects/TV.h"

#include "engine/core/GameObject.h"
#include "game/core/Actor.h"
#include "game/core/ActorManager.h"
#include "game/core/MathUtil.h"
#include "game/look/AtlasHelper.h"
#include "game/look/AudioController.h"
#include "game/look/FrameAnimation.h"
#include "game/look/SoundType.h"
#include "game/objects/Boom.h"
#include "game/objects/Collision.h"
#include "game/objects/FixedPos.h"
#include "game/objects/Pushable.h"
#include "game/objects/Switch.h"
#include "game/objects/Trigger.h"

namespace twofold {

namespace {

// Half a cell of shift puts the centre on the corner where four cells meet, so the two-cell
// collider covers just those four.
constexpr float SHIFT = MathUtil::GIRD_LENGTH * 0.5f;  // px
constexpr float SIZE = MathUtil::GIRD_LENGTH * 2.0f;   // px

struct GirdPos {
    int x;
    int y;
};

GirdPos GirdOf(Actor* actor) {
    const engine::Vector3 cell = MathUtil::GetGirdByImage(actor ? actor->GetImage() : nullptr);
    return {static_cast<int>(cell.x), static_cast<int>(cell.y)};
}

// Compares object pointers with the lists the switches keep, read as they stand and without
// dropping old entries.
bool IsInAnySwitchRegion(const engine::GameObject* object) {
    for (const engine::Ref<Actor>& entry :
         ActorManager::GetInstance()->GetAbilityActors(AbilityType::SWITCH)) {
        if (!ActorManager::IsLive(entry)) continue;
        const Switch* sw = entry->GetAbility<Switch>(AbilityType::SWITCH);
        if (!sw) continue;
        for (const auto& inside : sw->GetObjectsInRegion())
            if (inside.Get() == object) return true;
    }
    return false;
}

}  // namespace

void TV::OnAdd(Actor* actor) {
    Ability::OnAdd(actor);
    if (!actor) return;
    if (auto* fixed = actor->EnsureAbility<FixedPos>(AbilityType::FIXEDPOS))
        fixed->Fixed(SHIFT, SHIFT);
    if (auto* trigger = actor->EnsureAbility<Trigger>(AbilityType::TRIGGER)) {
        trigger->SetTurnOnAnimation(turnOnAnimationName, false);
        trigger->SetTurnOffAnimation(turnOnAnimationName, false, true);
    }
    if (auto* collision = actor->EnsureAbility<Collision>(AbilityType::COLLISION)) {
        // The block starts open, matching the off look played below.
        collision->SetTrigger(true);
        collision->colliderSizeX = SIZE;
        collision->colliderSizeY = SIZE;
        // The new sizes must both be set before this call.
        collision->RefreshColliderSize();
    }
    PlayOffAnimation();
}

// Gives 0 without a trigger, which also matches a switch whose id is 0.
int TV::TriggerID() const {
    auto* trigger = selfActor ? selfActor->GetAbility<Trigger>(AbilityType::TRIGGER) : nullptr;
    return trigger ? trigger->GetTriggerID() : 0;
}

void TV::SetIsOn(bool value) {
    isOn = value;
    if (!selfActor) return;
    auto* collision = selfActor->GetAbility<Collision>(AbilityType::COLLISION);
    if (value) {
        // Turning on holds the bodies before the collider becomes solid around them; turning off
        // opens the collider before letting them go.
        CheckIsExistPushable(true);
        if (collision) collision->SetTrigger(false);
        PlayTurnAnimation(false);
        AudioController::GetInstance()->Play(SoundType::tv_show);
    } else {
        if (collision) collision->SetTrigger(true);
        PlayTurnAnimation(true);
        CheckIsExistPushable(false);
        AudioController::GetInstance()->Play(SoundType::tv_hide);
    }
}

// Uses selfActor unchecked, so callers must test it first, as SetIsOn does.
void TV::PlayTurnAnimation(bool isReverse) {
    auto* animation = selfActor->EnsureAbility<FrameAnimation>(AbilityType::FRAMEANIMATION);
    if (!animation) return;
    animation->StopAnimation();
    // The fourth argument is what differs from LoopLook: false lets the clip end, and Tick waits
    // for that end.
    animation->PlayAnimation(AtlasHelper::GetInstance()->GetSceneAtlas(), turnAnimationName, true,
                             false, false);
    if (isReverse) animation->PlayReverse(false);
}

void TV::LoopLook(const std::string& prefix) {
    if (!selfActor) return;
    auto* animation = selfActor->EnsureAbility<FrameAnimation>(AbilityType::FRAMEANIMATION);
    if (!animation) return;
    animation->StopAnimation();
    animation->PlayAnimation(AtlasHelper::GetInstance()->GetSceneAtlas(), prefix, true, true,
                             false);
}

void TV::PlayOnAnimation() {
    LoopLook(turnOnAnimationName);
}

void TV::PlayOffAnimation() {
    LoopLook(turnOffAnimationName);
}

void TV::Tick() {
    if (!selfActor) return;
    const auto* animation = selfActor->GetAbility<FrameAnimation>(AbilityType::FRAMEANIMATION);
    // Acts only when a turn clip has stopped on one of its own sprites. Once a loop has replaced
    // that sprite, this test returns early and the loop is not started again on each tick.
    if (!animation || animation->IsPlaying() ||
        animation->GetCurSpriteName().find(turnAnimationName) == std::string::npos)
        return;
    const auto* trigger = selfActor->GetAbility<Trigger>(AbilityType::TRIGGER);
    if (trigger && trigger->IsOn())
        PlayOnAnimation();
    else
        PlayOffAnimation();
}

void TV::CheckIsExistPushable(bool isFreezeY) {
    if (!selfActor) return;
    const GirdPos tv = GirdOf(selfActor);
    auto isInArea = [&](Actor* actor) {
        const GirdPos at = GirdOf(actor);
        // The TV's own cell is the one with the highest column and row of the four. A TV at (10,
        // 5) covers columns 9 and 10 and rows 4 and 5.
        return (at.x == tv.x || at.x == tv.x - 1) && (at.y == tv.y || at.y == tv.y - 1);
    };
    ActorManager* actors = ActorManager::GetInstance();
    // Copies: a body's freezing never changes the registry, but the walk stays safe if it did.
    const ActorManager::ActorList pushables = actors->GetAbilityActors(AbilityType::PUSHABLE);
    for (const engine::Ref<Actor>& entry : pushables) {
        if (!ActorManager::IsLive(entry) || !isInArea(entry.Get())) continue;
        auto* box = entry->GetAbility<Pushable>(AbilityType::PUSHABLE);
        if (!box) continue;
        // A box on a switch's sensor is not held. The test applies to holding only, so a box that
        // has since come onto a sensor is still freed when the TV goes off.
        if (isFreezeY && IsInAnySwitchRegion(entry->GetGameObject())) continue;
        box->SetFreezeY(isFreezeY);
        box->isLockedByTV = isFreezeY;
    }
    // Boom cubes follow the same rules but carry their own lock flag.
    const ActorManager::ActorList booms = actors->GetAbilityActors(AbilityType::BOOM);
    for (const engine::Ref<Actor>& entry : booms) {
        if (!ActorManager::IsLive(entry) || !isInArea(entry.Get())) continue;
        auto* boom = entry->GetAbility<Boom>(AbilityType::BOOM);
        if (!boom) continue;
        if (isFreezeY && IsInAnySwitchRegion(entry->GetGameObject())) continue;
        boom->SetFreezeY(isFreezeY);
        boom->isBoomLockedByTV = isFreezeY;
    }
}

bool TV::IsDefaultOn() const {
    const int id = TriggerID();
    for (const engine::Ref<Actor>& entry :
         ActorManager::GetInstance()->GetAbilityActors(AbilityType::SWITCH)) {
        if (!ActorManager::IsLive(entry)) continue;
        Switch* sw = entry->GetAbility<Switch>(AbilityType::SWITCH);
        // The first live switch with the id decides; later ones with the same id are not asked.
        if (sw && sw->GetSwitchID() == id) return sw->IsDefaultOn();
    }
    return false;
}

void TV::SetStartState() {
    if (!selfActor) return;
    const int id = TriggerID();
    for (const engine::Ref<Actor>& entry :
         ActorManager::GetInstance()->GetAbilityActors(AbilityType::SWITCH)) {
        if (!ActorManager::IsLive(entry)) continue;
        Switch* sw = entry->GetAbility<Switch>(AbilityType::SWITCH);
        if (!sw || !sw->IsOn() || sw->GetSwitchID() != id) continue;
        // Through the trigger, so that its flag agrees and a later turn-off reaches the block.
        if (auto* trigger = selfActor->GetAbility<Trigger>(AbilityType::TRIGGER))
            trigger->SetIsOn(true);
        else
            SetIsOn(true);
        return;
    }
    // A default-on switch that is not on yet will reach this block through its triggers when its
    // own state callback runs, so the order of the callbacks does not matter.
    if (IsDefaultOn()) return;
    // The off state is set directly here, without SetIsOn, so no turn clip or hide sound plays as
    // the level begins.
    PlayOffAnimation();
    if (auto* collision = selfActor->GetAbility<Collision>(AbilityType::COLLISION))
        collision->SetTrigger(true);
}

void TV::OnGameStateEnterStart() {
    Ability::OnGameStateEnterStart();
    SetStartState();
}

void TV::OnGameStateEnterRestart() {
    Ability::OnGameStateEnterRestart();
    SetStartState();
}

}  // namespace twofold
