/*
 * Builds a belt from an actor, a row of middle pieces and end pieces, and carries the bodies
 * standing on it. The pieces bring no colliders; one box on the belt's actor spans the whole
 * length. Contacts and, for the player, ground rays keep the list of riders, and in the playing
 * state each fixed step moves those that nothing blocks. In the idle state the pieces are instead
 * laid out again from the actor's position at each fixed step. Length, collider and the test for
 * being on the belt all rest on the configured middle count plus three cells.
 */
#include "game/objects/Conveyor.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "game/core/Actor.h"
#include "game/core/ActorManager.h"
#include "game/core/ComponentHelper.h"
#include "game/core/MathUtil.h"
#include "game/core/PlayerBody.h"
#include "game/core/TimeHelper.h"
#include "game/flow/GameController.h"
#include "game/flow/GameControllerStateIdle.h"
#include "game/flow/GameControllerStatePlaying.h"
#include "game/look/FrameAnimation.h"
#include "game/objects/Boom.h"
#include "game/objects/Collision.h"
#include "game/objects/Expand.h"
#include "game/objects/Gravity.h"
#include "game/objects/Group.h"
#include "game/objects/PolygonCollision.h"
#include "game/objects/Portal.h"
#include "game/objects/Pushable.h"
#include "game/ui/UIUtils.h"

