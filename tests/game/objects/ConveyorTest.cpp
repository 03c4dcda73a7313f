// Belts: the collider and pieces for a count and a direction, the editor's resize, who is let on
// and, in the game scene, carrying only while playing and stopping against a wall.
#include "game/objects/Conveyor.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Image.h"
#include "game/content/MapData.h"
#include "game/core/Actor.h"
#include "game/core/ActorManager.h"
#include "game/core/MathUtil.h"
#include "game/flow/GameController.h"
#include "game/flow/GameControllerStatePlaying.h"
#include "game/objects/Expand.h"
#include "game/objects/Gravity.h"
#include "game/objects/Group.h"
#include "game/player/Player.h"
#include "game/player/PlayerStatePush.h"
#include "game/ui/UIUtils.h"
#include "tests/support/LevelScene.h"
#include "tests/support/TestEngine.h"

using engine::Vector2;
using twofold::AbilityType;
using twofold::Actor;
using twofold::Conveyor;
using twofold::MathUtil;
using twofold::UIUtils;

namespace {

// The grid step in screen pixels. The literals in the belt tests are multiples of it: 324, 432 and
// 540 are three, four and five cells of 108, and 162 is one and a half.
constexpr float CELL = MathUtil::GIRD_LENGTH;

Vector2 CentreOf(int col, int row) {
    return MathUtil::GetScreenPosByGirdPos(col, row).XY();
}

// The position and config are set before the abilities are added, so an ability that sets itself
// up on being added already finds both. The belt tests rely on this: they read the collider and
// pieces straight after this call, with no frame run in between.
Actor* AddAt(std::initializer_list<AbilityType> types, Vector2 pos, std::string config = "") {
    engine::Image* image = UIUtils::CreatImage();
    UIUtils::SetPosition(image->GetGameObject()->GetRectTransform(), pos);
    Actor* actor = image->GetGameObject()->AddComponent<Actor>();
    actor->SetConfig(std::move(config));
    for (AbilityType type : types)
        actor->AddAbility(type);
    return actor;
}

Vector2 PosOf(Actor* a) {
    return UIUtils::GetPosition(a->GetRectTransform());
}

// Also works for a belt made with CONVEYORLEFT alone: the tests expect the same Conveyor under
// CONVEYOR for both directions.
Conveyor* BeltOf(Actor* a) {
    return a->GetAbility<Conveyor>(AbilityType::CONVEYOR);
}

class ConveyorTest : public ::testing::Test {
  protected:
    twofold::test::TestEngine t;
};

// A belt with n middle pieces covers n + 3 cells: its own actor's cell, one piece next to it, the
// middles and an end piece. For n = 2 the width is 5 * 108 = 540. The offset runs from the actor's
// cell to the middle of the belt, (n + 2) half cells, so 4 * 54 = 216, and is negative for a
// leftward belt.
TEST_F(ConveyorTest, OneColliderSpansTheBeltAndThePiecesFollowItsDirection) {
    const struct {
        int n;
        bool isLeft;
        float width, offsetX;
    } cases[] = {
        {0, false, 324, 108},
        {2, false, 540, 216},
        {1, true, 432, -162},
    };
    const Vector2 p = CentreOf(8, 3);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "n " << c.n << " left " << c.isLeft);
        Actor* belt = AddAt({c.isLeft ? AbilityType::CONVEYORLEFT : AbilityType::CONVEYOR}, p,
                            std::to_string(c.n));
        auto* box = belt->GetGameObject()->GetComponent<engine::BoxCollider2D>();
        ASSERT_NE(box, nullptr);
        // The collider works in unscaled units, so size and offset are multiplied by IMAGE_SCALE
        // before they are compared with screen pixels.
        EXPECT_EQ(box->GetSize() * MathUtil::IMAGE_SCALE, (Vector2{c.width, CELL}));
        EXPECT_EQ(box->GetOffset() * MathUtil::IMAGE_SCALE, (Vector2{c.offsetX, 0}));

