/*
 * Drives a bird between its home spot and the player's head with a small state machine. Each tick
 * first advances the current state, then checks whether the bird should fly to a player who is
 * standing still, which can also break off a scared or homeward flight. ChangeState runs the entry
 * step, which picks the animation and, for flights, fixes the direction; the flying states then
 * move along it until they arrive, time runs out or the player moves. The birds coordinate by
 * looking at each other's state and distance, so that one at a time visits.
 */
#include "game/objects/Bird.h"

#include "engine/core/Random.h"
#include "engine/core/RectTransform.h"
#include "game/content/GameData.h"
#include "game/core/Actor.h"
#include "game/core/ActorManager.h"
#include "game/core/MathUtil.h"
#include "game/core/PlayerBody.h"
#include "game/core/TimeHelper.h"
#include "game/look/AtlasHelper.h"
#include "game/look/FrameAnimation.h"
#include "game/objects/HideAtInside.h"
#include "game/ui/UIUtils.h"

namespace twofold {

namespace {

constexpr float ARRIVE_DISTANCE = 10.0f;  // px
constexpr float HEAD_OFFSET_Y = 82.0f;    // px above the player's anchor
constexpr float IDLE_BEFORE_HEAD = 3.0f;  // s the player stands still first

// A zero vector stays zero instead of being divided by its length, so a bird already at its target
// does not move.
engine::Vector2 Normalise(engine::Vector2 v) {
    const float length = v.Magnitude();
    return length > 0.0f ? v / length : engine::Vector2{};
}

engine::Vector2 PosOf(Actor* actor) {
    return actor ? UIUtils::GetPosition(actor->GetRectTransform()) : engine::Vector2{};
}

}  // namespace

void Bird::OnAdd(Actor* actor) {
    Ability::OnAdd(actor);
    if (!actor) return;
    // Must come before the first state change, whose entry step plays an animation and does
    // nothing without this ability.
    actor->EnsureAbility<FrameAnimation>(AbilityType::FRAMEANIMATION);
    ChangeState(BirdState::Idle);
    // The position at this moment becomes the home that later flights return to.
    originPos = GetPos();
    actor->EnsureAbility<HideAtInside>(AbilityType::HIDEATINSIDE);
}

void Bird::Tick() {
    UpdateState();
    if (IsFlyToHead()) ChangeState(BirdState::FlyToHead);
}

void Bird::ChangeState(BirdState state) {
    // Entering the current state again is ignored, so its animation and timer run on undisturbed.
    if (state == curState) return;
    switch (state) {
        case BirdState::Idle:
            OnEnterIdle();
            break;
        case BirdState::IdleHead:
            OnEnterIdleHead();
            break;
        case BirdState::FlyToHead:
            OnEnterFlyToHead();
            break;
        case BirdState::FlyScared:
            OnEnterFlyScared();
            break;
        case BirdState::FlyToOrign:
            OnEnterFlyToOrign();
            break;
        case BirdState::Null:
            break;
    }
    // Set after the entry step, so during that step curState still names the state being left. The
    // timer restarts for the new one.
    curStateTime = 0.0f;
    curState = state;
}

void Bird::UpdateState() {
    PlayerBody* player = PlayerBody::Current();
    // Without a player the bird freezes: neither its timer nor its flight advances.
    if (!player || !selfActor) return;
    curStateTime += TimeHelper::GetDeltaTime();
    switch (curState) {
        case BirdState::Idle:
            if (MathUtil::IsSameGird(selfActor, player) ||
                MathUtil::IsHorizontalNeighbor(selfActor, player) ||
                MathUtil::IsVerticalNeighbor(selfActor, player))
                ChangeState(BirdState::FlyScared);
            break;
        case BirdState::IdleHead:
            if (!IsPlayerIdle()) ChangeState(BirdState::FlyToOrign);
            break;
        case BirdState::FlyToHead:
            Fly();
            // Both checks can act in one tick: arrival puts the bird on the head, and a player who
            // has just moved then sends it home at once.
            if (engine::Vector2::Distance(GetPos(), headPos) <= ARRIVE_DISTANCE)
                ChangeState(BirdState::IdleHead);
            if (!IsPlayerIdle()) ChangeState(BirdState::FlyToOrign);
            break;
        case BirdState::FlyScared:
            Fly();
            if (curStateTime > timeScare) ChangeState(BirdState::FlyToOrign);
            break;
        case BirdState::FlyToOrign:
            Fly();
            if (engine::Vector2::Distance(GetPos(), originPos) <= ARRIVE_DISTANCE) {
                // Snapping removes the last 10 px or less, so the error does not add up over many
                // flights.
                SetPos(originPos);
                ChangeState(BirdState::Idle);
            }
            break;
        case BirdState::Null:
            break;
    }
}

bool Bird::IsFlyToHead() {
    PlayerBody* player = PlayerBody::Current();
    if (!player || !selfActor) return false;
    if (player->GetIsIngoreAllInput() || !GameData::isFinishAllTutorial) return false;
    if (!IsPlayerIdle() || player->GetTimeInCurState() < IDLE_BEFORE_HEAD || player->IsOnElevator())
        return false;
    const engine::Vector2 playerPos = PosOf(player);
    const float distance = engine::Vector2::Distance(GetPos(), playerPos);
    // The nearest bird goes: with birds at 200 and 300 px, the farther one finds the nearer and
    // gives up. On a tie neither blocks the other, so the first to tick goes and the second then
    // sees it flying.
    for (const engine::Ref<Actor>& entry :
         ActorManager::GetInstance()->GetAbilityActors(AbilityType::BIRD)) {
        if (!ActorManager::IsLive(entry)) continue;
        const Bird* bird = entry->GetAbility<Bird>(AbilityType::BIRD);
        if (!bird) continue;
        // This test covers the bird itself too, which keeps it from setting off again while it is
        // flying to the head or sitting there.
        if (bird->IsInState(BirdState::IdleHead) || bird->IsInState(BirdState::FlyToHead))
            return false;
        if (bird != this && engine::Vector2::Distance(PosOf(entry.Get()), playerPos) < distance)
            return false;
    }
    return true;
}

void Bird::Fly() {
    // The direction has length 1, so the speed does not depend on how far away the target was, and
    // the time factor makes it independent of the frame rate.
    SetPos(GetPos() + GetFlyDir() * flySpeed * TimeHelper::GetDeltaTime());
}

void Bird::SetFlyDir(float x, float y) {
    flyDir = {x, y};
    // The image is mirrored for flights to the right; straight up or down counts as left.
    if (selfActor && selfActor->GetRectTransform())
        UIUtils::SetMirror(selfActor->GetRectTransform(), x > 0.0f);
}

engine::Vector2 Bird::GetFlyDir() const {
    return Normalise(flyDir);
}

void Bird::OnEnterIdle() {
    PlayIdleAnimation();
}

void Bird::OnEnterIdleHead() {
    PlayIdleAnimation();
    SetPos(headPos);
}

void Bird::OnEnterFlyToHead() {
    PlayFlyAnimation();
    const engine::Vector2 playerPos = PosOf(PlayerBody::Current());
    // The target is fixed on entry: a player at (100, 200) gives (100, 282). It need not follow
    // the player, because leaving the idle state ends this flight.
    headPos = {playerPos.x, playerPos.y + HEAD_OFFSET_Y};
    const engine::Vector2 dir = headPos - GetPos();
    SetFlyDir(dir.x, dir.y);
}

void Bird::OnEnterFlyScared() {
    PlayFlyAnimation();
    const engine::Vector2 playerPos = PosOf(PlayerBody::Current());
    // The bird flees away from the player and upwards at 45 degrees; with equal x it goes right.
    SetFlyDir(GetPos().x < playerPos.x ? -1.0f : 1.0f, 1.0f);
}

void Bird::OnEnterFlyToOrign() {
    PlayFlyAnimation();
    // Aims from wherever the bird is now, since a scare or a head visit can end at different
    // places.
    const engine::Vector2 dir = originPos - GetPos();
    SetFlyDir(dir.x, dir.y);
}

void Bird::PlayIdleAnimation() {
    auto* animation =
        selfActor ? selfActor->GetAbility<FrameAnimation>(AbilityType::FRAMEANIMATION) : nullptr;
    if (!animation) return;
    // Picks one of the two idle animations afresh each time the bird settles.
    const bool isB = engine::Random::Shared().Range(0, 2) == 0;
    animation->PlayAnimation(AtlasHelper::GetInstance()->GetSceneAtlas(),
                             isB ? strIdleAnimationName2 : strIdleAnimationName1, true, true,
                             false);
}

void Bird::PlayFlyAnimation() {
    auto* animation =
        selfActor ? selfActor->GetAbility<FrameAnimation>(AbilityType::FRAMEANIMATION) : nullptr;
    if (!animation) return;
    animation->PlayAnimation(AtlasHelper::GetInstance()->GetSceneAtlas(), strFlyAnimationName, true,
                             true, false);
}

engine::Vector2 Bird::GetPos() const {
    return selfActor ? UIUtils::GetPosition(selfActor->GetRectTransform()) : engine::Vector2{};
}

void Bird::SetPos(engine::Vector2 pos) {
    if (selfActor) UIUtils::SetPosition(selfActor->GetRectTransform(), pos);
}

bool Bird::IsPlayerIdle() const {
    PlayerBody* player = PlayerBody::Current();
    // A missing player counts as not idle, so no bird sets off for one.
    return player && player->IsInState(PlayerStateType::Idle);
}

}  // namespace twofold
