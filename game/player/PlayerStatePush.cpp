/*
 * Both updates fetch the box anew and give up when it is gone. The frame update holds the player
 * on its row in a zone; the physics step saves the scene once, picks the animation and times the
 * dust. The time stamp and the saved flag live on the player and are reset on entry.
 */
#include "game/player/PlayerStatePush.h"

#include "engine/core/GameObject.h"
#include "game/content/GameDataController.h"
#include "game/core/Actor.h"
#include "game/core/TimeHelper.h"
#include "game/objects/Gravity.h"
#include "game/objects/Pushable.h"
#include "game/player/Player.h"
#include "game/player/PlayerHelper.h"

namespace twofold {

namespace {

constexpr int ANIMATION_PUSH = 6;
constexpr int ANIMATION_IN_ZONE = 11;
constexpr const char* DUST = "ef_push_";
constexpr double DUST_INTERVAL = 0.2;  // s of real time
constexpr float ROW_TOLERANCE = 2.0f;  // px

// The box being pushed; null (and the player sent idle) once it is gone.
Pushable* BoxOrIdle(Player* selfActor) {
    Pushable* box = selfActor->GetPushingPushable();
    if (!box) selfActor->TryIdle();
    return box;
}

}  // namespace

void PlayerStatePush::OnEnter(Player* selfActor) {
    if (!PlayerHelper::IsInNoGravity(selfActor)) selfActor->PlayerEffect(DUST, true);
    // Dust is timed from entry: with a stamp of 10.0 s the next puff comes at the first physics
    // step from 10.2 s on.
    selfActor->SetTimeStamp(TimeHelper::GetCurTime());
    selfActor->SetIsSaveSceneOnPushStart(false);
    PlayerHelper::RestartIdleCountdown();
}

void PlayerStatePush::Tick(Player* selfActor) {
    if (!BoxOrIdle(selfActor)) return;
    if (PlayerHelper::IsInNoGravity(selfActor) && !PlayerHelper::IsHeldByBoom())
        PlayerHelper::SnapToRow(selfActor, ROW_TOLERANCE);
}

void PlayerStatePush::FixedTick(Player* selfActor) {
    Pushable* box = BoxOrIdle(selfActor);
    if (!box) return;
    const Gravity* gravity = box->GetGravity();
    // The save waits until the box has horizontal speed, so leaning on a stuck box saves nothing.
    // Raising the flag limits it to one save per push.
    if (!selfActor->GetIsSaveSceneOnPushStart() && gravity && !gravity->IsVelocityXZero()) {
        selfActor->SetIsSaveSceneOnPushStart(true);
        GameDataController::GetInstance()->SaveScene(box->GetActor()->GetGameObject()->GetName());
    }
    const bool isInZone = PlayerHelper::IsInNoGravity(selfActor);
    // Entry starts no animation, so the first physics step does; the later calls swap it when the
    // player crosses a zone's border.
    PlayerHelper::KeepAnimation(selfActor, isInZone ? ANIMATION_IN_ZONE : ANIMATION_PUSH);
    // The stamp is left as it is in a zone, so the first step outside may puff at once.
    if (isInZone) return;
    const double now = TimeHelper::GetCurTime();
    if (now - selfActor->GetTimeStamp() < DUST_INTERVAL) return;
    selfActor->PlayerEffect(DUST, true);
    selfActor->SetTimeStamp(now);
}

void PlayerStatePush::OnExit(Player*) {}

}  // namespace twofold
