// The player's ground probe: the foot rays' verdict, fake ground at walls and high ledges, the
// standing height over the ground, and the elevator tests.
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "game/core/ActorManager.h"
#include "game/core/ComponentHelper.h"
#include "game/core/MathUtil.h"
#include "game/core/PhysicsHelper.h"
#include "game/look/FrameAnimation.h"
#include "game/objects/Collision.h"
#include "game/objects/Elevator.h"
#include "game/objects/Gravity.h"
#include "game/player/Player.h"
#include "game/player/PlayerHelper.h"
#include "game/player/PlayerStateFall.h"
#include "game/player/PlayerStateRun.h"
#include "game/player/PlayerStateSwitch.h"
#include "game/ui/UIUtils.h"

namespace twofold {

namespace {

constexpr float UNIT = MathUtil::MULTCOUNT;
// Rays start under the unshifted collider bottom: (88 / 2 + 3) px.
constexpr float FOOT_OFFSET =
    (MathUtil::SIZE_PLAYERCOLLIDER_Y * 0.5f + MathUtil::DISTANCE_RAY_FOOT) / UNIT;
constexpr float HALF_PLAYER_Y = MathUtil::SIZE_PLAYERCOLLIDER_Y * 0.5f;  // px
constexpr float GAP_STAND = 12.0f;                                       // px
constexpr float GAP_LEVER = 14.0f;                                       // px
const engine::RaycastHit2D EMPTY_HIT{};

}  // namespace

// Takes a fresh set of foot hits and asks PlayerHelper::IsGrounded about each until one passes.
// The verdict is returned, not stored in isGrounded. While the body rises or the check is
// cancelled, the stored hits are emptied too, so the hit getters report no actor instead of the
// last ground.
bool Player::CheckIsGrounded() {
    if (GetVelocity().y > 0.0f || isCancelCheckGrounded) {
        ClearRaycastHits();
        return false;
    }
    engine::RectTransform* rect = GetRectTransform();
    // The cast fills a static buffer, so the results are copied to members at once, before another
    // cast overwrites them.
    PlayerHelper::GetRaycastHitsAtFoot(rect, this, FOOT_OFFSET);
    raycastHit2DMiddle = PlayerHelper::GetRaycastHit2DAtFoot(PlayerHelper::RAY_MIDDLE);
    raycastHit2DLeft = PlayerHelper::GetRaycastHit2DAtFoot(PlayerHelper::RAY_LEFT);
    raycastHit2DRight = PlayerHelper::GetRaycastHit2DAtFoot(PlayerHelper::RAY_RIGHT);
    hitColliders[0] = raycastHit2DMiddle.collider;
    hitColliders[1] = raycastHit2DLeft.collider;
    hitColliders[2] = raycastHit2DRight.collider;
    if (!rect) return false;
    // Where the rays began, 47 px under the player's centre. The offset must match the cast's,
    // since IsGrounded measures the gap from here.
    const float startY = UIUtils::GetWorldPosition(rect).y / UNIT - FOOT_OFFSET;
    for (const engine::RaycastHit2D* hit :
         {&raycastHit2DMiddle, &raycastHit2DLeft, &raycastHit2DRight}) {
        if (hit->collider && PlayerHelper::IsGrounded(this, startY, *hit, MAX_DISTANCE_WITH_GROUND))
            return true;
    }
    return false;
}

void Player::SetIsGrounded(bool value) {
    // Guards only the change from false to true: ground once accepted is not examined again here,
    // and false is always stored.
    if (value && !isGrounded && IsFakeGrounded()) return;
    isGrounded = value;
}

bool Player::IsFakeGrounded() {
    Actor* edge = EdgeActor();
    if (!edge || !edge->GetImage()) return false;
    if (edge->IsExistAbility(AbilityType::FIXEDPOS)) return false;
    for (const engine::Ref<Actor>& entry :
         ActorManager::GetInstance()->GetAbilityActors(AbilityType::COLLISION)) {
        if (!ActorManager::IsLive(entry)) continue;
        Actor* other = entry.Get();
        if (other == this || other == edge || other->IsExistAbility(AbilityType::FIXEDPOS) ||
            other->GetGameObject()->IsDestroyPending() || !other->IsShowingGameObject())
            continue;
        const Collision* box = other->GetAbility<Collision>(AbilityType::COLLISION);
        if (!box || !box->IsEnable() || box->IsTrigger()) continue;
        // A solid block right above the edge: the edge is a wall's side.
        if (MathUtil::IsDownNeighbor(edge, other)) return true;
    }
    if (!isSecondJumped) return false;
    // Whole rows are compared: with posPreJump in row 3, an edge in row 5 gives 5 - 3 = 2 and is
    // fake, while one in row 4 can be landed on.
    const int64_t standRow = engine::Mathf::TruncToInt(MathUtil::GetGirdByUIPos(posPreJump).y);
    return MathUtil::GetGirdY(edge) - standRow >= 2;
}

// Picks the ground by ray order, middle, left, then right, so a block under the centre wins over
// one at the side. The position stays as it is without a usable ground actor, or when that actor
// is not below the player, unless an elevator or one of the two exempt abilities is involved.
void Player::SetDistanceWithGround() {
    const engine::RaycastHit2D* hit = &StoredHit(0);
    if (!hit->collider) hit = &StoredHit(1);
    if (!hit->collider) hit = &StoredHit(2);
    if (!hit->collider) return;
    Actor* ground = ComponentHelper::FastGetComponent<Actor>(hit->gameObject);
    if (!ground || !ground->GetImage()) return;
    if (!MathUtil::IsDown(ground, this) && !IsOnElevator() &&
        !ground->IsExistAbility(AbilityType::HOMEINSIDE) &&
        !ground->IsExistAbility(AbilityType::TOWNBULIDING))
        return;
    float base = PhysicsHelper::GetColliderY(ground);
    if (const Elevator* elevator = ground->GetAbility<Elevator>(AbilityType::ELEVATOR)) {
        // Riders other than the player raise the base by one cell each: two of them add 2 x
        // GIRD_LENGTH. Counting the player would lift it a cell for its own presence.
        int riders = 0;
        for (const engine::Ref<Actor>& rider : elevator->GetGravityActorsOnElevator())
            if (rider && rider.Get() != this) ++riders;
        base += static_cast<float>(MathUtil::GIRD_LENGTH * riders);
    }
    // Centre = base + 44 + gap: 56 px above the base when standing, 64 px when running.
    SetPos({GetPos().x, base + HALF_PLAYER_Y + GetDistanceWithGround()});
}

// Gap and collider offset are chosen as a pair. A 20 px gap with a -8 px offset leaves the
// collider's bottom 12 px above the ground, just as 12 px with no offset does, so starting or
// ending a run moves the image but not the collider. Changing one number alone breaks that.
float Player::GetDistanceWithGround() {
    if (IsInState(PlayerStateRun::GetInstance()) || IsInState(PlayerStateFall::GetInstance())) {
        SetColliderOffsetY(OFFSET_RUN);
        return MAX_DISTANCE_WITH_GROUND;
    }
    FrameAnimation* animation = GetFrameAnimation();
    if (IsInState(PlayerStateSwitch::GetInstance()) && animation && animation->IsPlaying()) {
        SetColliderOffsetY(OFFSET_RUN);
        return GetIsTVSwitch() ? MAX_DISTANCE_WITH_GROUND : GAP_LEVER;
    }
    SetColliderOffsetY(OFFSET_STAND);
    return GAP_STAND;
}

Actor* Player::GetMidlleRaycastHitActor() const {
    return HitActor(0);
}

Actor* Player::GetLeftRaycastHitActor() const {
    return HitActor(1);
}

Actor* Player::GetRightRaycastHitActor() const {
    return HitActor(2);
}

// One live elevator with IsPlayOn true is enough, wherever the player is; otherwise the position
// test decides.
bool Player::IsOnElevator() {
    for (const engine::Ref<Actor>& entry :
         ActorManager::GetInstance()->GetAbilityActors(AbilityType::ELEVATOR)) {
        if (!ActorManager::IsLive(entry)) continue;
        const Elevator* elevator = entry->GetAbility<Elevator>(AbilityType::ELEVATOR);
        if (elevator && elevator->IsPlayOn()) return true;
    }
    return IsDownElevator();
}

bool Player::IsDownElevator() {
    if (!GetImage()) return false;
    for (const engine::Ref<Actor>& entry :
         ActorManager::GetInstance()->GetAbilityActors(AbilityType::ELEVATOR)) {
        if (!ActorManager::IsLive(entry)) continue;
        Actor* elevator = entry.Get();
        // The tested point lies half a cell right of the elevator's centre for ELEVATORRIGHT, else
        // half a cell left; its column must be the player's.
        const float side = elevator->IsExistAbility(AbilityType::ELEVATORRIGHT) ? 1.0f : -1.0f;
        const engine::Vector2 probe =
            UIUtils::GetPosition(elevator->GetRectTransform()) +
            engine::Vector2{side * MathUtil::GIRD_LENGTH * 0.5f * MathUtil::GetScreenRatio(), 0.0f};
        if (engine::Mathf::TruncToInt(MathUtil::GetGirdByUIPos(probe).x) !=
            engine::Mathf::TruncToInt(MathUtil::GetGirdByImage(GetImage()).x))
            continue;
        if (MathUtil::IsSameGirdY(this, elevator) || MathUtil::IsDownNeighbor(this, elevator))
            return true;
    }
    return false;
}

// Hits and references are emptied together, because StoredHit trusts a hit only while its
// reference is live.
void Player::ClearRaycastHits() {
    raycastHit2DMiddle = {};
    raycastHit2DLeft = {};
    raycastHit2DRight = {};
    for (auto& collider : hitColliders)
        collider = nullptr;
}

const engine::RaycastHit2D& Player::StoredHit(int index) const {
    const engine::RaycastHit2D* hits[3] = {&raycastHit2DMiddle, &raycastHit2DLeft,
                                           &raycastHit2DRight};
    if (index < 0 || index > 2) return EMPTY_HIT;
    // Hits are kept across frames; one whose collider was destroyed since reads as no hit.
    if (!hitColliders[index]) return EMPTY_HIT;
    return *hits[index];
}

Actor* Player::HitActor(int index) const {
    const engine::RaycastHit2D& hit = StoredHit(index);
    return hit.collider ? ComponentHelper::FastGetComponent<Actor>(hit.gameObject) : nullptr;
}

// Non-null only when exactly one side ray has an actor. Left and right hits with a gap between
// them give null, so IsFakeGrounded lets the player stand across the gap.
Actor* Player::EdgeActor() const {
    Actor* middle = HitActor(0);
    Actor* left = HitActor(1);
    Actor* right = HitActor(2);
    if (left && !middle && !right) return left;
    if (right && !middle && !left) return right;
    return nullptr;
}

}  // namespace twofold
