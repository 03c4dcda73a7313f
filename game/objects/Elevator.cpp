/*
 * Runs a lift whose Moveable does the travelling while this code keeps setting its limits. OnAdd
 * places the platform, sets the travel range and builds the rail from Expand (middle cells) and
 * Group (the two ends). Each Tick then counts the stacked riders, looks for something solid above
 * them and lowers the top limit by whole rows. All of that is measured from originPos and
 * originGirdPosY, the resting place at the top, which is re-read only in the Idle state. Later
 * steps of a Tick may override the limit set by earlier ones, so their order matters.
 */
#include "game/objects/Elevator.h"

#include <algorithm>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "game/content/GameDataController.h"
#include "game/content/GameSetting.h"
#include "game/content/RunMode.h"
#include "game/core/Actor.h"
#include "game/core/ActorManager.h"
#include "game/core/GameObjetHelper.h"
#include "game/core/MathUtil.h"
#include "game/core/PlayerBody.h"
#include "game/flow/GameController.h"
#include "game/flow/GameControllerStateIdle.h"
#include "game/look/AtlasHelper.h"
#include "game/objects/Collision.h"
#include "game/objects/Expand.h"
#include "game/objects/FixedPos.h"
#include "game/objects/Group.h"
#include "game/objects/Moveable.h"
#include "game/ui/UIUtils.h"

