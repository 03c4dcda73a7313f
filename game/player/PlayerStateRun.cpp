/*
 * Keeps a running player in step with the ground or the no-gravity zone it is in. Tick picks the
 * animation, sets which zone tiles are triggers, lines the player up with its row inside a zone
 * and then checks for a fall. FixedTick only times the dust, from the time stamp that OnEnter puts
 * on the player.
 */
#include "game/player/PlayerStateRun.h"

#include "game/core/ActorManager.h"
#include "game/core/MathUtil.h"
#include "game/core/TimeHelper.h"
#include "game/objects/NoGravity.h"
#include "game/player/Player.h"
#include "game/player/PlayerHelper.h"

namespace twofold {

namespace {

constexpr int ANIMATION_RUN = 2;
constexpr int ANIMATION_IN_ZONE = 11;
constexpr const char* DUST = "ef_run_";
constexpr double DUST_INTERVAL = 0.3;  // s of real time
constexpr float ROW_TOLERANCE = 2.0f;  // px

// Lower tiles let the player through only in its own row; topmost tiles carry it from below.
void SetZoneTriggers(Player* player) {
    for (const engine::Ref<Actor>& entry :
         ActorManager::GetInstance()->GetAbilityActors(AbilityType::NOGRAVITY)) {
        if (!ActorManager::IsLive(entry)) continue;
        NoGravity* tile = entry->GetAbility<NoGravity>(AbilityType::NOGRAVITY);
        if (!tile) continue;
        if (tile->GetUpNonGravityCount() > 0) {
            if (MathUtil::IsSameGirdY(entry.Get(), player)) tile->SetTrigger(true);
        } else {
            tile->SetTrigger(!MathUtil::IsDown(entry.Get(), player));
        }
    }
}

}  // namespace

void PlayerStateRun::OnEnter(Player* selfActor) {
    if (!PlayerHelper::IsInNoGravity(selfActor)) selfActor->PlayerEffect(DUST, true);
    // Set inside a zone too, so that an older stamp cannot bring dust at once.
    selfActor->SetTimeStamp(TimeHelper::GetCurTime());
}

void PlayerStateRun::Tick(Player* selfActor) {
    const bool isInZone = PlayerHelper::IsInNoGravity(selfActor);
    PlayerHelper::KeepAnimation(selfActor, isInZone ? ANIMATION_IN_ZONE : ANIMATION_RUN);
    SetZoneTriggers(selfActor);
    if (isInZone && !PlayerHelper::IsHeldByBoom())
        PlayerHelper::SnapToRow(selfActor, ROW_TOLERANCE);
    PlayerHelper::SnapLoadOnHead();
    PlayerHelper::CheckFall(selfActor);
}

void PlayerStateRun::FixedTick(Player* selfActor) {
    if (PlayerHelper::IsInNoGravity(selfActor)) return;
    const double now = TimeHelper::GetCurTime();
    // With a stamp of 10.0, a step at 10.2 returns and one at 10.32 puffs and restarts the count
    // from 10.32. The stamp stands still inside a zone, so the first step after a longer stay
    // puffs at once.
    if (now - selfActor->GetTimeStamp() < DUST_INTERVAL) return;
    selfActor->PlayerEffect(DUST, true);
    selfActor->SetTimeStamp(now);
}

void PlayerStateRun::OnExit(Player*) {}

}  // namespace twofold
