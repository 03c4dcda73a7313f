/*
 * Entry gives the body one upward speed, and gravity shapes the rest of the jump. The physics step
 * decides how it ends, while the frame update sees to the horizontal speed. Exit undoes the
 * collider change made on entry, so the two calls have to stay paired.
 */
#include "game/player/PlayerStateJump.h"

#include "engine/physics/Physics2D.h"
#include "game/core/ActorManager.h"
#include "game/core/MathUtil.h"
#include "game/core/TimeHelper.h"
#include "game/look/AudioController.h"
#include "game/player/Player.h"
#include "game/player/PlayerHelper.h"

namespace twofold {

namespace {

constexpr int ANIMATION_JUMP = 5;

}  // namespace

void PlayerStateJump::OnEnter(Player* selfActor) {
    selfActor->PlayAnimation(PlayerHelper::GetPlayerSpriteName(ANIMATION_JUMP), true);
    // Worked out from the current gravity and step length, so it follows a change to either; the
    // horizontal speed is kept.
    selfActor->SetVelocityY(MathUtil::GetDirJumpMax(engine::Physics2D::Get().GetGravity().y,
                                                    TimeHelper::GetFixedDeltaTime())
                                .y);
    // The take-off speed assumes gravity from the first step, whoever asked before the probe.
    selfActor->SetUseGravity(true);
    AudioController::GetInstance()->Play(SoundType::player_jump);
    ActorManager::GetInstance()->ChangeCollisonToPolygon();
}

void PlayerStateJump::Tick(Player* selfActor) {
    selfActor->CheckHorizonalSpeed();
}

void PlayerStateJump::FixedTick(Player* selfActor) {
    // Ground is tested before speed, so a player touching down at speed 0 or less lands instead of
    // falling.
    if (selfActor->IsGrounded()) {
        selfActor->TryLand();
    } else if (selfActor->GetVelocity().y <= 0.0f) {
        selfActor->TryFall();
    }
    // Runs even when a landing or fall was just asked for, so in a zone its Idle request comes
    // last in the step.
    PlayerHelper::StopInNoGravity(selfActor);
}

void PlayerStateJump::OnExit(Player*) {
    ActorManager::GetInstance()->ResumeCollison();
}

}  // namespace twofold
