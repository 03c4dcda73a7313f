#include "game/player/PlayerStateFall.h"

#include <cstdlib>
#include <optional>

#include "engine/core/Math.h"
#include "game/core/ActorManager.h"
#include "game/core/MathUtil.h"
#include "game/core/TimeHelper.h"
#include "game/flow/GameController.h"
#include "game/objects/Health.h"
#include "game/objects/NoGravity.h"
#include "game/player/Player.h"
#include "game/player/PlayerHelper.h"
#include "game/player/PlayerStateRun.h"
#include "game/ui/UIUtils.h"

namespace twofold {

namespace {

constexpr int ANIMATION_FALL = 7;
constexpr float START_SPEED = -0.01f;   // units/s
constexpr float OFF_LEDGE_TIME = 0.2f;  // s in state
constexpr int ZONE_REACH = 4;           // columns either side
constexpr float TARGET_RAISE = 8.0f;    // px

bool IsShownBoomInCell(Actor* tile) {
    for (const engine::Ref<Actor>& entry :
         ActorManager::GetInstance()->GetAbilityActors(AbilityType::BOOM)) {
        if (ActorManager::IsLive(entry) && entry->IsShowingGameObject() &&
            MathUtil::IsSameGird(entry.Get(), tile))
            return true;
    }
    return false;
}

// The row a fall into a zone below stops at (0 when none lies within reach); sets the player's
// target y from the last tile that qualifies.
int FindTargetRow(Player* player) {
    const int playerCol = MathUtil::GetGirdX(player);
    const int playerRow = MathUtil::GetGirdY(player);
    int targetRow = 0;
    for (const engine::Ref<Actor>& entry :
         ActorManager::GetInstance()->GetAbilityActors(AbilityType::NOGRAVITY)) {
        if (!ActorManager::IsLive(entry)) continue;
        const NoGravity* tile = entry->GetAbility<NoGravity>(AbilityType::NOGRAVITY);
        const int row = MathUtil::GetGirdY(entry.Get());
        if (!tile || std::abs(MathUtil::GetGirdX(entry.Get()) - playerCol) > ZONE_REACH ||
            row >= playerRow)
            continue;
        targetRow = row + 2 + 2 * tile->GetUpNonGravityCount() - (playerRow - row);
        player->SetNogravityTargetY(MathUtil::GetScreenPosByGirdPos(playerCol, targetRow).y +
                                    TARGET_RAISE);
    }
    return targetRow;
}

// Tiles under the target row carry the player, unless a jet cube stands in them; lower tiles
// off the player's column let it through.
void SetZoneTriggers(Player* player, int targetRow) {
    const int playerCol = MathUtil::GetGirdX(player);
    for (const engine::Ref<Actor>& entry :
         ActorManager::GetInstance()->GetAbilityActors(AbilityType::NOGRAVITY)) {
        if (!ActorManager::IsLive(entry)) continue;
        NoGravity* tile = entry->GetAbility<NoGravity>(AbilityType::NOGRAVITY);
        if (!tile) continue;
        if (MathUtil::GetGirdY(entry.Get()) >= targetRow)
            tile->SetTrigger(true);
        else if (!IsShownBoomInCell(entry.Get()))
            tile->SetTrigger(false);
        if (tile->GetUpNonGravityCount() > 0 && MathUtil::GetGirdX(entry.Get()) != playerCol)
            tile->SetTrigger(true);
    }
}

// A player fallen past the level's fall limit (off a level open at its end) loses its life as a
// hazard takes it, and the level restarts at the birth place.
void LoseWhenBelowFallLimit(Player* player) {
    const std::optional<float> limitY = ActorManager::GetInstance()->GetFallLimitY();
    if (!limitY || UIUtils::GetPosition(player->GetRectTransform()).y >= *limitY) return;
    GameController* controller = GameController::GetInstance();
    if (!controller || !controller->IsPlaying()) return;
    Health* health = player->GetAbility<Health>(AbilityType::HEALTH);
    if (health && health->GetHealth() > 0) health->DoDelta(-1);
}

}  // namespace

void PlayerStateFall::OnEnter(Player* selfActor) {
    selfActor->PlayAnimation(PlayerHelper::GetPlayerSpriteName(ANIMATION_FALL), true);
    selfActor->SetVelocityY(START_SPEED);
    SetZoneTriggers(selfActor, FindTargetRow(selfActor));
    ActorManager::GetInstance()->ChangeCollisonToPolygon();
}

void PlayerStateFall::Tick(Player* selfActor) {
    LoseWhenBelowFallLimit(selfActor);
    if (!PlayerHelper::IsInNoGravity(selfActor)) return;
    const float targetY = selfActor->GetNogravityTargetY();
    const engine::Vector2 pos = UIUtils::GetPosition(selfActor->GetRectTransform());
    if (targetY > pos.y && targetY < selfActor->GetPosPreJump().y) {
        UIUtils::SetPosition(selfActor->GetRectTransform(), {pos.x, targetY});
        selfActor->SetVelocityY(0.0f);
        selfActor->TryIdle();
    }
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