        const auto* expand = belt->GetAbility<twofold::Expand>(AbilityType::EXPAND);
        const auto* group = belt->GetAbility<twofold::Group>(AbilityType::GROUP);
        // The three lists are joined in the order before, middles, after, which must be the order
        // outward from the belt's own cell: piece k is then expected k + 1 cells away in the
        // belt's direction, whichever way that is.
        std::vector<engine::Ref<Actor>> pieces = group->GetBeforeGroupActors();
        for (const auto& m : expand->GetExpandActor())
            pieces.push_back(m);
        for (const auto& a : group->GetAfterGroupActors())
            pieces.push_back(a);
        // The belt's own actor is not in any of the lists, hence n + 2 pieces for n + 3 cells.
        ASSERT_EQ(pieces.size(), static_cast<size_t>(c.n + 2)) << "the old pieces are gone";
        const float dir = c.isLeft ? -1.0f : 1.0f;
        for (size_t k = 0; k < pieces.size(); ++k) {
            EXPECT_EQ(PosOf(pieces[k].Get()),
                      (p + Vector2{dir * CELL * static_cast<float>(k + 1), 0}))
                << k;
            EXPECT_EQ(pieces[k]->GetTransform()->GetLocalEulerAngles().y == 180.0f, c.isLeft);
            // Only the belt's actor carries a collider; one on a piece as well would overlap the
            // single box that spans the belt.
            EXPECT_EQ(pieces[k]->GetGameObject()->GetComponent<engine::BoxCollider2D>(), nullptr);
        }
        EXPECT_EQ(BeltOf(belt)->GetMoveDir(), (Vector2{dir, 0}));

        // The editor turns a leftward belt back by removing its direction.
        if (c.isLeft) {
            belt->RemoveAbility(AbilityType::CONVEYORLEFT);
            // The same collider is changed in place, as box was fetched before the removal. For n
            // = 1 the offset flips from -162 to 162 and the end piece moves to three cells on the
            // right.
            EXPECT_EQ(box->GetOffset() * MathUtil::IMAGE_SCALE, (Vector2{162, 0}));
            EXPECT_EQ(PosOf(group->GetAfterGroupActors()[0].Get()), (p + Vector2{3 * CELL, 0}));
        }
        // Every case builds its belt at the same cell p, so the old one has to go at once and not
        // at the end of a frame.
        engine::DestroyImmediate(belt->GetGameObject());
    }
}

// ReFreshLenth takes a change in the number of middles, not a new number. Starting at none, -1
// must leave 0; the following 1 then has to give 1, which it would not if the count had slipped to
// -1.
TEST_F(ConveyorTest, EditorResizeSetsTheBoxAndNeverGoesBelowNoMiddle) {
    Actor* belt = AddAt({AbilityType::CONVEYOR}, CentreOf(8, 3));
    Conveyor* conveyor = BeltOf(belt);
    auto* box = belt->GetGameObject()->GetComponent<engine::BoxCollider2D>();
    conveyor->ReFreshLenth(-1);
    EXPECT_EQ(conveyor->GetmiddleCount(), 0);
    EXPECT_EQ(box->GetSize() * MathUtil::IMAGE_SCALE, (Vector2{324, CELL})) << "unchanged";
    conveyor->ReFreshLenth(1);
    EXPECT_EQ(conveyor->GetmiddleCount(), 1);
    EXPECT_EQ(box->GetSize() * MathUtil::IMAGE_SCALE, (Vector2{432, CELL}));
    EXPECT_EQ(box->GetOffset() * MathUtil::IMAGE_SCALE, (Vector2{162, 0}));
}

