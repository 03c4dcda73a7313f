#include "game/player/PlayerStateFall.h"

#include "game/core/ActorManager.h"
#include "game/core/TimeHelper.h"
#include "game/player/Player.h"
#include "game/player/PlayerHelper.h"
#include "game/player/PlayerStateRun.h"

namespace twofold {

namespace {

constexpr int ANIMATION_FALL = 7;
constexpr float START_SPEED = -0.01f;   // units/s
constexpr float OFF_LEDGE_TIME = 0.2f;  // s in state

}  // namespace

void PlayerStateFall::OnEnter(Player* selfActor) {
    selfActor->PlayAnimation(PlayerHelper::GetPlayerSpriteName(ANIMATION_FALL), true);
    selfActor->SetVelocityY(START_SPEED);
    // TODO(wire): the target row in a no-gravity zone below and the zone tiles' triggers
    // (NoGravity::GetUpNonGravityCount, NoGravity::SetTrigger, Boom in the same cell).
    ActorManager::GetInstance()->ChangeCollisonToPolygon();
}

void PlayerStateFall::Tick(Player*) {
    // TODO(wire): in a no-gravity zone, stop at GetNogravityTargetY and TryIdle.
}

void PlayerStateFall::FixedTick(Player* selfActor) {
    const double now = TimeHelper::GetCurTime();
    if (selfActor->GetVelocity().y >= 0.0f) {
        // Lifted or held: pass through whatever holds it.
        selfActor->SetTrigger(true);
        selfActor->SetTimeStamp(now);
        selfActor->SetVelocityX(0.0f);
    } else if (selfActor->IsTrigger() &&
               now - selfActor->GetTimeStamp() <= 2.0 * TimeHelper::GetFixedDeltaTime()) {
        selfActor->SetVelocityX(0.0f);
    } else {
        selfActor->SetTrigger(false);
    }
    if (selfActor->IsPreState(PlayerStateRun::GetInstance())) {
        const bool isOffLedge = selfActor->GetTimeInCurState() < OFF_LEDGE_TIME;
        selfActor->SetIsCancelCheckGrounded(isOffLedge);
        selfActor->SetColliderOffsetY(isOffLedge ? Player::OFFSET_OFF_LEDGE : Player::OFFSET_RUN);
    }
    if (selfActor->IsGrounded()) selfActor->TryLand();
    selfActor->CheckMaxVecity();
    selfActor->CheckHorizonalSpeed();
}

void PlayerStateFall::OnExit(Player* selfActor) {
    ActorManager::GetInstance()->ResumeCollison();
    selfActor->SetTrigger(false);
    selfActor->SetIsCancelCheckGrounded(false);
    selfActor->SetColliderOffsetY(Player::OFFSET_RUN);
}

}  // namespace twofold
