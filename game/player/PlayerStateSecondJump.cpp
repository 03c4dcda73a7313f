/*
 * Gives the player a second upward push and watches for its end. OnEnter sets the take-off speed
 * from the gravity and fixed time step in force, turns gravity on and swaps the ground colliders,
 * which OnExit puts back. Tick then asks for landing or falling.
 */
#include "game/player/PlayerStateSecondJump.h"

#include "engine/physics/Physics2D.h"
#include "game/core/ActorManager.h"
#include "game/core/MathUtil.h"
#include "game/core/TimeHelper.h"
#include "game/look/AudioController.h"
#include "game/player/Player.h"
#include "game/player/PlayerHelper.h"

namespace twofold {

namespace {

constexpr int ANIMATION_SECOND_JUMP = 0;
constexpr const char* DUST = "ef_jump_2nd_";

}  // namespace

void PlayerStateSecondJump::OnEnter(Player* selfActor) {
    selfActor->PlayAnimation(PlayerHelper::GetPlayerSpriteName(ANIMATION_SECOND_JUMP), true);
    selfActor->SetVelocityY(MathUtil::GetDirSecondJumpMax(engine::Physics2D::Get().GetGravity().y,
                                                          TimeHelper::GetFixedDeltaTime())
                                .y);
    // The take-off speed assumes gravity from the first step, whoever asked before the probe.
    selfActor->SetUseGravity(true);
    selfActor->PlayerEffect(DUST, true);
    AudioController::GetInstance()->Play(SoundType::player_second_jump);
    ActorManager::GetInstance()->ChangeCollisonToPolygon();
}

void PlayerStateSecondJump::Tick(Player* selfActor) {
    // Ground is tested first because a player at rest on it also has a vertical speed of 0, which
    // the second test would take for a fall.
    if (selfActor->IsGrounded()) {
        selfActor->TryLand();
    } else if (selfActor->GetVelocity().y <= 0.0f) {
        selfActor->TryFall();
    }
    selfActor->CheckHorizonalSpeed();
    PlayerHelper::StopInNoGravity(selfActor);
}

void PlayerStateSecondJump::FixedTick(Player*) {}

void PlayerStateSecondJump::OnExit(Player*) {
    ActorManager::GetInstance()->ResumeCollison();
}

}  // namespace twofold