// A body is normally let on from the row above the belt, here row 2, if its column is one of the
// belt's. Standing on a lift's platform also lets it on from the belt's own row 1, but not from
// row 0, and not when it is in the rail's column.
TEST_F(ConveyorTest, LetsOnBodiesOverItsColumnsOnceAndFromBelowOnlyOffALift) {
    // Columns 8..12 of row 1.
    Actor* belt = AddAt({AbilityType::CONVEYOR}, CentreOf(8, 1), "2");
    Conveyor* conveyor = BeltOf(belt);
    // A lift's actor stands in its rail column, one right of the platform's.
    Actor* lift = AddAt({}, CentreOf(10, 1));
    const struct {
        const char* what;
        std::vector<AbilityType> types;
        int col, row;
        bool isOnLift;
        bool isLetOn;
    } cases[] = {
        {"a body over the last column", {AbilityType::COLLISION}, 12, 2, false, true},
        {"a body past the end", {AbilityType::COLLISION}, 13, 2, false, false},
        {"a memory point", {AbilityType::MEMORYPOINT}, 9, 2, false, false},
        {"a body in the belt's row", {AbilityType::GRAVITY}, 9, 1, false, false},
        {"a body on the lift's platform", {AbilityType::GRAVITY}, 9, 1, true, true},
        {"a body on the lift's rail", {AbilityType::GRAVITY}, 10, 1, true, false},
        {"a body below on the lift's platform", {AbilityType::GRAVITY}, 9, 0, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The body is made bare and given its abilities afterwards because AddAt takes an
        // initializer list, while the case holds a vector.
        Actor* body = AddAt({}, CentreOf(c.col, c.row));
        for (AbilityType type : c.types)
            body->AddAbility(type);
        // The lift flag lives in the Gravity ability, so a case with isOnLift set must list
        // GRAVITY among its types.
        if (c.isOnLift)
            body->GetAbility<twofold::Gravity>(AbilityType::GRAVITY)->SetIsOnElevator(true, lift);
        conveyor->AddActorOnConveyor(body);
        // Adding the same body again must not enter it twice, so the list is expected to hold one
        // and not two.
        conveyor->AddActorOnConveyor(body);
        EXPECT_EQ(conveyor->GetActorOnConveyor().size(), c.isLetOn ? 1u : 0u);
        // The list is emptied before the body is destroyed, so the next case neither counts this
        // body nor meets a destroyed one.
        conveyor->ClearActorOnConveyor();
        engine::DestroyImmediate(body->GetGameObject());
    }
}

// No frame is run once the belt is placed, so bodies are let on by hand and each
// MoveActorOnConveyor call is exactly one carrying step. That lets the player's two steps,
// standing and pushing, be compared with the same box in front.
TEST_F(ConveyorTest, APushingPlayerIsCarriedPastABlockedBoxWhichStays) {
    twofold::test::LevelFlow level = twofold::test::OpenLevelFlow(t, 99, 1);
    twofold::Player* player = level.player;
    ASSERT_NE(player, nullptr);
    // Columns 8..12 of row 1; a wall on its end and a box against it, the player behind the box.
    Actor* belt = AddAt({AbilityType::CONVEYOR}, CentreOf(8, 1), "2");
    AddAt({AbilityType::COLLISION}, CentreOf(13, 2));
    Actor* box = AddAt({AbilityType::COLLISION, AbilityType::GRAVITY, AbilityType::PUSHABLE},
                       CentreOf(12, 2));
    UIUtils::SetPosition(player->GetRectTransform(), CentreOf(11, 2));
    Conveyor* conveyor = BeltOf(belt);
    conveyor->AddActorOnConveyor(box);
    conveyor->AddActorOnConveyor(player);
    ASSERT_EQ(conveyor->GetActorOnConveyor().size(), 2u);

    conveyor->MoveActorOnConveyor();
    EXPECT_EQ(PosOf(player), CentreOf(11, 2)) << "standing, the player is stopped by the box";
    // Pushing is what changes the outcome: in the push state the box ahead no longer holds the
    // player back, while the wall still holds the box.
    player->TryPush(box);
    ASSERT_TRUE(player->IsInState(twofold::PlayerStatePush::GetInstance()));
    conveyor->MoveActorOnConveyor();
    // One step is 150 * 0.02 = 3 pixels. The x is compared as a float sum, whereas the positions
    // that must not change are compared exactly.
    EXPECT_FLOAT_EQ(PosOf(player).x, CentreOf(11, 2).x + 150.0f * 0.02f) << "150 px/s";
    EXPECT_EQ(PosOf(box), CentreOf(12, 2)) << "the box stays against the wall";
}

// The game scene on a floor with a belt of columns 8..13 on row 1, a box on it at column 9 and
// a wall on the belt at column 13.
struct BeltLevel {
    BeltLevel() {
        twofold::MapData map;
        map.mapID = 99;
        map.memoryCount = 1;
        std::vector<twofold::SpriteData> records;
        // Takes the floor cells and the wall at (13, 2) but leaves out row 0 in columns 8 to 13,
        // the stretch under the belt.
        for (const auto& c : twofold::test::FloorAnd({{13, 2}}))
            if (c.col < 8 || c.row != 0 || c.col > 13)
                records.push_back(Cell("m", c.col, c.row, -56));
        const Vector2 p = CentreOf(8, 1);
        // Placed takes screen pixels where Cell takes a column and row, so the belt's position is
        // worked out first. Three middles make six cells, columns 8 to 13.
        records.push_back(twofold::test::Placed("conveyor_a_01", static_cast<int64_t>(p.x),
                                                static_cast<int64_t>(p.y), -59, 0, "3"));
        records.push_back(twofold::test::Cell("box_a", 9, 2, -57));
        map.spriteDatas = std::move(records);
        twofold::test::OpenGameScene(t, map, 3);
        t.DisableDrawing();
        // The controller and the box are looked up only after the scene is open. The box is the
        // first pushable actor, which is enough as the map places one; it stays null if there is
        // none, and the test asserts on that.
        controller = twofold::GameController::GetInstance();
        const auto& boxes =
            twofold::ActorManager::GetInstance()->GetAbilityActors(AbilityType::PUSHABLE);
        box = boxes.empty() ? nullptr : boxes.front().Get();
    }
    bool IsPlaying() const {
        return controller &&
               controller->IsInState(twofold::GameControllerStatePlaying::GetInstance());
    }
    static twofold::SpriteData Cell(std::string name, int col, int row, int32_t layer) {
        return twofold::test::Cell(std::move(name), col, row, layer);
    }

    twofold::test::TestEngine t;
    twofold::GameController* controller = nullptr;
    Actor* box = nullptr;
};

TEST(ConveyorLevelTest, CarriesABoxOnlyWhilePlayingAndStopsItCentredAtAWall) {
    BeltLevel level;
    ASSERT_NE(level.box, nullptr);
    // The frame limit makes a level that never starts playing fail the test instead of hanging it.
    ASSERT_TRUE(level.t.RunFramesUntilAtMost([&] { return level.IsPlaying(); }, 60));
    level.t.RunFrames(20);
    const float start = PosOf(level.box).x;
    EXPECT_GT(start, CentreOf(9, 0).x) << "carried rightwards";

    level.controller->TryGamePause();
    // Two frames pass before the reference position is taken, so that the pause has taken hold and
    // a last step does not count as movement.
    level.t.RunFrames(2);
    const float paused = PosOf(level.box).x;
    level.t.RunFrames(30);
    EXPECT_EQ(PosOf(level.box).x, paused) << "nothing moves while paused";
    level.controller->TryPlaying();
    level.t.RunFrames(300);
    // The wall stands in column 13, so the box has to end exactly on the centre of column 12,
    // three cells from where it began. Only x is compared, so the row given to CentreOf does not
    // matter.
    EXPECT_EQ(PosOf(level.box).x, CentreOf(12, 0).x) << "snapped to its cell beside the wall";
}

}  // namespace
