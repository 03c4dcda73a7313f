// The box's frame and its push: the push test, what holds a box, the start, the arrival in a
// cell and the end of a push, and the landing.
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/content/EventHub.h"
#include "game/content/GameEvents.h"
#include "game/content/RunMode.h"
#include "game/content/TutorialState.h"
#include "game/core/Actor.h"
#include "game/core/ActorManager.h"
#include "game/core/LevelView.h"
#include "game/core/MathUtil.h"
#include "game/core/PlayerBody.h"
#include "game/core/TimeHelper.h"
#include "game/flow/GameController.h"
#include "game/look/AudioController.h"
#include "game/objects/Collision.h"
#include "game/objects/Conveyor.h"
#include "game/objects/Gravity.h"
#include "game/objects/Pushable.h"
#include "game/ui/UIUtils.h"

namespace twofold {

namespace {

// How far a box that slid back may stop short of its cell and still count as arrived.
constexpr float ARRIVE_BACK = 10.0f;  // px

engine::Vector2 PosOf(Actor* actor) {
    return UIUtils::GetPosition(actor->GetRectTransform());
}

using Keys = PlayerBody::MoveKeys;

// Without a player (its level is being cleared) no control is held.
Keys HeldKeys(PlayerBody* player) {
    return player ? player->GetHeldMoveKeys() : Keys{};
}

// The box's cell is the player's or beside it in the same row: the only boxes a push can reach.
bool IsInReach(engine::Vector3 playerCell, engine::Vector3 boxCell) {
    return MathUtil::IsSameGird(playerCell, boxCell) ||
           MathUtil::IsHorizontalNeighbor(playerCell, boxCell);
}

bool IsInReach(PlayerBody* player, Actor* box) {
    // Both images are tested first because the grid cells are worked out from them.
    return player && box && player->GetImage() && box->GetImage() &&
           IsInReach(MathUtil::GetGirdByImage(player->GetImage()),
                     MathUtil::GetGirdByImage(box->GetImage()));
}

}  // namespace

// The order matters: the probe refreshes isGrounded for all later steps, the push is settled
// before the column snap, the sizes come before the zone because they may turn gravity on, and the
// resting state is recorded last.
void Pushable::Tick() {
    Ability::Tick();
    Gravity* gravity = GetGravity();
    if (!selfActor || !gravity || !selfActor->GetImage()) return;
    CheckIsGroundedThisFrame();
    if (IsAtRest(*gravity)) return;
    // Asked once per full tick, because the IsBePushing call inside also advances the push timer;
    // a second call in the same frame would count the time twice.
    if (IsEnterPush()) {
        if (PlayerBody* player = PlayerBody::Current()) player->TryPush(selfActor);
        // Follows IsEnterPush, which has just set the direction that picks the target column.
        SetNextGirdPos();
    }
    // IsExitPush may snap, shrink or retarget the box, so it runs only while a push is under way.
    if (isEnterPushing && IsExitPush()) StopPush();

    const bool isOnConveyor = GetIsOnConveyor();
    // A box that rises, falls or has no horizontal speed is held on its column. One sliding level
    // is left alone, or it would be pulled back before reaching the next cell, and so is one
    // carried by a conveyor.
    if ((!gravity->IsVelocityYZero() || gravity->IsVelocityXZero()) && !isOnConveyor) {
        FixedPosX();
        SetVelocityXZero();
    }
    if (isSmallSizeX) {
        // Counts only while the box is narrow. Once more than 1 s has gathered, the width is
        // restored if the box stands still on both axes; if it still moves, another second must
        // pass.
        timePassed += TimeHelper::GetDeltaTime();
        if (timePassed > TimeCheckCollider) {
            timePassed = 0.0f;
            if (!IsInNonGravity()) CheckNormalColliderSizeX();
        }
        // Landing is watched only while the box is narrow, the width it takes when it falls.
        CheckLandDown();
    } else if ((gravity->IsVelocityXZero() && !gravity->IsVelocityYZero()) ||
               (!isGrounded && !isEnterPushing) || isOnConveyor) {
        // Reached when the box moves straight up or down, has lost its ground without a push, or
        // rides a conveyor. At 90 px it is 18 px narrower than normal and passes gaps one cell
        // wide more easily. This also turns gravity on.
        SetSmallColliderSizeX();
    }

    // Tested after the size changes, since SetSmallColliderSizeX and SetNormalColliderSizeY turn
    // gravity on and a box in a zone must end the frame with it off.
    const bool isInZone = IsInNonGravity();
    if (isInZone) {
        UseGravity(false);
        // Touched by the player from another row, the box is put back on its cell's centre each
        // frame and loses its vertical speed, so the bump does not carry it off.
        if (isPushFromVertical) {
            const engine::Vector3 cell = MathUtil::GetGirdByImage(selfActor->GetImage());
            const engine::Vector3 centre = MathUtil::GetScreenPosByGirdPos(
                engine::Mathf::TruncToInt(cell.x), engine::Mathf::TruncToInt(cell.y));
            UIUtils::SetPosition(selfActor->GetRectTransform(), centre.x, centre.y);
            gravity->SetVelocityY(0.0f);
        }
    }
    // Outside a zone this sets the constraints again each frame, restoring a TV lock that
    // SetFreezeX released. Inside a zone without that lock, the constraints stay as SetFreezeX
    // left them.
    if (!isInZone || isLockedByTV) SetFreezeY(isLockedByTV);
    // Comes after the line above so that this freeze wins over a free y.
    if (!RunMode::isRealseSelectMove) SetFreezeY(true);
    if (GameController::IsFlowIdle()) gravity->SetVelocityY(0.0f);
    // Taken after every snap and constraint change of this tick. If something moves or refreezes
    // the box later, the comparison in IsAtRest fails and a full tick runs again.
    rest.pos = PosOf(selfActor);
    rest.cell = MathUtil::GetGirdByImage(selfActor->GetImage());
    rest.constraints = gravity->GetRigidbodyConstraints2D();
    rest.isFreezeingX = isFreezeingX;
    rest.isLockedByTV = isLockedByTV;
    rest.isKept = true;
}

bool Pushable::IsAtRest(const Gravity& gravity) const {
    // Each clause keeps one step of the tick a no-op: no push under way or pending, full size,
    // on the ground, asleep (so still), not moved or re-frozen since the last full tick left it,
    // no belt or zone in the level, and outside the player's reach (so no push can start).
    if (!rest.isKept || isEnterPushing || isPrePushing || timePushing != 0.0f || isSmallSizeX ||
        isSmallSizeY || !isGrounded || !RunMode::isRealseSelectMove)
        return false;
    const engine::Rigidbody2D* body = gravity.GetRigidbody2D();
    if (!body || !body->IsSleeping() || rest.isFreezeingX != isFreezeingX ||
        rest.isLockedByTV != isLockedByTV || rest.constraints != body->GetConstraints() ||
        rest.pos != PosOf(selfActor))
        return false;
    ActorManager* registry = ActorManager::GetInstance();
    if (!registry->GetAbilityActors(AbilityType::CONVEYOR).empty() ||
        !registry->GetAbilityActors(AbilityType::NOGRAVITY).empty())
        return false;
    PlayerBody* player = PlayerBody::Current();
    // Without a player or its image no push can start, so the box may go on resting.
    if (!player || !player->GetImage()) return true;
    // The box's cell is the one kept with its place.
    return !IsInReach(MathUtil::GetGirdByImage(player->GetImage()), rest.cell);
}

void Pushable::CheckIsGroundedThisFrame() {
    const int64_t frame = engine::Time::FrameCount();
    if (groundProbeFrame == frame) return;
    // Every shown box probes now, before the frame's snaps move any: a probe after a moved body
    // syncs the whole physics space again, which one probe per box would do for every box.
    for (const engine::Ref<Actor>& entry :
         ActorManager::GetInstance()->GetAbilityActors(AbilityType::PUSHABLE)) {
        if (!ActorManager::IsLive(entry) || !entry->GetGameObject()->ActiveInHierarchy()) continue;
        Pushable* box = entry->GetAbility<Pushable>(AbilityType::PUSHABLE);
        if (!box || box->groundProbeFrame == frame) continue;
        // Stamped before the probe, so when the other boxes tick later in this frame they return
        // at the first test.
        box->groundProbeFrame = frame;
        box->CheckIsGrounded();
    }
    // The loop passes over boxes that are not active in the hierarchy; one that ticks all the same
    // is probed on its own below.
    if (groundProbeFrame == frame) return;
    groundProbeFrame = frame;
    CheckIsGrounded();
}

// ---- push test ----

bool Pushable::IsBePushing() {
    PlayerBody* player = PlayerBody::Current();
    // This and the next two early answers leave the timer and the height untouched; only the path
    // through the last lines resets them.
    if (!player || !selfActor || !player->GetImage() || !selfActor->GetImage()) return false;
    const TutorialState* tutorial = TutorialState::Current();
    if (tutorial && tutorial->isForbidPush) return false;
    if (player->IsInState(PlayerStateType::Switch)) return false;

    // Out of reach the answer is no: the keys and the holding tests are left unread.
    bool isPushing = IsInReach(player, selfActor) && IsCanBePush();
    if (isPushing) {
        const Keys keys = HeldKeys(player);
        // The sides are compared by x: a player at 100 and a box at 208 need the right key alone.
        // At equal x neither side matches, so the answer is no.
        const float playerX = PosOf(player).x;
        const float boxX = PosOf(selfActor).x;
        // Exactly one key, toward the box.
        const bool isToward = (playerX < boxX && keys.right && !keys.left) ||
                              (playerX > boxX && keys.left && !keys.right);
        // A box moving up or down cannot be pushed, even with the right key held.
        const Gravity* gravity = GetGravity();
        isPushing = isToward && gravity && gravity->IsVelocityYZero();
    }
    if (isPushing) {
        // Scaled time adds up over consecutive pressed frames: at 0.125 s a frame the fourth one
        // reaches 0.5 and frees the box.
        timePushing += TimeHelper::GetDeltaTime();
        if (timePushing >= TotalPushingTime) {
            // Repeated on each frame past the threshold. The collider loses 20 px of height, 108
            // to 88, and gravity goes off with it, so the box does not sink by that amount while
            // it slides.
            SetFreezeX(false);
            SetSmallColliderSizeY();
            AudioController* audio = AudioController::GetInstance();
            if (audio && !audio->IsPlaying(SoundType::box_pushing))
                audio->Play(SoundType::box_pushing);
            if (TutorialState::IsInTutorialNow(TutorialType::EnterTheDoor))
                EventHub::Raise(TutorialBoxPushed{});
        }
        return true;
    }
    // Letting go restores height and gravity and clears the timer, but x stays free: a box in
    // mid-slide may go on to its cell, and IsExitPush decides when StopPush freezes it.
    SetNormalColliderSizeY();
    timePushing = 0.0f;
    return false;
}

bool Pushable::IsCanBePush() {
    if (isLocked || !selfActor) return false;
    const Gravity* gravity = GetGravity();
    if (!gravity || !gravity->GetIsPlayerEnter() || !gravity->GetEnabled()) return false;
    PlayerBody* player = PlayerBody::Current();
    if (!player) return false;
    if (!player->IsGrounded() && !ActorManager::GetInstance()->IsPlayerInNoGravity()) return false;
    if (player->GetHealth() <= 0) return false;
    // Left until after the simple state tests, because each of these three walks a list of actors.
    if (GetIsOnConveyor() || IsBePress() || IsBeBlock()) return false;
    return isGrounded || IsInNonGravity();
}

bool Pushable::IsBePress() {
    if (!selfActor || !selfActor->GetImage() || IsInNonGravity()) return false;
    for (const engine::Ref<Actor>& entry :
         ActorManager::GetInstance()->GetAbilityActors(AbilityType::GRAVITY)) {
        if (!ActorManager::IsLive(entry) || entry.Get() == selfActor) continue;
        Actor* other = entry.Get();
        if (!other->IsShowingGameObject() || !other->GetImage() ||
            other->IsExistAbility(AbilityType::MEMORYPOINT))
            continue;
        const Gravity* body = other->GetAbility<Gravity>(AbilityType::GRAVITY);
        // The box is the lower of the two here: the other actor has to be directly above it.
        if (body && body->GetEnabled() && MathUtil::IsDownNeighbor(selfActor, other)) return true;
    }
    return false;
}

bool Pushable::IsBeBlock() {
    if (!selfActor || !selfActor->GetImage()) return false;
    ActorManager* registry = ActorManager::GetInstance();
    const PlayerBody* player = PlayerBody::Current();
    for (const engine::Ref<Actor>& entry : registry->GetAbilityActors(AbilityType::COLLISION)) {
        if (!ActorManager::IsLive(entry)) continue;
        Actor* other = entry.Get();
        if (other == selfActor || other == player || !other->IsShowingGameObject() ||
            !other->GetImage())
            continue;
        const Collision* collision = other->GetAbility<Collision>(AbilityType::COLLISION);
        if (!collision || !collision->IsEnable() || collision->IsTrigger()) continue;
        // Both sides count, whichever way the push goes, so a solid actor on the player's side
        // holds the box as well.
        if (MathUtil::IsSameGird(other, selfActor) ||
            MathUtil::IsHorizontalNeighbor(other, selfActor))
            return true;
    }
    // The two level edges hold the box only once it is nearly on its cell, so a slide into the
    // last column is not stopped halfway.
    const bool isInGird = MathUtil::IsAlmostInGird(selfActor);
    const int column = MathUtil::GetGirdX(selfActor);
    if (column == 0 && isInGird) return true;
    Actor* rightest = registry->GetRightestActor();
    // The right border matters only when the box shares its column with the rightmost actor;
    // further left the answer is already no.
    if (!rightest || !rightest->GetImage() || MathUtil::GetGirdX(rightest) != column || !isInGird)
        return false;
    const LevelView* view = LevelView::Current();
    const engine::BoxCollider2D* border = view ? view->GetColliderRight() : nullptr;
    if (!border) return false;
    // World positions in physics units: the border closer than one unit blocks.
    const float gap = (UIUtils::GetWorldPosition(border->GetTransform()).x -
                       UIUtils::GetWorldPosition(selfActor->GetRectTransform()).x) /
                      MathUtil::GetMultCountX();
    // GIRD_LENGTH stands on both sides, so the test amounts to a gap below one unit: 0.8 blocks,
    // 1.2 does not.
    return gap * static_cast<float>(MathUtil::GIRD_LENGTH) < MathUtil::GIRD_LENGTH;
}

bool Pushable::GetIsOnConveyor() const {
    if (!selfActor) return false;
    for (const engine::Ref<Actor>& entry :
         ActorManager::GetInstance()->GetAbilityActors(AbilityType::CONVEYOR)) {
        if (!ActorManager::IsLive(entry)) continue;
        const Conveyor* conveyor = entry->GetAbility<Conveyor>(AbilityType::CONVEYOR);
        if (!conveyor) continue;
        for (const engine::Ref<Actor>& rider : conveyor->GetActorOnConveyor())
            if (rider.Get() == selfActor) return true;
    }
    return false;
}

// ---- start, arrival and end ----

bool Pushable::IsEnterPush() {
    const bool isPushing = IsBePushing();
    // True only on the change from not pushing to pushing; a key held on gives false from the
    // second frame.
    const bool isEnter = isPushing && !isPrePushing;
    isPrePushing = isPushing;
    if (!isEnter) return false;
    isEnterPushing = true;
    PlayerBody* player = PlayerBody::Current();
    // The direction is fixed here for the whole push, including the further cells that IsExitPush
    // adds to it.
    isTowardRight = player && MathUtil::IsLeft(player, selfActor);
    prePos = PosOf(selfActor);
    return true;
}

void Pushable::SetNextGirdPos() {
    // Runs before the isLocked test because the tutorial may lock the box in this very call; a
    // locked box keeps its former target.
    CheckTutorial();
    if (isLocked || !selfActor || !selfActor->GetImage()) return;
    const engine::Vector3 cell = MathUtil::GetGirdByImage(selfActor->GetImage());
    // From column 4 a push to the right aims at column 5 and one to the left at column 3, in the
    // same row.
    nextGirdPos = {std::trunc(cell.x) + (isTowardRight ? 1.0f : -1.0f), std::trunc(cell.y)};
}

bool Pushable::IsMoveToNextGird() {
    const float t = MathUtil::GetScreenPosByGirdPos(engine::Mathf::TruncToInt(nextGirdPos.x),
                                                    engine::Mathf::TruncToInt(nextGirdPos.y))
                        .x;
    const engine::Vector2 pos = PosOf(selfActor);
    const bool isNear = std::fabs(pos.x - t) <= ARRIVE_BACK;
    // Pushed right toward x = 540, the box arrives at 541 by passing the centre. Having slid back
    // from 536 to 533 it arrives too, being 7 px away; sliding back to 528 leaves it 12 px short,
    // so the push goes on. Leftward is the mirror image.
    const bool isArrived = isTowardRight ? (t <= pos.x || (pos.x < prePos.x && isNear))
                                         : (t >= pos.x || (pos.x > prePos.x && isNear));
    if (!isArrived) {
        // Kept for the next frame, where it shows whether the box has started to slide back.
        prePos = pos;
        return false;
    }
    // Only x is snapped; y is kept so that a box over a gap or in a zone does not jump vertically.
    UIUtils::SetPosition(selfActor->GetRectTransform(), t, pos.y);
    return true;
}

bool Pushable::IsExitPush() {
    Gravity* gravity = GetGravity();
    if (!selfActor || !gravity) return true;
    const Keys keys = HeldKeys(PlayerBody::Current());
    const bool isKeyHeld = isTowardRight ? keys.right : keys.left;
    // IsBePushing has already run this frame, so a timer of 0 means the press no longer counts,
    // even if the key is still down.
    if (timePushing == 0.0f || !isKeyHeld) {
        // Still frozen means the press ended before the box gave way, so there is no slide to
        // finish.
        if (isFreezeingX) return true;
        if (gravity->IsVelocityXZero()) {
            // A box that stopped without ground under it is narrowed, which also turns gravity on,
            // and is then centred on its column so that it can fall.
            if (!isGrounded) SetSmallColliderSizeX();
            FixedPosX();
            return true;
        }
        // On an elevator, releasing both keys ends the push at once; elsewhere a moving box coasts
        // on toward its target cell.
        if (!keys.right && !keys.left && gravity->GetIsOnElevator()) return true;
    }
    if (!IsMoveToNextGird()) return false;
    const bool isInZone = IsInNonGravity();
    // With gravity off in a zone nothing would slow a vertical drift, so it is cleared on arrival.
    if (isInZone) gravity->SetVelocityY(0.0f);
    // The new cell has no floor: narrowing the box turns gravity back on, and ending the push lets
    // it drop.
    if (!isGrounded && !isInZone) {
        SetSmallColliderSizeX();
        return true;
    }
    if (!isKeyHeld || timePushing == 0.0f) return true;
    // With the key still held the target moves one cell further and StopPush is not called, so x
    // stays free and the timer keeps running: the next cell needs no new half second.
    SetNextGirdPos();
    return false;
}

void Pushable::CheckLandDown() {
    // Nothing happens without a change of state. On leaving the ground only the kept flag changes,
    // which prepares the next landing.
    if (isGrounded == isPreGrounded) return;
    if (isGrounded) {
        // A box crumbled by the inside world lands without a sound, though the tutorial check
        // still runs.
        const bool isHiddenInside =
            selfActor->IsExistAbility(AbilityType::PUSHABLEHIDEINSIDE) && IsInside();
        AudioController* audio = AudioController::GetInstance();
        if (audio && !isHiddenInside) audio->Play(SoundType::box_down);
        CheckTutorial();
    }
    isPreGrounded = isGrounded;
}

}  // namespace twofold
