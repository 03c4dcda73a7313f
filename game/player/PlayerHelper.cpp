/*
 * Works out from three short downward rays whether the player has floor under its feet, and holds
 * steps shared by its states for falling, animation and zero gravity. GetRaycastHitsAtFoot fills
 * one static buffer, GetRaycastHit2DAtFoot reads it back and IsGrounded judges a single hit, so
 * the cast must come before the reads. The zero-gravity steps line the player up with its grid row
 * instead of a floor. Ray and collider sizes are in physics units, row positions in canvas px.
 */
#include "game/player/PlayerHelper.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/content/EventHub.h"
#include "game/content/FrameAnimationData.h"
#include "game/content/GameEvents.h"
#include "game/core/Actor.h"
#include "game/core/ActorManager.h"
#include "game/core/ComponentHelper.h"
#include "game/core/MathUtil.h"
#include "game/flow/GameController.h"
#include "game/look/FrameAnimation.h"
#include "game/objects/Boom.h"
#include "game/objects/Collision.h"
#include "game/objects/Gravity.h"
#include "game/objects/Portal.h"
#include "game/player/Player.h"
#include "game/ui/UIUtils.h"

namespace twofold {

namespace {

constexpr float UNIT = MathUtil::MULTCOUNT;
constexpr float RAY_LENGTH = MathUtil::DISTANCE_RAY / UNIT;
constexpr float RAY_SIDE = MathUtil::SIZE_PLAYERCOLLIDER_X * 0.5f / UNIT;
constexpr float HALF_PLAYER = MathUtil::SIZE_PLAYERCOLLIDER_Y * 0.5f / UNIT;
// How far under the middle of its row the player may have sunk and still land.
constexpr float ROW_TOLERANCE = 20.0f;  // px
// A zone row snap lifts a player whose collider is offset by this much.
constexpr float ROW_SNAP_RAISE = 8.0f;  // px

}  // namespace

std::array<engine::RaycastHit2D, 3> PlayerHelper::raycastHit2Ds{};

// Slots 0, 1 and 2 receive the middle, left and right ray. Without a rect the buffer is emptied,
// so a later read can't return hits of an earlier cast.
void PlayerHelper::GetRaycastHitsAtFoot(const engine::RectTransform* rectTransform,
                                        const Actor* actor, float offsetY) {
    if (!rectTransform) {
        raycastHit2Ds.fill(engine::RaycastHit2D{});
        return;
    }
    const engine::Vector2 pos = UIUtils::GetWorldPosition(rectTransform) / UNIT;
    constexpr float DX[3] = {0.0f, -RAY_SIDE, RAY_SIDE};
    for (int i = 0; i < 3; ++i) {
        const engine::Vector2 start{pos.x + DX[i], pos.y - offsetY};
        raycastHit2Ds[static_cast<size_t>(i)] =
            GetClosestRaycastHit2D(start, {start.x, start.y - RAY_LENGTH}, actor);
    }
}

engine::RaycastHit2D PlayerHelper::GetRaycastHit2DAtFoot(int index) {
    if (index < 0 || index >= static_cast<int>(raycastHit2Ds.size())) return {};
    return raycastHit2Ds[static_cast<size_t>(index)];
}

// Keeps a hit only if the collider's centre is below the actor's feet, 44 px under its centre.
// With the actor at y = 300 px the feet are at 256: a block centred at 250 counts, one at 260 is
// beside the player and is dropped. Nothing beyond a dropped hit is looked for.
engine::RaycastHit2D PlayerHelper::GetClosestRaycastHit2D(engine::Vector2 startPos,
                                                          engine::Vector2 endPos,
                                                          const Actor* actor) {
    const engine::GameObject* ignore = actor ? actor->GetGameObject() : nullptr;
    const engine::RaycastHit2D hit =
        engine::Physics2D::Get().Linecast(startPos, endPos, LAYER_MASK_FOOT, ignore);
    if (!hit || !actor || !ignore) return {};
    const float feetY = UIUtils::GetWorldPosition(ignore->GetTransform()).y / UNIT - HALF_PLAYER;
    if (hit.collider->GetBounds().center.y < feetY) return hit;
    return {};
}

bool PlayerHelper::IsGrounded(Player* player, float startY,
                              const engine::RaycastHit2D& raycastHit2D, float distanceWithGround) {
    if (!player || !raycastHit2D.collider) return false;
    const engine::Bounds2D bounds = raycastHit2D.collider->GetBounds();
    // The position checks inside are skipped when IsOnElevator holds; only the gap to the top then
    // decides.
    if (!player->IsOnElevator()) {
        // The ray began inside the lower half of the collider: the player is under it.
        if (raycastHit2D.point.y < bounds.center.y) return false;
        Actor* ground = ComponentHelper::FastGetComponent<Actor>(raycastHit2D.gameObject);
        if (ground && ground->GetImage()) {
            const Collision* collision = ground->GetAbility<Collision>(AbilityType::COLLISION);
            // The grid comparison applies only to colliders with no offset, whose place agrees
            // with their image's cell.
            if (collision && collision->GetColliderOffsetX() == 0.0f &&
                collision->GetColliderOffsetY() == 0.0f && !MathUtil::IsDown(ground, player))
                return false;
        }
        const engine::Vector3 cell = MathUtil::GetGirdByImage(player->GetImage());
        const float rowMiddle = MathUtil::GetScreenPosByGirdPos(engine::Mathf::TruncToInt(cell.x),
                                                                engine::Mathf::TruncToInt(cell.y))
                                    .y;
        // With the row's middle at y = 400 px, a player at 380 may still land; at 379 it has sunk
        // too far.
        if (rowMiddle - UIUtils::GetPosition(player->GetRectTransform()).y > ROW_TOLERANCE)
            return false;
    }
    const float top = bounds.center.y + bounds.size.y * 0.5f;
    // For a 20 px gap the limit is 3 + 20 + 1 = 24 px from ray start to collider top. A standing
    // player measures 56 - 47 = 9 px, a running one 17 px.
    return startY - top <= (MathUtil::DISTANCE_RAY_FOOT + distanceWithGround + 1.0f) / UNIT;
}

std::string PlayerHelper::GetPlayerSpriteName(int index) {
    return FrameAnimationData::GetPlayerSpriteName(index);
}

void PlayerHelper::KeepAnimation(Player* player, int index) {
    if (!player) return;
    const std::string wanted = GetPlayerSpriteName(index);
    const FrameAnimation* animation = player->GetFrameAnimation();
    // The current sprite name need only contain the wanted one. Returning here keeps a loop from
    // starting over when this is called repeatedly.
    if (animation && animation->GetCurSpriteName().find(wanted) != std::string::npos) return;
    player->PlayAnimation(wanted, true);
}

void PlayerHelper::CheckFall(Player* player) {
    if (!player || player->IsGrounded() || IsInNoGravity(player)) return;
    for (const engine::Ref<Actor>& entry :
         ActorManager::GetInstance()->GetAbilityActors(AbilityType::PORTAL)) {
        if (!ActorManager::IsLive(entry)) continue;
        const Portal* portal = entry->GetAbility<Portal>(AbilityType::PORTAL);
        if (portal && portal->IsTransfering()) return;
        // Only the first live portal is asked; the loop ends whatever it answers.
        break;
    }
    if (player->IsOnElevator()) return;
    player->TryFall();
}

// ---- shared steps of the action states ----

bool PlayerHelper::IsInNoGravity(Player* player) {
    return player && ActorManager::GetInstance()->IsActorInNoGravity(player);
}

bool PlayerHelper::IsHeldByBoom() {
    for (const engine::Ref<Actor>& entry :
         ActorManager::GetInstance()->GetAbilityActors(AbilityType::BOOM)) {
        if (!ActorManager::IsLive(entry) || !entry->IsShowingGameObject()) continue;
        const Boom* cube = entry->GetAbility<Boom>(AbilityType::BOOM);
        if (cube && !cube->IsFadedOut() && cube->IsPressPlayerInNogravity()) return true;
    }
    return false;
}

// Needs a player with an image, which SnapToRow checks first. With the row's middle at 400 px the
// result is 400, or 408 for any non-zero collider offset; for the running offset of -8 the raise
// brings the collider back to the middle.
float PlayerHelper::GetRowSnapY(Player* player) {
    const engine::Vector3 cell = MathUtil::GetGirdByImage(player->GetImage());
    const float rowY = MathUtil::GetScreenPosByGirdPos(engine::Mathf::TruncToInt(cell.x),
                                                       engine::Mathf::TruncToInt(cell.y))
                           .y;
    const Collision* collision = player->GetCollision();
    const bool isOffset = collision && collision->GetColliderOffsetY() != 0.0f;
    return isOffset ? rowY + ROW_SNAP_RAISE : rowY;
}

void PlayerHelper::SnapToRow(Player* player, float tolerance) {
    if (!player || !player->GetImage()) return;
    engine::RectTransform* rect = player->GetRectTransform();
    const engine::Vector2 pos = UIUtils::GetPosition(rect);
    const float y = GetRowSnapY(player);
    if (std::fabs(pos.y - y) > tolerance) UIUtils::SetPosition(rect, {pos.x, y});
}

// True tells the caller that zero gravity applied and the stop was carried out, even if TryIdle
// was refused. A player pressed by a Boom is not snapped, so its height stays as it is; vertical
// speed is cleared before Idle is requested.
bool PlayerHelper::StopInNoGravity(Player* player) {
    if (!IsInNoGravity(player)) return false;
    if (!IsHeldByBoom()) SnapToRow(player, 0.0f);
    player->SetVelocityY(0.0f);
    player->TryIdle();
    return true;
}

// Does nothing without a load or when the load itself is in zero gravity.
void PlayerHelper::SnapLoadOnHead() {
    ActorManager* manager = ActorManager::GetInstance();
    Actor* load = manager->IsBePress();
    if (!load || manager->IsActorInNoGravity(load)) return;
    if (Gravity* gravity = load->GetAbility<Gravity>(AbilityType::GRAVITY)) gravity->FixedPosY();
}

void PlayerHelper::RestartIdleCountdown() {
    EventHub::Raise(PlayerActed{});
}

}  // namespace twofold
