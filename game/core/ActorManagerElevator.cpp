// Elevator riding and the jump colliders: level-wide passes over the gravity bodies, the
// elevators and the ground and stone tiles.
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "game/content/GameDataController.h"
#include "game/core/Ability.h"
#include "game/core/Actor.h"
#include "game/core/ActorManager.h"
#include "game/core/MathUtil.h"
#include "game/core/PhysicsHelper.h"
#include "game/core/PlayerBody.h"

namespace twofold {

namespace {

constexpr float PROBE_NEAR_X = 5.0f;          // px, strict
constexpr float PROBE_NEAR_Y = 10.0f;         // px, strict
constexpr float RESTING_ABOVE_EXTRA = 10.0f;  // px beyond one cell above a rider

// An actor without a rect transform yields a default Vector2, so callers do no null test of their
// own.
engine::Vector2 PosOf(Actor* actor) {
    const engine::RectTransform* rect = actor->GetRectTransform();
    return rect ? rect->GetAnchoredPosition() : engine::Vector2{};
}

int ColumnOf(engine::Vector2 pos) {
    return engine::Mathf::TruncToInt(MathUtil::GetGirdByUIPos(pos).x);
}

// The passes over gravity bodies share this test and must agree on it. Such a body is skipped
// before its riding mark is touched, so the mark is neither set nor cleared here.
bool IsNeverRider(Actor* body) {
    return body->IsPlayer() || body->IsExistAbility(AbilityType::BUBBLE) ||
           body->IsExistAbility(AbilityType::MEMORYPOINT);
}

// A hidden pushable takes part only outside and while nothing covers its broken box; a box
// that takes part checks whether it is flying.
bool IsHideInsideOut(Actor* body) {
    Ability* hide = body->GetAbility<Ability>(AbilityType::PUSHABLEHIDEINSIDE);
    if (!hide) return false;
    if (GameDataController::GetInstance()->GetIsInside()) return true;
    if (hide->IsBroken() && hide->IsHiddenBoxCovered()) return true;
    // A side effect inside a query: it runs only once the box is known to take part, and
    // CheckHiddenBoxesOffLifts calls this function for nothing else.
    hide->CheckIsBoomFly();
    return false;
}

bool IsLockedByTV(Actor* body) {
    const Ability* pushable = body->GetAbility<Ability>(AbilityType::PUSHABLE);
    if (pushable && pushable->GetIsLockedByTV()) return true;
    const Ability* boom = body->GetAbility<Ability>(AbilityType::BOOM);
    return boom && boom->GetIsLockedByTV();
}

// Records the ride on both sides: the body's gravity learns its elevator, and the elevator lists
// the body. `isAnyRiding` is the manager's own flag, and raising it makes the next pass a full one
// even if every lift is gone by then.
void Ride(Actor* body, Ability* gravity, Actor* elevatorActor, bool& isAnyRiding) {
    isAnyRiding = true;
    gravity->SetIsOnElevator(true, elevatorActor);
    if (Ability* elevator = elevatorActor->GetAbility<Ability>(AbilityType::ELEVATOR))
        elevator->AddGravityActorsOnElevator(body);
}

bool IsGroundOrStone(Actor* actor) {
    return actor->IsExistAbility(AbilityType::GROUND) || actor->IsExistAbility(AbilityType::STONE);
}

engine::Vector3 CellOf(Actor* actor) {
    return MathUtil::GetGirdByImage(actor->GetImage());
}

}  // namespace

// Rebuilds everything from nothing: the live elevators drop their lists, each body loses its mark
// and is tested against the elevators, and CalcOtherGravity then adds the stacks.
void ActorManager::CheckGravityOnElevator() {
    const ActorList& elevators = GetAbilityActors(AbilityType::ELEVATOR);
    bool isAnyLift = false;
    for (size_t i = 0; i < elevators.size(); ++i) {
        if (!IsLive(elevators[i])) continue;
        isAnyLift = true;
        if (Ability* e = elevators[i]->GetAbility<Ability>(AbilityType::ELEVATOR))
            e->RemoveAllGravityActorsOnElevator();
    }
    // Without a lift and with nobody left riding one, only the hidden boxes' checks remain.
    if (!isAnyLift && !isAnyRiding) {
        CheckHiddenBoxesOffLifts();
        return;
    }
    // Lowered only once a full pass is certain, and raised again by Ride. When the last lift
    // disappears, the flag from the pass before still forces one more full pass, which clears the
    // old marks; after that the short path is taken.
    isAnyRiding = false;
    const ActorList& bodies = GetAbilityActors(AbilityType::GRAVITY);
    for (size_t b = 0; b < bodies.size(); ++b) {
        if (!IsLive(bodies[b])) continue;
        Actor* body = bodies[b].Get();
        Ability* gravity = body->GetAbility<Ability>(AbilityType::GRAVITY);
        if (!gravity || IsNeverRider(body)) continue;
        // Cleared before the checks below, so a body that is hidden, locked or inactive ends the
        // pass as not riding.
        gravity->SetIsOnElevator(false, nullptr);
        if (IsHideInsideOut(body) || IsLockedByTV(body) ||
            !body->GetGameObject()->ActiveInHierarchy())
            continue;

        const engine::Vector2 bodyPos = PosOf(body);
        // The first elevator that fits takes the body, so list order decides between two that both
        // would.
        for (size_t e = 0; e < elevators.size() && !gravity->GetIsOnElevator(); ++e) {
            if (!IsLive(elevators[e])) continue;
            Actor* elevatorActor = elevators[e].Get();
            const float top = PhysicsHelper::GetColliderY(elevatorActor);
            const float side =
                elevatorActor->IsExistAbility(AbilityType::ELEVATORRIGHT) ? 1.0f : -1.0f;
            // The probe lies half a cell to the elevator's right or left, scaled by the screen
            // ratio. Were GIRD_LENGTH 80 and the ratio 1, an elevator at x 200 would be probed at
            // 240 with ELEVATORRIGHT and at 160 without.
            const engine::Vector2 probe =
                PosOf(elevatorActor) +
                engine::Vector2{side * MathUtil::GIRD_LENGTH * 0.5f * MathUtil::GetScreenRatio(),
                                0.0f};
            // Both tests are needed: two points 2 px apart can lie in different columns, and two
            // in the same column can be far apart. A distance of exactly 5 px is already too far.
            if (ColumnOf(bodyPos) != ColumnOf(probe) ||
                std::fabs(bodyPos.x - probe.x) >= PROBE_NEAR_X)
                continue;
            const bool nearProbe = std::fabs(bodyPos.y - probe.y) < PROBE_NEAR_Y;
            // Measured from the collider's y, not the probe's. With a top of 100 and a cell of 80,
            // body positions strictly between 100 and 180 count; either this or nearProbe is
            // enough.
            const bool inBand = top < bodyPos.y && bodyPos.y < top + MathUtil::GIRD_LENGTH;
            if (nearProbe || inBand) Ride(body, gravity, elevatorActor, isAnyRiding);
        }
    }
    // Has to come last, because stacks grow from the bodies placed directly on an elevator above.
    CalcOtherGravity();
}

void ActorManager::CheckHiddenBoxesOffLifts() {
    const ActorList* boxes = FindAbilityActors(AbilityType::PUSHABLEHIDEINSIDE);
    if (!boxes) return;
    for (size_t b = 0; b < boxes->size(); ++b) {
        if (!IsLive((*boxes)[b])) continue;
        Actor* body = (*boxes)[b].Get();
        // The same bodies qualify as in the full pass, so a hidden box gets its flying check
        // whether or not the level has lifts. The answer is dropped on purpose.
        if (body->GetAbility<Ability>(AbilityType::GRAVITY) && !IsNeverRider(body))
            IsHideInsideOut(body);
    }
}

void ActorManager::CalcOtherGravity() {
    // Each round marks one more body riding, so the rounds end.
    while (AddOneRestingRider()) {
    }
}

// Returns after one ride so that the search starts over, since a body just marked may stand
// earlier in the list than its rider. With B on A and C on B, and A on the lift, round one marks
// B, round two marks C and round three finds none.
bool ActorManager::AddOneRestingRider() {
    const ActorList& bodies = GetAbilityActors(AbilityType::GRAVITY);
    for (size_t a = 0; a < bodies.size(); ++a) {
        if (!IsLive(bodies[a])) continue;
        Actor* rider = bodies[a].Get();
        const Ability* riderGravity = rider->GetAbility<Ability>(AbilityType::GRAVITY);
        if (!riderGravity || IsNeverRider(rider) || !riderGravity->GetIsOnElevator()) continue;
        Actor* elevatorActor = riderGravity->GetActorElevator();
        if (!elevatorActor) continue;
        const float riderY = PosOf(rider).y;

        for (size_t b = 0; b < bodies.size(); ++b) {
            if (!IsLive(bodies[b])) continue;
            Actor* body = bodies[b].Get();
            Ability* gravity = body->GetAbility<Ability>(AbilityType::GRAVITY);
            // A bubble never reads as riding, so marking it would add it again on every round.
            if (!gravity || body == rider || IsNeverRider(body) || gravity->GetIsOnElevator() ||
                !MathUtil::IsSameGirdX(rider, body))
                continue;
            const float y = PosOf(body).y;
            // The body must be above the rider but by less than one cell plus 10 px: for a rider
            // at y 100 and a cell of 80, y from just over 100 to just under 190.
            if (!(riderY < y && y < riderY + MathUtil::GIRD_LENGTH + RESTING_ABOVE_EXTRA)) continue;
            // Asked after the cheap position test, as it may also run the box's flying check.
            if (IsHideInsideOut(body)) continue;
            if (body->IsExistAbility(AbilityType::BOOM) && !body->GetGameObject()->ActiveSelf())
                continue;
            // The body gets the rider's elevator, so a whole stack ends up listed on the one at
            // its foot.
            Ride(body, gravity, elevatorActor, isAnyRiding);
            return true;
        }
    }
    return false;
}

void ActorManager::ChangeCollisonToPolygon() {
    PlayerBody* player = PlayerBody::Current();
    if (!player || !player->GetImage()) return;
    // Kept in 64 bits so the column difference below is taken in 64 bits too. For a player in
    // column 7, tiles in columns 6, 7 and 8 pass.
    const int64_t px = engine::Mathf::TruncToInt(CellOf(player).x);

    const ActorList& tiles = GetAbilityActors(AbilityType::COLLISION);
    const ActorList& switches = GetAbilityActors(AbilityType::SWITCH);
    for (size_t t = 0; t < tiles.size(); ++t) {
        if (!IsLive(tiles[t])) continue;
        Actor* tile = tiles[t].Get();
        if (!IsGroundOrStone(tile)) continue;
        const engine::Vector3 cell = CellOf(tile);
        if (std::abs(engine::Mathf::TruncToInt(cell.x) - px) > 1) continue;

        // Any live actor listed under COLLISION can be the support, not just ground or stone. The
        // match is exact: a tile in cell (4, 3) looks for one in (4, 2).
        bool isSolidBelow = false;
        for (size_t u = 0; u < tiles.size() && !isSolidBelow; ++u) {
            if (!IsLive(tiles[u])) continue;
            Actor* below = tiles[u].Get();
            const engine::Vector3 belowCell = CellOf(below);
            if (belowCell.x != cell.x || belowCell.y != cell.y - 1.0f) continue;
            const Ability* polygon = below->GetAbility<Ability>(AbilityType::POLYGONCOLLISION);
            const Ability* box = below->GetAbility<Ability>(AbilityType::COLLISION);
            // An enabled polygon counts as solid, so a tile already swapped still supports the one
            // above it and the result does not hang on the order of the list. A box that is only a
            // trigger supports nothing.
            isSolidBelow =
                (polygon && polygon->IsEnable()) || (box && box->IsEnable() && !box->IsTrigger());
        }
        // A tile whose object is inside some live switch's region keeps its box, even with nothing
        // below it.
        bool isOnSwitchTrigger = false;
        for (size_t s = 0; s < switches.size() && !isOnSwitchTrigger; ++s) {
            if (!IsLive(switches[s])) continue;
            const Ability* sw = switches[s]->GetAbility<Ability>(AbilityType::SWITCH);
            if (!sw) continue;
            for (const auto& object : sw->GetObjectsInRegion()) {
                if (object.Get() == tile->GetGameObject()) isOnSwitchTrigger = true;
            }
        }
        if (isSolidBelow || isOnSwitchTrigger) continue;

        // The polygon is switched on before the box goes off, so at no point is the tile without a
        // collider.
        Ability* polygon = tile->EnsureAbility<Ability>(AbilityType::POLYGONCOLLISION);
        if (polygon) polygon->EnableCollider();
        // A tile with no polygon collider to take over keeps its box rather than none.
        if (!polygon || !polygon->IsEnable()) continue;
        if (Ability* box = tile->GetAbility<Ability>(AbilityType::COLLISION))
            box->DisableCollider();
    }
}

// Covers every ground and stone tile, not just those near the player, who may have changed column
// since the swap. Tiles that were never swapped go through it unharmed: GetAbility, unlike
// EnsureAbility, adds no polygon to them.
void ActorManager::ResumeCollison() {
    const ActorList& tiles = GetAbilityActors(AbilityType::COLLISION);
    for (size_t t = 0; t < tiles.size(); ++t) {
        if (!IsLive(tiles[t])) continue;
        Actor* tile = tiles[t].Get();
        if (!IsGroundOrStone(tile)) continue;
        if (Ability* box = tile->GetAbility<Ability>(AbilityType::COLLISION)) box->EnableCollider();
        if (Ability* polygon = tile->GetAbility<Ability>(AbilityType::POLYGONCOLLISION))
            polygon->DisableCollider();
    }
}

}  // namespace twofold
