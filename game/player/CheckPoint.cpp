/*
 * Offers a check point to the player through the shared action button and shows its state by
 * animation. Overlap callbacks register this point with ActionController while it is still off;
 * the button's press arrives as DoAction, and TurnOn then saves, switches on and unregisters. Tick
 * finishes the visual change by starting the loop, and a level start puts the point back to off.
 */
#include "game/player/CheckPoint.h"

#include "engine/physics/Collider2D.h"
#include "game/content/GameDataController.h"
#include "game/core/ActionController.h"
#include "game/core/Actor.h"
#include "game/look/AtlasHelper.h"
#include "game/look/FrameAnimation.h"
#include "game/objects/Collision.h"
#include "game/player/Player.h"

namespace twofold {

namespace {

constexpr const char* ANIMATION_OFF = "save_1st_on_";
constexpr const char* ANIMATION_SWITCH_ON = "save_on_off_";
constexpr const char* ANIMATION_ON = "save_on_";
constexpr const char* STEP_ICON = "memory_outside_01";

const engine::GameObject* ObjectOf(const engine::Collider2D* other) {
    return other ? other->GetGameObject() : nullptr;
}

}  // namespace

void CheckPoint::OnAdd(Actor* actor) {
    Ability::OnAdd(actor);
    if (!actor) return;
    if (Collision* collision = actor->EnsureAbility<Collision>(AbilityType::COLLISION))
        collision->SetTrigger(true);
}

void CheckPoint::Tick() {
    Ability::Tick();
    CheckLoopAnimation();
}

void CheckPoint::OnOverlapEnter(engine::Collider2D* other) {
    Ability::OnOverlapEnter(other);
    if (!isSavedPoint && IsPlayer(ObjectOf(other)))
        ActionController::GetInstance()->SetCurCheckPoint(this);
}

void CheckPoint::OnOverlapStay(engine::Collider2D* other) {
    Ability::OnOverlapStay(other);
    if (!IsPlayer(ObjectOf(other))) return;
    // Takes the button back from whatever registered meanwhile.
    if (!isSavedPoint) ActionController::GetInstance()->SetCurCheckPoint(this);
    isPlayerStay = true;
}

void CheckPoint::OnOverlapExit(engine::Collider2D* other) {
    Ability::OnOverlapExit(other);
    if (!IsPlayer(ObjectOf(other))) return;
    // Runs for a saved point too, where TurnOn has already cleared the registration.
    ActionController::GetInstance()->SetCurCheckPoint(nullptr);
    isPlayerStay = false;
}

void CheckPoint::OnGameStateEnterStart() {
    Ability::OnGameStateEnterStart();
    TurnOff();
}

void CheckPoint::TurnOff() {
    SetIsSavedPoint(false);
    Play(ANIMATION_OFF, false);
}

void CheckPoint::TurnOn() {
    // Runs while isSavedPoint is still false; swapping it with the next call would save after the
    // point had switched on.
    GameDataController::GetInstance()->SaveScene(STEP_ICON);
    SetIsSavedPoint(true);
    ActionController::GetInstance()->SetCurCheckPoint(nullptr);
}

void CheckPoint::SetIsSavedPoint(bool isOn) {
    // Keeps a repeated call from replaying the switch-on animation or sending the player into the
    // state again. TurnOff still plays its own animation afterwards, even when the point was off
    // already.
    if (isOn == isSavedPoint) return;
    if (isOn) {
        Play(ANIMATION_SWITCH_ON, false);
        if (Player* player = GetPlayer()) player->TryCheckPoint();
    } else if (FrameAnimation* animation = GetMyFrameAnimation()) {
        animation->StopAnimation();
    }
    isSavedPoint = isOn;
}

void CheckPoint::CheckLoopAnimation() {
    if (!isSavedPoint) return;
    FrameAnimation* animation = GetMyFrameAnimation();
    // The switch-on animation does not loop, so it stops playing by itself and the loop starts on
    // a following tick. The looping one then keeps IsPlaying true, so it is not restarted each
    // frame.
    if (animation && !animation->IsPlaying()) Play(ANIMATION_ON, true);
}

FrameAnimation* CheckPoint::GetMyFrameAnimation() {
    // Looked up on first use and kept; without selfActor the result is null, which the callers
    // test.
    if (!frameAnimation && selfActor)
        frameAnimation = selfActor->EnsureAbility<FrameAnimation>(AbilityType::FRAMEANIMATION);
    return frameAnimation;
}

void CheckPoint::Play(const char* name, bool isLoop) {
    if (FrameAnimation* animation = GetMyFrameAnimation())
        animation->PlayAnimation(AtlasHelper::GetInstance()->GetSceneAtlas(), name, true, isLoop,
                                 false);
}

}  // namespace twofold
