/*
 * Entry starts a one-shot animation and turns game input off, the frame update waits for that
 * animation to end and then asks for Idle, and exit turns input back on. The block is lifted in
 * exit rather than next to the Idle request, so it ends whichever state comes next.
 */
#include "game/player/PlayerStateCheckPoint.h"

#include "game/look/FrameAnimation.h"
#include "game/player/InputController.h"
#include "game/player/Player.h"
#include "game/player/PlayerHelper.h"

namespace twofold {

namespace {
constexpr int ANIMATION_CHECK_POINT = 15;
}  // namespace

void PlayerStateCheckPoint::OnEnter(Player* selfActor) {
    selfActor->PlayAnimation(PlayerHelper::GetPlayerSpriteName(ANIMATION_CHECK_POINT), false);
    if (InputController* input = InputController::GetInstance()) input->SetIsIngoreGameInput(true);
    selfActor->SetVelocity({0.0f, 0.0f});
    PlayerHelper::RestartIdleCountdown();
}

void PlayerStateCheckPoint::Tick(Player* selfActor) {
    const FrameAnimation* animation = selfActor->GetFrameAnimation();
    // A missing animation counts as a finished one; otherwise the player would stay here with
    // input blocked.
    if (!animation || !animation->IsPlaying()) selfActor->TryIdle();
}

void PlayerStateCheckPoint::FixedTick(Player*) {}

void PlayerStateCheckPoint::OnExit(Player*) {
    if (InputController* input = InputController::GetInstance()) input->SetIsIngoreGameInput(false);
}

}  // namespace twofold
