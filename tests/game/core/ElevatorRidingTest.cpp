/*
 * Checks which bodies a lift carries and which tiles change collider shape around the player. Each
 * test places actors by cell or pixel offset, runs one ActorManager pass by hand and then reads
 * the outcome from the Gravity, Elevator and collider components. The lift and its riders record
 * the same relation from two sides, so several tests compare both. Positions are chosen at the
 * edges of the accepted distances, which makes the offsets themselves the specification.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/ui/Image.h"
#include "game/content/GameDataController.h"
#include "game/core/Actor.h"
#include "game/core/ActorManager.h"
#include "game/core/MathUtil.h"
#include "game/flow/GameController.h"
#include "game/objects/Collision.h"
#include "game/objects/Elevator.h"
#include "game/objects/Gravity.h"
#include "game/objects/Pushable.h"
#include "game/objects/Switch.h"
#include "game/player/Player.h"
#include "game/ui/UIUtils.h"
#include "tests/support/ProcessState.h"
#include "tests/support/TestEngine.h"

using engine::GameObject;
using engine::Vector2;
using twofold::AbilityType;
using twofold::Actor;
using twofold::ActorManager;
using twofold::Collision;
using twofold::MathUtil;
using twofold::UIUtils;

namespace {

Vector2 CentreOf(int x, int y) {
    return MathUtil::GetScreenPosByGirdPos(x, y).XY();
}

class ElevatorRidingTest : public ::testing::Test {
  protected:
    // The position is set before the Actor and its abilities are added, so an ability that reads
    // it on being added sees the final place. Abilities are added in the order given, and one test
    // relies on the last of them being at the back of the list.
    Actor* AddActor(std::initializer_list<AbilityType> types, Vector2 pos) {
        engine::Image* image = UIUtils::CreatImage();
        UIUtils::SetPosition(image->GetGameObject()->GetRectTransform(), pos);
        Actor* actor = image->GetGameObject()->AddComponent<Actor>();
        for (AbilityType type : types)
            actor->AddAbility(type);
        return actor;
    }
    Actor* AddBox(Vector2 pos) {
        return AddActor({AbilityType::GRAVITY, AbilityType::PUSHABLE}, pos);
    }
    // Its probe point is the centre of cell (5, 3); the top of its collider is 54 px above it.
    Actor* AddElevator(bool isRight = false) {
        // The probe lies half a cell to one side of the lift's centre, on the left for a normal
        // lift and on the right for a right-hand one. Shifting the lift the opposite way keeps the
        // probe at the same point for both kinds.
        const float side = isRight ? -54.0f : 54.0f;
        Actor* e =
            AddActor({AbilityType::ELEVATOR, AbilityType::COLLISION}, Probe() + Vector2{side, 0});
        // Added before the position is restored below, so any shift it causes is undone as well.
        if (isRight) e->AddAbility(AbilityType::ELEVATORRIGHT);
        // A lift shifts itself and sizes its slab when added; put it back to the cell-sized box.
        UIUtils::SetPosition(e->GetRectTransform(), Probe() + Vector2{side, 0});
        auto* collision = e->GetAbility<Collision>(AbilityType::COLLISION);
        // With a cell-high collider centred on the actor, its top is 54 px above the probe, the
        // figure the band offsets in the tests are built on.
        collision->SetColliderSizeY(MathUtil::GIRD_LENGTH);
        collision->SetColliderOffsetY(0);
        return e;
    }
    static Vector2 Probe() { return CentreOf(5, 3); }
    static twofold::Gravity* GravityOf(Actor* a) {
        return a->GetAbility<twofold::Gravity>(AbilityType::GRAVITY);
    }
    // Keeps the lift's own order, so comparing with a list also checks how the riders are sorted.
    static std::vector<Actor*> Riders(Actor* elevator) {
        std::vector<Actor*> out;
        for (const auto& r : elevator->GetAbility<twofold::Elevator>(AbilityType::ELEVATOR)
                                 ->GetGravityActorsOnElevator())
            out.push_back(r.Get());
        return out;
    }
    static ActorManager& Manager() { return *ActorManager::GetInstance(); }

    twofold::test::TestEngine t;
};

TEST_F(ElevatorRidingTest, BodyRidesNearTheProbeOrInTheBandAboveTheTop) {
    // Near the probe a body rides at 4 px sideways and 9 px up or down, but not at 5 or 10. Above
    // the collider top at 54, offsets 60 and 161 ride while 54 and 162 do not, so the band lies
    // within one cell height and excludes both ends.
    const struct {
        float dx, dy;
        bool rightElevator;
        bool rides;
    } cases[] = {
        {4, 9, false, true},  {-4, -9, false, true}, {5, 9, false, false},   {4, 10, false, false},
        {4, 60, false, true}, {0, 161, false, true}, {0, 162, false, false}, {0, 54, false, false},
        {4, 9, true, true},   {-5, 0, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "dx " << c.dx << " dy " << c.dy << " right " << c.rightElevator);
        twofold::test::ResetGameProcessState();
        Actor* elevator = AddElevator(c.rightElevator);
        Actor* box = AddBox(Probe() + Vector2{c.dx, c.dy});
        Manager().CheckGravityOnElevator();
        EXPECT_EQ(GravityOf(box)->GetIsOnElevator(), c.rides);
        EXPECT_EQ(GravityOf(box)->GetActorElevator(), c.rides ? elevator : nullptr);
        EXPECT_EQ(Riders(elevator).size(), c.rides ? 1u : 0u);
        // Both bodies go before the next case, since a leftover lift on the same probe could carry
        // the next box and hide a wrong result.
        engine::DestroyImmediate(elevator->GetGameObject());
        engine::DestroyImmediate(box->GetGameObject());
    }
}

TEST_F(ElevatorRidingTest, FirstListedElevatorCarriesAndAStackRidesAlong) {
    // Both lifts stand on the same spot, so either could take the box by distance; only the order
    // of creation differs.
    Actor* first = AddElevator();
    Actor* second = AddElevator();
    // Listed top first, to show the riders are kept in ascending y.
    Actor* top = AddBox(Probe() + Vector2{0, 150 + 108 + 117 + 118});
    // The gaps going up are 108, 117 and 118 px. The first two still count as resting on the body
    // below, the last doesn't.
    Actor* third = AddBox(Probe() + Vector2{0, 150 + 108 + 117});
    Actor* second_ = AddBox(Probe() + Vector2{0, 150 + 108});
    Actor* bottom = AddBox(Probe() + Vector2{0, 150});  // in the band
    Manager().CheckGravityOnElevator();
    EXPECT_EQ(Riders(first), (std::vector<Actor*>{bottom, second_, third}));
    EXPECT_TRUE(Riders(second).empty());
    EXPECT_EQ(GravityOf(third)->GetActorElevator(), first);
    EXPECT_FALSE(GravityOf(top)->GetIsOnElevator());  // 118 px above is too far

    // Rebuilt from nothing each frame: gone once the elevator's rider leaves.
    UIUtils::SetPosition(bottom->GetRectTransform(), CentreOf(9, 3));
    // The former second box is now 258 px above the probe, 204 above the collider top, so it is
    // outside the band and has no rider beneath it.
    Manager().CheckGravityOnElevator();
    EXPECT_TRUE(Riders(first).empty());
    EXPECT_FALSE(GravityOf(second_)->GetIsOnElevator());
}

TEST_F(ElevatorRidingTest, LockedBubblesMemoryPointsAndHiddenPushablesInsideNeverRide) {
    Actor* elevator = AddElevator();
    // Each of these bodies stands where a plain box would ride, at the probe or in the band, so
    // only its kind or state can keep it off.
    Actor* locked = AddBox(Probe());
    locked->GetAbility<twofold::Pushable>(AbilityType::PUSHABLE)->isLockedByTV = true;
    Actor* bubble = AddActor({AbilityType::GRAVITY, AbilityType::BUBBLE}, Probe() + Vector2{0, 60});
    Actor* memory =
        AddActor({AbilityType::GRAVITY, AbilityType::MEMORYPOINT}, Probe() + Vector2{0, 100});
    Actor* hidden =
        AddActor({AbilityType::GRAVITY, AbilityType::PUSHABLEHIDEINSIDE}, Probe() + Vector2{0, 9});
    twofold::GameDataController::GetInstance()->SetIsInside(true);
    Manager().CheckGravityOnElevator();
    for (Actor* a : {locked, bubble, memory, hidden}) {
        // The bubble is recognised by its last ability, which works because AddActor appends them
        // in the order listed.
        SCOPED_TRACE(a->GetAllAbilities()->back()->abilityType == AbilityType::BUBBLE ? "bubble"
                                                                                      : "other");
        EXPECT_FALSE(GravityOf(a)->GetIsOnElevator());
    }
    EXPECT_TRUE(Riders(elevator).empty());

    // Changing nothing but this flag lets the hidden pushable ride, which proves that its position
    // was good all along. The other three stay excluded.
    twofold::GameDataController::GetInstance()->SetIsInside(false);
    Manager().CheckGravityOnElevator();
    EXPECT_EQ(Riders(elevator), (std::vector<Actor*>{hidden}));
}

// Passes with no lift in the level skip the bodies; a lift that comes, or the last one going,
// still reaches them.
TEST_F(ElevatorRidingTest, RidersFollowALiftAddedAfterLiftlessPassesAndLetGoWhenItGoes) {
    // One box in the band and one resting 108 px above it, so both direct riding and riding on a
    // rider are covered.
    Actor* box = AddBox(Probe() + Vector2{0, 150});
    Actor* above = AddBox(Probe() + Vector2{0, 150 + 108});
    Manager().CheckGravityOnElevator();
    EXPECT_FALSE(GravityOf(box)->GetIsOnElevator());

    Actor* elevator = AddElevator();
    Manager().CheckGravityOnElevator();
    EXPECT_EQ(Riders(elevator), (std::vector<Actor*>{box, above}));

    engine::DestroyImmediate(elevator->GetGameObject());
    // The first pass must release the riders of the vanished lift; the second runs with no lift
    // before or after and must leave them released.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        Manager().CheckGravityOnElevator();
        EXPECT_FALSE(GravityOf(box)->GetIsOnElevator());
        EXPECT_FALSE(GravityOf(above)->GetIsOnElevator());
    }
}

// A bubble never reads as riding; stacking it on a rider must not restart the stacking pass
// for ever.
TEST_F(ElevatorRidingTest, BubbleRestingOnARiderEndsTheStackingPass) {
    // The bubble sits 108 px above the box, close enough to count as stacked. A pass that repeats
    // until no new rider appears would never finish if the bubble were counted as new each time.
    Actor* elevator = AddElevator();
    Actor* box = AddBox(Probe() + Vector2{0, 150});
    Actor* bubble =
        AddActor({AbilityType::GRAVITY, AbilityType::BUBBLE}, Probe() + Vector2{0, 258});
    Manager().CheckGravityOnElevator();
    EXPECT_EQ(Riders(elevator), (std::vector<Actor*>{box}));
    EXPECT_EQ(GravityOf(bubble)->GetActorElevator(), nullptr);
}

TEST_F(ElevatorRidingTest, TilesNearAJumpWithAnOpenUndersideSwapToPolygonsUntilResumed) {
    auto* controller =
        GameObject::Create("GameController")->AddComponent<twofold::GameController>();
    controller->CreatPlayer();
    // The tiles are judged from the player's cell, so the coordinates below are to be read against
    // (5, 2).
    UIUtils::SetPosition(controller->GetPlayer()->GetRectTransform(), CentreOf(5, 2));

    auto tile = [&](const char* name, AbilityType kind, int x, int y, bool hasPolygon = true) {
        Actor* a = AddActor({kind, AbilityType::COLLISION}, CentreOf(x, y));
        a->GetGameObject()->SetName(name);
        // Ground and stone tiles bring their pointed collider; take it away for the bare case.
        if (!hasPolygon) {
            // Destroyed at once, not at the end of the frame, so the manager finds no polygon when
            // it looks.
            if (auto* polygon = a->GetGameObject()->GetComponent<engine::PolygonCollider2D>())
                engine::DestroyImmediate(polygon);
        }
        return a;
    };
    // Columns 4 to 6 are within reach of the player's column 5, while far in column 7 is not. A
    // tile must also have nothing solid directly beneath it: resting at (4, 4) is held by support
    // at (4, 3), which is open below.
    Actor* high = tile("high", AbilityType::GROUND, 5, 6);
    Actor* beside = tile("beside", AbilityType::STONE, 6, 3);
    Actor* far = tile("far", AbilityType::GROUND, 7, 3);
    Actor* resting = tile("resting", AbilityType::GROUND, 4, 4);
    Actor* support = tile("support", AbilityType::GROUND, 4, 3);
    Actor* overTrigger = tile("overTrigger", AbilityType::GROUND, 6, 5);
    Actor* trigger = AddActor({AbilityType::COLLISION}, CentreOf(6, 4));
    // A trigger doesn't block movement, so the tile above it still counts as open underneath.
    trigger->GetAbility<twofold::Collision>(AbilityType::COLLISION)->SetTrigger(true);
    Actor* onSwitch = tile("onSwitch", AbilityType::STONE, 5, 8);
    // The stone is put straight into the switch's list, so no physics step is needed; the switch
    // itself stands far from the tiles.
    AddActor({AbilityType::SWITCH}, CentreOf(9, 9))
        ->GetAbility<twofold::Switch>(AbilityType::SWITCH)
        ->objectsInRegion.push_back(onSwitch->GetGameObject());
    Actor* noPolygon = tile("noPolygon", AbilityType::GROUND, 4, 7, false);

    auto boxOn = [](Actor* a) {
        return a->GetGameObject()->GetComponent<engine::BoxCollider2D>()->IsEnabled();
    };
    // A missing polygon reads as off, so tiles that never had one can be checked the same way.
    auto polygonOn = [](Actor* a) {
        auto* p = a->GetGameObject()->GetComponent<engine::PolygonCollider2D>();
        return p && p->IsEnabled();
    };
    Manager().ChangeCollisonToPolygon();
    const struct {
        Actor* tile;
        bool swapped;
    } expected[] = {
        {high, true},
        {beside, true},
        {far, false},
        {resting, false},
        // A tile without a pointed collider gets one on first need.
        {support, true},
        {overTrigger, true},
        {onSwitch, false},
        {noPolygon, true},
    };
    for (const auto& e : expected) {
        SCOPED_TRACE(e.tile->GetGameObject()->GetName());
        // Exactly one of the two colliders may be on: with both the box corners would still catch,
        // with neither the tile would not be solid.
        EXPECT_EQ(polygonOn(e.tile), e.swapped);
        EXPECT_EQ(boxOn(e.tile), !e.swapped);
    }
    EXPECT_TRUE(boxOn(trigger));

    Manager().ResumeCollison();
    // The loop also covers tiles that were never swapped, so resuming must not disturb them.
    for (const auto& e : expected) {
        SCOPED_TRACE(e.tile->GetGameObject()->GetName());
        EXPECT_TRUE(boxOn(e.tile));
        EXPECT_FALSE(polygonOn(e.tile));
    }
}

}  // namespace