namespace twofold {

namespace {

constexpr float CELL = MathUtil::GIRD_LENGTH;
constexpr float PLATFORM_HEIGHT = 4.0f * 13.0f;  // px, the platform picture's drawn height
constexpr float SLAB_HEIGHT = 40.0f;             // px
constexpr float SLAB_OFFSET_Y = 6.0f;            // px
// The green area in the platform's own units (canvas px / IMAGE_SCALE).
constexpr float GREEN_WIDTH = 54.0f;
// One row stands for one rail cell. With n = 3 the area is 27 * 3 + 2 * 27 = 135 units high, the
// extra two rows being the rail's ends.
constexpr float GREEN_ROW = 27.0f;
constexpr engine::Vector2 GREEN_LOCAL_POS{0.0f, 6.5f};
constexpr engine::Color GREEN{0.0f, 1.0f, 0.0f, 0.4f};

engine::Vector2 PosOf(Actor* actor) {
    return UIUtils::GetPosition(actor->GetRectTransform());
}

engine::Vector3 CellOf(engine::Vector2 pos) {
    return MathUtil::GetGirdByUIPos(pos);
}

// Cuts toward zero, so rows and columns are compared as whole numbers and not as floats.
int Trunc(float value) {
    return engine::Mathf::TruncToInt(value);
}

bool IsShown(Actor* actor) {
    return actor->GetGameObject()->ActiveInHierarchy();
}

// A missing, disabled or trigger collider doesn't count as solid.
bool IsSolid(Actor* actor) {
    const Collision* collision = actor->GetAbility<Collision>(AbilityType::COLLISION);
    return collision && collision->IsEnable() && !collision->IsTrigger();
}

}  // namespace

void Elevator::OnAdd(Actor* actor) {
    Ability::OnAdd(actor);
    // The platform is shifted half a cell sideways and (108 - 52) / 2 = 28 px vertically. This
    // comes first because the range, the rail and the origin below are all taken from the actor's
    // position.
    if (auto* fixed = actor->EnsureAbility<FixedPos>(AbilityType::FIXEDPOS))
        fixed->Fixed(CELL / 2.0f, (CELL - PLATFORM_HEIGHT) / 2.0f);
    if (auto* move = actor->EnsureAbility<Moveable>(AbilityType::MOVEABLE)) {
        // The negative speed makes the first trip go down, which fits a range whose top is the
        // starting position.
        move->SetVelocity({0.0f, -speed});
        move->SetIsVertical(true);
        move->SetIsMirrorTowardRight(false);
        move->SetTimeStopAtReverse(timeStopAtReverse);
    }
    SetMoveRange();
    if (auto* collision = actor->EnsureAbility<Collision>(AbilityType::COLLISION)) {
        collision->SetColliderSizeY(SLAB_HEIGHT);
        collision->SetColliderOffsetY(SLAB_OFFSET_Y);
    }
    // Must run before CreatGreenBG, which sizes the green area from the middleGridCount set here.
    BuildRail(false);
    const engine::Vector2 pos = PosOf(actor);
    originGirdPosY = static_cast<float>(Trunc(CellOf(pos).y));
    originPos = pos;
    CreatGreenBG();
}

void Elevator::BuildRail(bool isRebuild) {
    if (!selfActor) return;
    const int n = GetMiddleCountInConfig();
    const engine::Vector2 offset{GetOffsetX(), offsetY};
    const engine::Vector2 dir{0.0f, -1.0f};
    if (auto* expand = selfActor->EnsureAbility<Expand>(AbilityType::EXPAND)) {
        expand->SetExpandSpriteName(middleSpriteName);
        expand->SetIsAddCollision(true);
        expand->SetIsAddFrameAnimation(true);
        expand->SetOriginPos(PosOf(selfActor) + offset);
        expand->SetExpandDir(dir);
        // On a rebuild the old middle pieces go before new ones are added; otherwise the rail
        // would hold both sets.
        if (isRebuild) expand->DestroyExpand();
        if (n > 0) middleGridCount = n;
        for (int i = 0; i < n; ++i)
            expand->TryExpand(true);
    }
    if (auto* group = selfActor->EnsureAbility<Group>(AbilityType::GROUP)) {
        group->SetIsAddCollision(true);
        group->SetGroupDir(dir);
        group->SetIsAddFrameAnimation(true);
        group->SetOffset(offset);
        group->SetNameAfterExpand(downSpriteName);
        group->SetNameBeforeExpand(upSpriteName);
        if (isRebuild) group->DestroyGroup();
        group->CreatGroup();
    }
    // Comes after both abilities exist, since RefreshRail does nothing when either is missing.
    RefreshRail();
    // The platform is drawn on the border of two columns, so the slab moves 54 px to the side
    // opposite the rail: left when offsetX is positive, otherwise right.
    if (auto* collision = selfActor->EnsureAbility<Collision>(AbilityType::COLLISION))
        collision->SetColliderOffsetX(offsetX > 0.0f ? -CELL / 2.0f : CELL / 2.0f);
}

void Elevator::RefreshRail() {
    auto* expand = selfActor->GetAbility<Expand>(AbilityType::EXPAND);
    auto* group = selfActor->GetAbility<Group>(AbilityType::GROUP);
    if (!expand || !group) return;
    // The middle pieces are laid from this origin, so it must be updated before RefreshPos.
    expand->SetOriginPos(PosOf(selfActor) + engine::Vector2{GetOffsetX(), offsetY});
    expand->RefreshPos();
    // The lower end piece follows the last middle piece. Without middle pieces there is no last
    // position to pass on, so the group lays its ends by itself.
    if (expand->GetMiddleCountInEditor() != 0)
        group->RefreshPos(true, expand->GetLastPos());
    else
        group->RefreshPos(false, {});
}

void Elevator::CreatGreenBG() {
    engine::Image* image = UIUtils::CreatImage();
    engine::GameObject* object = image->GetGameObject();
    object->SetName("greenPath");
    image->SetSprite(AtlasHelper::GetInstance()->GetSprite(AtlasTpye::SCENE, "white"));
    greenPathBG = image;
    engine::RectTransform* rect = object->GetRectTransform();
    // Parented to the platform at first so that the size and position below are in the platform's
    // own units. PutGreenBeneath then moves it out.
    UIUtils::SetParent(rect, selfActor->GetRectTransform());
    UIUtils::SetSize(rect, GREEN_WIDTH,
                     GREEN_ROW * static_cast<float>(middleGridCount) + 2.0f * GREEN_ROW);
    UIUtils::SetLocalPosition(rect, GREEN_LOCAL_POS.x, GREEN_LOCAL_POS.y, 0.0f);
    UIUtils::SetColor(image, GREEN);
    UIUtils::SetPivot(rect, {0.5f, 1.0f});
    PutGreenBeneath();
}

void Elevator::PutGreenBeneath() {
    engine::Image* image = greenPathBG.Get();
    if (!image || !selfActor) return;
    engine::Transform* parent = UIUtils::GetParent(selfActor->GetTransform());
    UIUtils::SetParent(image->GetTransform(), parent, true);
    // The order counts: the platform goes to the front of the sibling list, then the green area
    // goes in front of it. Siblings draw in list order, so the green ends up under the platform,
    // and both under the rest. Swapped, the green would cover the platform.
    selfActor->GetTransform()->SetAsFirstSibling();
    image->GetTransform()->SetAsFirstSibling();
}

engine::Image* Elevator::GetGreenPathBG() const {
    return greenPathBG.Get();
}

// RefreshPos comes first because the limits are computed from the origin it may update.
// CheckMemoryPointResist comes last because it replaces the top limit that CheckMovePos has just
// set.
void Elevator::Tick() {
    Ability::Tick();
    RefreshPos();
    CheckMovePos();
    CheckGroupAndExpandAnimation();
    RefreshGreenBG(0);
    CheckMemoryPointResist();
}

void Elevator::OnGameStateEnterStart() {
    Ability::OnGameStateEnterStart();
    if (auto* move = selfActor->GetAbility<Moveable>(AbilityType::MOVEABLE))
        move->SetIsCanMove(true);
    // Hidden for play. In the editor outside test play, RefreshGreenBG shows it again on the next
    // Tick.
    if (engine::Image* image = greenPathBG.Get()) image->GetGameObject()->SetActive(false);
}

void Elevator::OnGameStateEnterRestart() {
    Ability::OnGameStateEnterRestart();
    // Riders left over from the last attempt would still count as a stack and hold the top limit
    // down.
    RemoveAllGravityActorsOnElevator();
}

void Elevator::OnDestroyed() {
    Ability::OnDestroyed();
    // The green area carries no actor, so only its object goes.
    if (engine::Image* image = greenPathBG.Get())
        GameObjetHelper::Destroy(engine::Ref<engine::GameObject>(image->GetGameObject()));
    greenPathBG = nullptr;
}

// Takes the current y as the top, so it is right only while the platform rests there. With y = 500
// and n = 2 the bottom is 500 - (152 + 2 * 108) = 132.
void Elevator::SetMoveRange() {
    auto* move = selfActor ? selfActor->GetAbility<Moveable>(AbilityType::MOVEABLE) : nullptr;
    if (!move) return;
    const float y = PosOf(selfActor).y;
    posMax = y;
    move->SetPosMax(y);
    move->SetPosMin(
        y - (moveLengthWithoutMiddle + static_cast<float>(GetMiddleCountInConfig()) * CELL));
}

// Works from originPos and not from the current y, because the platform may be anywhere on its
// way. With originPos.y = 500 and deltaGird = 2 the top becomes 500 - 216 = 284. The bottom limit
// is left alone.
void Elevator::ResetMoveRange() {
    auto* move = selfActor ? selfActor->GetAbility<Moveable>(AbilityType::MOVEABLE) : nullptr;
    if (!move) return;
    posMax = originPos.y - static_cast<float>(deltaGird) * CELL;
    move->SetPosMax(posMax);
}

float Elevator::GetOffsetX() const {
    return offsetX * MathUtil::GetScreenRatio();
}

// OnAdd needs the count for the travel range before BuildRail has ensured the Expand ability, so
// until then it is parsed straight from the actor's config.
int Elevator::GetMiddleCountInConfig() {
    if (!selfActor) return 0;
    if (auto* expand = selfActor->GetAbility<Expand>(AbilityType::EXPAND))
        return expand->GetMiddleCountInConfig();
    bool isValid = true;
    return Expand::ParseMiddleCount(selfActor->GetConfig(), isValid);
}

bool Elevator::IsRight() const {
    return selfActor && selfActor->IsExistAbility(AbilityType::ELEVATORRIGHT);
}

int Elevator::GetGirdPosX() {
    if (!selfActor) return 0;
    // The drawn position lies on the border between two columns, so the probe moves half a cell,
    // scaled by the screen ratio, into the platform's own column.
    const float side = IsRight() ? 1.0f : -1.0f;
    const engine::Vector2 probe =
        PosOf(selfActor) + engine::Vector2{side * CELL / 2.0f * MathUtil::GetScreenRatio(), 0.0f};
    return Trunc(CellOf(probe).x);
}

void Elevator::RefreshPos() {
    GameController* controller = GameController::GetInstance();
    // Outside Idle the platform may be under way, and re-reading its position would turn a point
    // in mid-travel into the new top.
    if (!selfActor || !controller || !controller->IsInState(GameControllerStateIdle::GetInstance()))
        return;
    RefreshRail();
    SetMoveRange();
    const engine::Vector2 pos = PosOf(selfActor);
    originGirdPosY = static_cast<float>(Trunc(CellOf(pos).y));
    originPos = pos;
}

void Elevator::CheckMovePos() {
    if (!PlayerBody::Current()) return;
    // Each rider is taken as one row high, and the player adds one more whether standing on the
    // platform or on a rider. Two boxes with the player on top give 3.
    const int count = static_cast<int>(gravityActorsOnElevator.size()) + (IsPlayOn() ? 1 : 0);
    if (count == 0) {
        deltaGird = 0;
        ResetMoveRange();
        return;
    }
    // When nothing blocks, IsExistBlock has already reset deltaGird and the limit itself.
    if (IsExistBlock(count)) ResetMoveRange();
}

bool Elevator::IsExistBlock(int count) {
    const int column = GetGirdPosX();
    const int originRow = Trunc(originGirdPosY);
    // The largest int means that no block has been found yet.
    int smallest = std::numeric_limits<int>::max();
    auto offer = [&](int cellX, int cellY) {
        // The gap is counted in rows above the platform's top position. Only blocks above it, in
        // its column and low enough for the stack to reach, are kept, and the lowest of them wins.
        const int gap = cellY - originRow;
        if (cellX == column && gap > 0 && count >= gap) smallest = std::min(smallest, gap);
    };
    for (const engine::Ref<Actor>& entry :
         ActorManager::GetInstance()->GetAbilityActors(AbilityType::COLLISION)) {
        if (!ActorManager::IsLive(entry) || !entry->GetImage()) continue;
        Actor* actor = entry.Get();
        // The player is already part of the count, so the player's own body must not act as a
        // ceiling.
        if (actor->IsPlayer() || actor->IsExistAbility(AbilityType::CONVEYOR)) continue;
        const engine::Vector3 cell = MathUtil::GetGirdByImage(actor->GetImage());
        const int gx = Trunc(cell.x);
        const int gy = Trunc(cell.y);
        const bool isShownSolid = IsShown(actor) && IsSolid(actor);
        // A TV block fills 2 x 2 cells, its own cell the top-right one.
        if (actor->IsExistAbility(AbilityType::TV) && isShownSolid) {
            // The two lower cells are offered, since a rising stack meets the underside first.
            // This happens before the gravity test below, so a TV that also has gravity still
            // blocks.
            offer(gx, gy - 1);
            offer(gx - 1, gy - 1);
        }
        // Moving bodies and no-gravity zones never stop the lift.
        if (actor->IsExistAbility(AbilityType::GRAVITY) ||
            actor->IsExistAbility(AbilityType::NOGRAVITY) || !isShownSolid)
            continue;
        offer(gx, gy);
    }
    if (smallest == std::numeric_limits<int>::max()) {
        deltaGird = 0;
        ResetMoveRange();
        return false;
    }
    // The stack needs count free rows but has only smallest - 1. With 3 riders and a block 2 rows
    // up, the top drops by 3 - 2 + 1 = 2 rows, which leaves the riders just beneath the block.
    deltaGird = count - smallest + 1;
    return true;
}

void Elevator::CheckGroupAndExpandAnimation() {
    if (!selfActor) return;
    auto* move = selfActor->GetAbility<Moveable>(AbilityType::MOVEABLE);
    auto* expand = selfActor->GetAbility<Expand>(AbilityType::EXPAND);
    auto* group = selfActor->GetAbility<Group>(AbilityType::GROUP);
    if (!move || !expand || !group) return;
    if (move->IsFreezing()) {
        group->StopAnimation();
        expand->StopAnimation();
        return;
    }
    const float vy = move->GetVelocity().y;
    // The rail on the other side runs mirrored: forward while rising for the normal lift, forward
    // while sinking for ELEVATORRIGHT. A vertical speed of zero counts as reverse.
    const bool isForward = IsRight() ? vy < 0.0f : vy > 0.0f;
    if (isForward) {
        group->PlayAnimation();
        expand->PlayAnimation();
    } else {
        group->PlayAnimationReverse();
        expand->PlayAnimationReverse();
    }
}

void Elevator::RefreshGreenBG(int changeCount) {
    if (!GameSetting::IS_OPEN_EDITOR || RunMode::isPlayingFromEditor) return;
    engine::Image* image = greenPathBG.Get();
    if (!image || !selfActor) return;
    if (!image->GetGameObject()->ActiveSelf()) image->GetGameObject()->SetActive(true);
    // Only the sign of changeCount matters, so one call changes the count by one row at most.
    if (changeCount > 0) ++middleGridCount;
    if (changeCount < 0) middleGridCount = std::max(0, middleGridCount - 1);
    engine::RectTransform* rect = image->GetGameObject()->GetRectTransform();
    // Put back under the platform for a moment, because the size and local position are given in
    // its units. PutGreenBeneath undoes this at the end.
    UIUtils::SetParent(rect, selfActor->GetRectTransform(), true);
    if (changeCount != 0)
        UIUtils::SetSize(rect, GREEN_WIDTH,
                         GREEN_ROW * static_cast<float>(middleGridCount) + 2.0f * GREEN_ROW);
    UIUtils::SetLocalPosition(rect, GREEN_LOCAL_POS.x, GREEN_LOCAL_POS.y, 0.0f);
    PutGreenBeneath();
}

void Elevator::CheckMemoryPointResist() {
    if (!selfActor || !GameDataController::GetInstance()->GetIsInside()) return;
    // The probe sits on the left border of the platform's column, half a cell up: a full cell left
    // of the drawn position, or right at it for ELEVATORRIGHT.
    const float left = IsRight() ? 0.0f : CELL * MathUtil::GetScreenRatio();
    const engine::Vector3 probe = CellOf(PosOf(selfActor) + engine::Vector2{-left, CELL / 2.0f});
    const int l = Trunc(probe.x);
    const int m = Trunc(probe.y);
    // Unlike CheckMovePos, this counts the gravity actors alone, without the player.
    const int riders = static_cast<int>(gravityActorsOnElevator.size());
    bool isFound = false;
    float lowest = 0.0f;
    for (const engine::Ref<Actor>& entry :
         ActorManager::GetInstance()->GetAbilityActors(AbilityType::MEMORYPOINT)) {
        if (!ActorManager::IsLive(entry) || !entry->GetImage() || !IsShown(entry.Get())) continue;
        const engine::Vector3 cell = MathUtil::GetGirdByImage(entry->GetImage());
        const int e = Trunc(cell.x);
        const int f = Trunc(cell.y);
        // Skips points in other columns, points not above the platform and points the stack
        // doesn't reach. With the platform in row 5 and a point in row 7, two riders reach it and
        // one doesn't.
        if (e != l || f <= m || riders < f - m) continue;
        // Turns the row below the platform's present one into px. With m = 5, an origin row of 8
        // and originPos.y = 500, the limit is 500 + 108 * (5 - 1 - 8) = 68.
        const float candidate =
            originPos.y + CELL * static_cast<float>(m - 1 - Trunc(originGirdPosY));
        if (!isFound || candidate < lowest) lowest = candidate;
        isFound = true;
    }
    if (!isFound) return;
    posMax = lowest;
    if (auto* move = selfActor->GetAbility<Moveable>(AbilityType::MOVEABLE))
        move->SetPosMax(lowest);
}

void Elevator::AddGravityActorsOnElevator(Actor* actor) {
    if (!actor) return;
    // An actor already listed is not added again, since a duplicate would count as a further row
    // in the stack.
    auto same = [actor](const engine::Ref<Actor>& r) { return r.Get() == actor; };
    if (std::find_if(gravityActorsOnElevator.begin(), gravityActorsOnElevator.end(), same) !=
        gravityActorsOnElevator.end())
        return;
    const float y = PosOf(actor).y;
    // Inserts before the first live rider that is higher, or at the end if there is none.
    // Destroyed entries are passed over. The order reflects heights at the time of adding; later
    // movement doesn't re-sort the list.
    auto higher =
        std::find_if(gravityActorsOnElevator.begin(), gravityActorsOnElevator.end(),
                     [y](const engine::Ref<Actor>& r) { return r && PosOf(r.Get()).y > y; });
    gravityActorsOnElevator.insert(higher, engine::Ref<Actor>(actor));
}

void Elevator::RemoveGravityActorsOnElevator(Actor* actor) {
    std::erase_if(gravityActorsOnElevator,
                  [actor](const engine::Ref<Actor>& r) { return r.Get() == actor; });
}

bool Elevator::IsPlayerStandOn(Actor* actor) const {
    const PlayerBody* player = PlayerBody::Current();
    if (!player || !actor) return false;
    // One of the three foot rays is enough, so a player standing half over the edge still counts.
    return player->GetMidlleRaycastHitActor() == actor ||
           player->GetLeftRaycastHitActor() == actor || player->GetRightRaycastHitActor() == actor;
}

bool Elevator::IsPlayOn() const {
    if (IsPlayerStandOn(selfActor)) return true;
    // A player on top of the stack touches a rider and not the platform, so the riders are checked
    // too, skipping destroyed ones.
    for (const engine::Ref<Actor>& rider : gravityActorsOnElevator)
        if (rider && IsPlayerStandOn(rider.Get())) return true;
    return false;
}

}  // namespace twofold