namespace twofold {

namespace {

constexpr float CELL = MathUtil::GIRD_LENGTH;

float XOf(Actor* actor) {
    return UIUtils::GetPosition(actor->GetRectTransform()).x;
}

// The first live portal in the list decides; later ones are not asked.
bool IsFirstPortalTransfering() {
    for (const engine::Ref<Actor>& entry :
         ActorManager::GetInstance()->GetAbilityActors(AbilityType::PORTAL)) {
        if (!ActorManager::IsLive(entry)) continue;
        const Portal* portal = entry->GetAbility<Portal>(AbilityType::PORTAL);
        return portal && portal->IsTransfering();
    }
    return false;
}

// A blocking candidate: shown, solid (its box, or its pointed collider while that stands in).
bool IsSolidCandidate(const engine::Ref<Actor>& entry, Actor* rider) {
    if (!ActorManager::IsLive(entry) || entry.Get() == rider || !entry->GetImage()) return false;
    Actor* actor = entry.Get();
    if (!actor->GetGameObject()->ActiveInHierarchy()) return false;
    const Collision* collision = actor->GetAbility<Collision>(AbilityType::COLLISION);
    if (!collision || collision->IsTrigger()) return false;
    if (collision->IsEnable()) return true;
    const PolygonCollision* polygon =
        actor->GetAbility<PolygonCollision>(AbilityType::POLYGONCOLLISION);
    return polygon && polygon->IsEnable();
}

bool IsAnyCover(const std::vector<engine::Ref<Actor>>& pieces, Actor* rider) {
    return std::any_of(pieces.begin(), pieces.end(), [rider](const engine::Ref<Actor>& piece) {
        return ActorManager::IsLive(piece) && piece->GetImage() &&
               MathUtil::IsCover(piece.Get(), rider);
    });
}

// Pushable blocks and bombs keep this lock in separate flags, so both abilities are checked.
bool IsLockedByTV(Actor* rider) {
    const Pushable* pushable = rider->GetAbility<Pushable>(AbilityType::PUSHABLE);
    if (pushable && pushable->isLockedByTV) return true;
    const Boom* boom = rider->GetAbility<Boom>(AbilityType::BOOM);
    return boom && boom->isBoomLockedByTV;
}

}  // namespace

void Conveyor::OnAdd(Actor* actor) {
    Ability::OnAdd(actor);
    if (auto* animation = actor->EnsureAbility<FrameAnimation>(AbilityType::FRAMEANIMATION))
        animation->PlayLoopAnimation();
    BuildPieces(false);
}

// The settings go into Expand and Group before any piece is made, and the middles are built before
// the ends, whose place depends on the last middle. On a rebuild the old pieces are destroyed
// first, or the new ones would be added to them.
void Conveyor::BuildPieces(bool isRebuild) {
    if (!selfActor) return;
    // On the first build the Expand may not exist yet; the count is then parsed straight from the
    // actor's config.
    const int n = GetMiddleCountInConfig();
    const engine::Vector2 offset{GetOffsetX(), offsetY};
    const engine::Vector2 pos = UIUtils::GetPosition(selfActor->GetRectTransform());
    const bool isMirror = !IsRightward();

    if (auto* expand = selfActor->EnsureAbility<Expand>(AbilityType::EXPAND)) {
        expand->SetExpandSpriteName(middleSpriteName);
        expand->SetIsAddCollision(false);
        expand->SetOriginPos(pos + offset);
        expand->SetExpandDir(moveDir);
        expand->SetIsMirror(isMirror);
        expand->SetIsAddFrameAnimation(true);
        if (isRebuild) expand->DestroyExpand();
        if (n > 0) middleCount = n;
        for (int i = 0; i < n; ++i)
            expand->TryExpand(true);
    }
    if (auto* group = selfActor->EnsureAbility<Group>(AbilityType::GROUP)) {
        group->SetIsAddCollision(false);
        group->SetGroupDir(moveDir);
        group->SetOffset(offset);
        group->SetNameAfterExpand(rightSpriteName);
        group->SetNameBeforeExpand(leftSpriteName);
        group->SetIsAddFrameAnimation(true);
        group->SetIsMirror(isMirror);
        if (isRebuild) group->DestroyGroup();
        group->CreatGroup();
    }
    RefreshPosFromOwner();
    FitCollider();
}

// The order matters: the origin is set, the middles are laid out from it, and only then is the
// last middle's position read for the ends. With no middles there is no such position, so the
// group is told to do without it.
void Conveyor::RefreshPosFromOwner() {
    if (!selfActor) return;
    auto* expand = selfActor->GetAbility<Expand>(AbilityType::EXPAND);
    auto* group = selfActor->GetAbility<Group>(AbilityType::GROUP);
    if (!expand || !group) return;
    expand->SetOriginPos(UIUtils::GetPosition(selfActor->GetRectTransform()) +
                         engine::Vector2{GetOffsetX(), offsetY});
    expand->RefreshPos();
    if (expand->GetMiddleCountInEditor() != 0)
        group->RefreshPos(true, expand->GetLastPos());
    else
        group->RefreshPos(false, {});
}

// The box starts at the near edge of the actor's cell and runs along the belt. With 108 px cells
// and n = 2 the width is 5 x 108 = 540 and the offset 270 - 54 = 216, so it spans -54 to 486 px
// around the actor's centre. A leftward belt gets -216. Height and vertical offset are left alone.
void Conveyor::FitCollider() {
    auto* collision = selfActor->EnsureAbility<Collision>(AbilityType::COLLISION);
    if (!collision) return;
    const float width = GetColliderLength();
    collision->SetColliderSizeX(width);
    collision->SetColliderOffsetX(IsRightward() ? width / 2.0f - CELL / 2.0f
                                                : CELL / 2.0f - width / 2.0f);
}

void Conveyor::FixedTick() {
    Ability::FixedTick();
    if (IsAvailable()) {
        // For the player the rays have the last word: a contact may have listed the player, but if
        // no ray hits this belt the entry is removed before anything moves.
        if (IsPlayerOn()) {
            AddActorOnConveyor(PlayerBody::Current());
        } else if (PlayerBody* player = PlayerBody::Current()) {
            RemoveActorOnConveyor(player);
        }
        MoveActorOnConveyor();
    }
    RefreshPos();
}

void Conveyor::OnContactEnter(const engine::Collision2D& collision) {
    Ability::OnContactEnter(collision);
    AddActorOnConveyor(ComponentHelper::FastGetComponent<Actor>(collision.gameObject));
}

// Repeats the attempt while contact lasts, so a body refused on entry, for instance because it was
// still too low, joins once it qualifies. The duplicate check makes the repeats harmless.
void Conveyor::OnContactStay(const engine::Collision2D& collision) {
    Ability::OnContactStay(collision);
    AddActorOnConveyor(ComponentHelper::FastGetComponent<Actor>(collision.gameObject));
}

void Conveyor::OnContactExit(const engine::Collision2D& collision) {
    Ability::OnContactExit(collision);
    RemoveActorOnConveyor(ComponentHelper::FastGetComponent<Actor>(collision.gameObject));
}

void Conveyor::OnGameStateEnterStart() {
    Ability::OnGameStateEnterStart();
    RefreshPosFromOwner();
}

// The horizontal offset follows the screen ratio; the vertical one is used as stored.
float Conveyor::GetOffsetX() const {
    return offsetX * MathUtil::GetScreenRatio();
}

int Conveyor::GetMiddleCountInConfig() {
    if (!selfActor) return 0;
    if (auto* expand = selfActor->GetAbility<Expand>(AbilityType::EXPAND))
        return expand->GetMiddleCountInConfig();
    bool isValid = true;
    return Expand::ParseMiddleCount(selfActor->GetConfig(), isValid);
}

float Conveyor::GetColliderLength() {
    return static_cast<float>(GetMiddleCountInConfig() + 3) * CELL;
}

bool Conveyor::IsAvailable() const {
    GameController* controller = GameController::GetInstance();
    return controller && controller->IsInState(GameControllerStatePlaying::GetInstance());
}

// One ray is enough, so a player standing partly over the belt's end still counts as on it.
bool Conveyor::IsPlayerOn() const {
    const PlayerBody* player = PlayerBody::Current();
    if (!player || !selfActor) return false;
    return player->GetMidlleRaycastHitActor() == selfActor ||
           player->GetLeftRaycastHitActor() == selfActor ||
           player->GetRightRaycastHitActor() == selfActor;
}

void Conveyor::AddActorOnConveyor(Actor* actor) {
    if (!actor || !selfActor || !actor->GetImage() || !selfActor->GetImage()) return;
    // A body in the belt's row or below touches it from the side or from underneath and is not
    // carried, apart from the lift case.
    if (MathUtil::IsDown(actor, selfActor) || MathUtil::IsSameGirdY(actor, selfActor)) {
        // Only a body stepping straight off a lift beside the belt comes from this low.
        const Gravity* gravity = actor->GetAbility<Gravity>(AbilityType::GRAVITY);
        Actor* lift = gravity && gravity->GetIsOnElevator() ? gravity->GetActorElevator() : nullptr;
        if (!lift || !lift->GetImage() || !MathUtil::IsSameGirdY(lift, actor)) return;
        // The lift's direction sets the order of the pair, so the offset is 1 only when the two
        // stand in neighbouring columns on the expected side.
        const bool isRight = lift->IsExistAbility(AbilityType::ELEVATORRIGHT);
        if (MathUtil::GetGirdOffsetX(isRight ? actor : lift, isRight ? lift : actor) != 1) return;
    }
    // The player is let through beyond the last cell.
    if (IsOutOfConveryLength(actor) && !actor->IsPlayer()) return;
    if (actor->IsExistAbility(AbilityType::MEMORYPOINT)) return;
    for (const engine::Ref<Actor>& rider : actorOnConveyor)
        if (rider.Get() == actor) return;
    actorOnConveyor.emplace_back(actor);
    // The bomb's flag mirrors its place in the list: it is set on joining here and cleared in
    // RemoveActorOnConveyor.
    if (Boom* boom = actor->GetAbility<Boom>(AbilityType::BOOM)) boom->isOnConveyor = true;
}

void Conveyor::RemoveActorOnConveyor(Actor* actor) {
    if (!actor) return;
    auto same = [actor](const engine::Ref<Actor>& r) { return r.Get() == actor; };
    auto it = std::find_if(actorOnConveyor.begin(), actorOnConveyor.end(), same);
    if (it == actorOnConveyor.end()) return;
    actorOnConveyor.erase(it);
    if (Boom* boom = actor->GetAbility<Boom>(AbilityType::BOOM)) boom->isOnConveyor = false;
}

// Looks for something solid in the direction of travel. It can also move the rider, snapping it to
// its column when the next cell is taken, so it is not a pure query.
bool Conveyor::IsBlocked(Actor* rider) {
    const bool isRight = IsRightward();
    bool pieceCover = false;
    const float riderX = XOf(rider);
    const int riderRow = MathUtil::GetGirdY(rider);
    for (const engine::Ref<Actor>& entry :
         ActorManager::GetInstance()->GetAbilityActors(AbilityType::COLLISION)) {
        if (!IsSolidCandidate(entry, rider)) continue;
        Actor* other = entry.Get();
        const bool isAhead = isRight ? MathUtil::IsLeftNeighbor(rider, other)
                                     : MathUtil::IsLeftNeighbor(other, rider);
        if (isAhead && MathUtil::IsAlmostInGird(rider)) {
            MathUtil::FixedPosX(rider);
            return true;
        }
        // Overlap counts when the other's centre lies ahead; a body pressing from behind does not
        // hold the rider back.
        if (MathUtil::IsCover(other, rider) &&
            (isRight ? XOf(other) > riderX : XOf(other) < riderX))
            return true;
        if (other->IsExistAbility(AbilityType::TV)) {
            // A TV block fills 2 x 2 cells; its own cell is the top-right one.
            const int gx = MathUtil::GetGirdX(other);
            const int gy = MathUtil::GetGirdY(other);
            if (riderRow == gy || riderRow == gy - 1) {
                // The gap is measured to the column the rider meets first: gx - 1 when moving
                // right, gx when moving left. A rider 60 px short of that column's centre is
                // blocked, as 0 < 60 < 108.
                const float gap = isRight ? MathUtil::GetScreenPosByGirdPos(gx - 1, 0).x - riderX
                                          : riderX - MathUtil::GetScreenPosByGirdPos(gx, 0).x;
                if (gap > 0.0f && gap < CELL) return true;
            }
        }
        // Belt pieces have no collider of their own and so are not found as candidates; they are
        // reached through the belt that owns them.
        if (other->IsExistAbility(AbilityType::CONVEYOR)) {
            const Expand* expand = other->GetAbility<Expand>(AbilityType::EXPAND);
            const Group* group = other->GetAbility<Group>(AbilityType::GROUP);
            if ((expand && IsAnyCover(expand->GetExpandActor(), rider)) ||
                (group && (IsAnyCover(group->GetAfterGroupActors(), rider) ||
                           IsAnyCover(group->GetBeforeGroupActors(), rider))))
                pieceCover = true;
        }
    }
    return pieceCover;
}

void Conveyor::MoveActorOnConveyor() {
    if (!selfActor) return;
    // Destroyed riders leave the list.
    std::erase_if(actorOnConveyor,
                  [](const engine::Ref<Actor>& r) { return !ActorManager::IsLive(r); });
    const float beltY = UIUtils::GetPosition(selfActor->GetRectTransform()).y;
    // Carrying moves no list entry, but a rider's own hooks may; walk a copy.
    const std::vector<engine::Ref<Actor>> riders = actorOnConveyor;
    for (const engine::Ref<Actor>& entry : riders) {
        if (!ActorManager::IsLive(entry) || !entry->GetImage()) continue;
        Actor* rider = entry.Get();
        // Asked before the lock and the other exits, so a rider that is not carried this step can
        // still be snapped to its column.
        const bool isBlocked = IsBlocked(rider);
        if (IsLockedByTV(rider)) {
            MathUtil::FixedPosX(rider);
            continue;
        }
        // The cast relies on IsPlayer being true for PlayerBody actors alone.
        PlayerBody* player = rider->IsPlayer() ? static_cast<PlayerBody*>(rider) : nullptr;
        const bool isPushing = player && player->IsInState(PlayerStateType::Push);
        // A pushing player is carried even when blocked, since the thing being pushed is itself
        // the obstacle ahead.
        if (isBlocked && !isPushing) continue;
        if (!rider->GetGameObject()->ActiveInHierarchy() || !rider->GetEnabled()) continue;
        if (player && IsFirstPortalTransfering()) continue;
        engine::Vector2 pos = UIUtils::GetPosition(rider->GetRectTransform()) +
                              moveDir * (speedOnConveyor * TimeHelper::GetFixedDeltaTime());
        // A rider below the belt's centre line is put one cell above it: with the belt at 400 and
        // the rider at 390, it goes to 508. This brings a body that came off a lift in the belt's
        // own row up onto the surface.
        if (pos.y < beltY) pos.y = beltY + CELL;
        UIUtils::SetPosition(rider->GetRectTransform(), pos);
    }
}

void Conveyor::RefreshPos() {
    GameController* controller = GameController::GetInstance();
    if (!controller || !controller->IsInState(GameControllerStateIdle::GetInstance())) return;
    RefreshPosFromOwner();
}

// Resizes the box for a changed middle count; a change of 0 just applies the current one. It
// writes to the box directly, so the px values stored in Collision stay as they were.
void Conveyor::ReFreshLenth(int changeVal) {
    if (changeVal != 0) {
        middleCount += changeVal;
        // With no middles left, a further decrease stores 0 again and returns before the box is
        // touched.
        if (middleCount < 0) {
            middleCount = 0;
            return;
        }
    }
    if (!selfActor) return;
    auto* box = selfActor->GetGameObject()->GetComponent<engine::BoxCollider2D>();
    if (!box) return;
    const auto m = static_cast<float>(middleCount);
    const float sign = selfActor->IsExistAbility(AbilityType::CONVEYORLEFT) ? -1.0f : 1.0f;
    // The actor's own units: canvas px / IMAGE_SCALE.
    box->SetSize({27.0f * m + 81.0f, 27.0f});
    box->SetOffset({sign * (13.5f * m + 27.0f), 0.0f});
}

// A belt at column 5 with n = 2 covers columns 5 to 9 rightward and 1 to 5 leftward, the same five
// cells as its collider. A missing actor or image counts as out.
bool Conveyor::IsOutOfConveryLength(Actor* actor) {
    if (!actor || !actor->GetImage() || !selfActor || !selfActor->GetImage()) return true;
    const int h = MathUtil::GetGirdX(selfActor);
    const int c = MathUtil::GetGirdX(actor);
    const int n = GetMiddleCountInConfig();
    if (IsRightward()) return c < h || c >= h + n + 3;
    return c > h || c <= h - n - 3;
}

}  // namespace twofold
