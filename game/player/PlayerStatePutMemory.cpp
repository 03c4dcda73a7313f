/*
 * Entry saves the scene, blocks input and starts a one-shot animation; the frame update holds the
 * body still, creates the memory point at a set picture and asks for Idle when the animation ends.
 * A flag on the player carries the outcome to exit, which reports it in editor play. Exit also
 * gives back input and, outside zones, gravity.
 */
#include "game/player/PlayerStatePutMemory.h"

#include "game/content/EventHub.h"
#include "game/content/GameDataController.h"
#include "game/content/GameEvents.h"
#include "game/content/RunMode.h"
#include "game/core/ActorManager.h"
#include "game/flow/GameController.h"
#include "game/look/FrameAnimation.h"
#include "game/player/InputController.h"
#include "game/player/Player.h"
#include "game/player/PlayerHelper.h"

namespace twofold {

namespace {

constexpr int ANIMATION_PUT = 13;
constexpr const char* SNAPSHOT_PICTURE = "memory_outside_01";
// The index of the next picture while the third one shows.
constexpr int PUT_AT_SPRITE_INDEX = 3;

void SetIsIngoreGameInput(bool value) {
    if (InputController* input = InputController::GetInstance()) input->SetIsIngoreGameInput(value);
}

}  // namespace

void PlayerStatePutMemory::OnEnter(Player* selfActor) {
    // Saved first, before this state changes the player's animation, speed or input.
    GameDataController::GetInstance()->SaveScene(SNAPSHOT_PICTURE);
    selfActor->PlayAnimation(PlayerHelper::GetPlayerSpriteName(ANIMATION_PUT), false);
    if (!PlayerHelper::IsInNoGravity(selfActor)) selfActor->SetVelocity({0.0f, 0.0f});
    SetIsIngoreGameInput(true);
    PlayerHelper::RestartIdleCountdown();
    selfActor->SetIsPutMemoryPoint(false);
}

void PlayerStatePutMemory::Tick(Player* selfActor) {
    if (PlayerHelper::IsInNoGravity(selfActor)) {
        // A player held by a jet cube keeps its speed and place; otherwise a tolerance of 0 snaps
        // it back from the slightest offset.
        if (!PlayerHelper::IsHeldByBoom()) {
            selfActor->SetVelocity({0.0f, 0.0f});
            PlayerHelper::SnapToRow(selfActor, 0.0f);
        }
    } else {
        selfActor->SetVelocity({0.0f, 0.0f});
    }
    selfActor->SetUseGravity(false);
    const FrameAnimation* animation = selfActor->GetFrameAnimation();
    // Tested before the picture index, so a missing animation leads to Idle and is not
    // dereferenced below.
    if (!animation || !animation->IsPlaying()) {
        selfActor->TryIdle();
        return;
    }
    if (animation->GetCurSpriteIndex() != PUT_AT_SPRITE_INDEX) return;
    GameDataController* data = GameDataController::GetInstance();
    // Comparing counts shows whether a point was really added: 2 before and 3 after sets the flag,
    // 2 and 2 leaves it alone.
    const int before = data->GetMemoryPointCount();
    ActorManager::GetInstance()->CreatMemoryPoint();
    if (data->GetMemoryPointCount() > before) selfActor->SetIsPutMemoryPoint(true);
}

void PlayerStatePutMemory::FixedTick(Player*) {}

void PlayerStatePutMemory::OnExit(Player* selfActor) {
    SetIsIngoreGameInput(false);
    // Gravity was switched off in each frame, in zones too; a player still in a zone keeps it off.
    if (!PlayerHelper::IsInNoGravity(selfActor)) selfActor->SetUseGravity(true);
    // A put left before its point appeared (hurt mid-animation) uses up nothing.
    if (RunMode::isPlayingFromEditor && selfActor->GetIsPutMemoryPoint())
        EventHub::Raise(EditorMemoryPointUsed{});
    // Cleared only after the test above has read it.
    selfActor->SetIsPutMemoryPoint(false);
}

}  // namespace twofold
