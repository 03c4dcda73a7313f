#include "game/player/PlayerStateRun.h"

#include "game/core/TimeHelper.h"
#include "game/player/Player.h"
#include "game/player/PlayerHelper.h"

namespace twofold {

namespace {

constexpr int ANIMATION_RUN = 2;
constexpr const char* DUST = "ef_run_";
constexpr double DUST_INTERVAL = 0.3;  // s of real time

}  // namespace

void PlayerStateRun::OnEnter(Player* selfActor) {
    selfActor->PlayerEffect(DUST, true);
    selfActor->SetTimeStamp(TimeHelper::GetCurTime());
}

void PlayerStateRun::Tick(Player* selfActor) {
    PlayerHelper::KeepAnimation(selfActor, ANIMATION_RUN);
    // TODO(wire): zone tiles' triggers and the row snap in a zone (NoGravity::SetTrigger,
    // NoGravity::GetUpNonGravityCount, ActorManager::IsPlayerInNoGravity()); a body on the head
    // snaps to its row (ActorManager::IsBePress()).
    PlayerHelper::CheckFall(selfActor);
}

void PlayerStateRun::FixedTick(Player* selfActor) {
    const double now = TimeHelper::GetCurTime();
    if (now - selfActor->GetTimeStamp() < DUST_INTERVAL) return;
    selfActor->PlayerEffect(DUST, true);
    selfActor->SetTimeStamp(now);
}

void PlayerStateRun::OnExit(Player*) {}

}  // namespace twofold
