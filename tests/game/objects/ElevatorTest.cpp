// Lifts: the set-up of a plain and a mirrored lift, the travel for a count of middle rail cells,
// the top limit beneath fixed blocks above the riders, and the volume of the lift's sound by
// the player's distance.
#include "game/objects/Elevator.h"
#include "game/objects/TV.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Image.h"
#include "game/content/GameData.h"
#include "game/content/GameSetting.h"
#include "game/content/RunMode.h"
#include "game/core/Actor.h"
#include "game/core/MathUtil.h"
#include "game/look/AudioController.h"
#include "game/objects/Expand.h"
#include "game/objects/Group.h"
#include "game/objects/Moveable.h"
#include "game/player/Player.h"
#include "game/ui/UIUtils.h"
#include "tests/support/LevelScene.h"
#include "tests/support/TestEngine.h"

using engine::Vector2;
using twofold::AbilityType;
using twofold::Actor;
using twofold::Elevator;
using twofold::MathUtil;
using twofold::UIUtils;

namespace {

constexpr float CELL = MathUtil::GIRD_LENGTH;
constexpr int COL = 5;
constexpr int ROW = 3;

Vector2 CentreOf(int col, int row) {
    return MathUtil::GetScreenPosByGirdPos(col, row).XY();
}

class ElevatorTest : public ::testing::Test {
  protected:
    // Placed as the level view places it: half a pixel below the centre of its cell.
    static Actor* AddLift(int n, bool isRight = false) {
        // The position and the count are set before the ability is added, because the tests read
        // the rail, the collider and the green area right after this call, with no frame in
        // between. A count of 2 gives a rail of four pieces.
        engine::Image* image = UIUtils::CreatImage();
        UIUtils::SetPosition(image->GetGameObject()->GetRectTransform(),
                             CentreOf(COL, ROW) + Vector2{0, -0.5f});
        Actor* lift = image->GetGameObject()->AddComponent<Actor>();
        lift->SetConfig(std::to_string(n));
        lift->AddAbility(isRight ? AbilityType::ELEVATORRIGHT : AbilityType::ELEVATOR);
        return lift;
    }
    static Actor* AddAt(std::initializer_list<AbilityType> types, Vector2 pos) {
        engine::Image* image = UIUtils::CreatImage();
        UIUtils::SetPosition(image->GetGameObject()->GetRectTransform(), pos);
        Actor* actor = image->GetGameObject()->AddComponent<Actor>();
        for (AbilityType type : types)
            actor->AddAbility(type);
        return actor;
    }
    static Vector2 PosOf(Actor* a) { return UIUtils::GetPosition(a->GetRectTransform()); }
    static Elevator* LiftOf(Actor* a) { return a->GetAbility<Elevator>(AbilityType::ELEVATOR); }
    static twofold::Moveable* MoveOf(Actor* a) {
        return a->GetAbility<twofold::Moveable>(AbilityType::MOVEABLE);
    }
    // The rail from top to bottom.
    static std::vector<Vector2> Rail(Actor* lift) {
        // The top piece is the first actor of the group before, the bottom piece the first of the
        // group after, and the expanded actors are the middles. Both groups must hold an actor; a
        // count of 0 gives just the two ends.
        const auto* group = lift->GetAbility<twofold::Group>(AbilityType::GROUP);
        const auto* expand = lift->GetAbility<twofold::Expand>(AbilityType::EXPAND);
        std::vector<Vector2> out{PosOf(group->GetBeforeGroupActors()[0].Get())};
        for (const auto& m : expand->GetExpandActor())
            out.push_back(PosOf(m.Get()));
        out.push_back(PosOf(group->GetAfterGroupActors()[0].Get()));
        return out;
    }

    twofold::test::TestEngine t;
};

TEST_F(ElevatorTest, TravelsDownFirstOverItsShaftAndBackWithPauses) {
    for (int n : {0, 2}) {
        SCOPED_TRACE(n);
        Actor* lift = AddLift(n);
        const Vector2 cell = CentreOf(COL, ROW);
        // 54 px is half a cell, so the lift's own position falls on the line between the placed
        // column and the rail's. From the placing point at -0.5 it has moved up 28 px.
        const Vector2 top = cell + Vector2{54, 27.5f};
        EXPECT_EQ(PosOf(lift), top) << "drawn on the border of its column and the rail's";
        const std::vector<Vector2> rail = Rail(lift);
        ASSERT_EQ(rail.size(), static_cast<size_t>(n + 2));
        // The pieces hang one cell apart in the next column, from the placed row down: for n = 2
        // at -0.5, -108.5, -216.5 and -324.5 px from the cell's centre.
        for (size_t k = 0; k < rail.size(); ++k)
            EXPECT_EQ(rail[k], (cell + Vector2{CELL, -0.5f - CELL * static_cast<float>(k)})) << k;
        auto* box = lift->GetGameObject()->GetComponent<engine::BoxCollider2D>();
        EXPECT_EQ(box->GetSize() * MathUtil::IMAGE_SCALE, (Vector2{108, 40}));
        // The offset takes back the half cell of the lift's position: 54 - 54 = 0, so the 108 px
        // wide slab lies over the placed column.
        EXPECT_EQ(box->GetOffset() * MathUtil::IMAGE_SCALE, (Vector2{-54, 6}));
        EXPECT_EQ(
            UIUtils::GetSize(LiftOf(lift)->GetGreenPathBG()->GetGameObject()->GetRectTransform()),
            (Vector2{54, 27.0f * static_cast<float>(n + 2)}))
            << "216 x 108 (n + 2) px in the platform's units";

        // Not before the level starts; then a 1 s pause, 120 px/s down to the bottom.
        twofold::Moveable* move = MoveOf(lift);
        // The velocity is already set before the start, so that the lift waits can be seen from
        // its position but not from its speed.
        EXPECT_EQ(move->GetVelocity(), (Vector2{0, -120}));
        for (int i = 0; i < 10; ++i)
            move->Move();
        EXPECT_EQ(PosOf(lift), top);
        lift->OnGameStateEnterStart();
        EXPECT_FALSE(LiftOf(lift)->GetGreenPathBG()->GetGameObject()->ActiveSelf());
        // 152 px without middles and one cell more for each of them: 368 px for n = 2.
        const float travel = 152.0f + CELL * static_cast<float>(n);
        float lowest = top.y;
        // One Move is 0.02 s: 50 steps for the first pause, then 120 px/s * 0.02 s = 2.4 px a
        // step. For n = 0 that makes 50 + 63 + 60 = 173 steps; the last 60 cover the end of the
        // descent, the pause at the bottom and the turn.
        for (int i = 0; i < 50 + static_cast<int>(travel / 2.4f) + 60; ++i) {
            move->Move();
            lowest = std::min(lowest, PosOf(lift).y);
        }
        // The lowest point is compared because the lift has left the bottom by now. 64 steps of
        // 2.4 px would make 153.6 px, so meeting 152 also shows that the last step is cut at the
        // end of the way.
        EXPECT_FLOAT_EQ(lowest, top.y - travel);
        EXPECT_GT(move->GetVelocity().y, 0) << "on its way back up";
        engine::DestroyImmediate(lift->GetGameObject());
    }
}

// A mirrored lift stands at the same point as a plain one with the two columns swapped: rail at
// COL, slab at COL + 1. Removing ELEVATORRIGHT must leave a plain lift, so rail and collider are
// read again.
TEST_F(ElevatorTest, MirroredLiftHasItsRailInThePlacedColumnAndItsSlabRight) {
    Actor* lift = AddLift(1, true);
    const Vector2 cell = CentreOf(COL, ROW);
    EXPECT_EQ(PosOf(lift), (cell + Vector2{54, 27.5f}));
    const std::vector<Vector2> rail = Rail(lift);
    ASSERT_EQ(rail.size(), 3u) << "the rightward rail was destroyed";
    EXPECT_EQ(rail[0], (cell + Vector2{0, -0.5f}));
    auto* box = lift->GetGameObject()->GetComponent<engine::BoxCollider2D>();
    EXPECT_EQ(box->GetOffset() * MathUtil::IMAGE_SCALE, (Vector2{54, 6}));
    EXPECT_EQ(LiftOf(lift)->GetGirdPosX(), COL + 1);

    lift->RemoveAbility(AbilityType::ELEVATORRIGHT);
    EXPECT_EQ(Rail(lift)[0], (cell + Vector2{CELL, -0.5f}));
    EXPECT_EQ(box->GetOffset() * MathUtil::IMAGE_SCALE, (Vector2{-54, 6}));
}

// The level start hides the area and the lift's Tick brings it back, but only with the editor open
// and no test play running from it.
TEST_F(ElevatorTest, GreenAreaShowsOnlyInTheEditorOutsideTestPlayAndFollowsTheCount) {
    Actor* lift = AddLift(0);
    Elevator* elevator = LiftOf(lift);
    engine::GameObject* green = elevator->GetGreenPathBG()->GetGameObject();
    auto size = [&] { return UIUtils::GetSize(green->GetRectTransform()); };
    lift->OnGameStateEnterStart();
    ASSERT_FALSE(green->ActiveSelf());

    lift->Tick();
    EXPECT_FALSE(green->ActiveSelf()) << "a normal level";
    twofold::GameSetting::IS_OPEN_EDITOR = true;
    twofold::RunMode::isPlayingFromEditor = true;
    lift->Tick();
    EXPECT_FALSE(green->ActiveSelf()) << "the editor's test play";
    twofold::RunMode::isPlayingFromEditor = false;
    lift->Tick();
    EXPECT_TRUE(green->ActiveSelf());
    EXPECT_EQ(green->GetTransform()->GetSiblingIndex(), 0) << "drawn beneath the rest";

    // The argument is added to the count, not taken as the count: -1 on 0 stays 0, then two calls
    // with 1 give 2 and a height of 27 * (2 + 2) = 108.
    elevator->RefreshGreenBG(-1);
    EXPECT_EQ(elevator->GetMiddleGridCount(), 0) << "never below no middle";
    elevator->RefreshGreenBG(1);
    elevator->RefreshGreenBG(1);
    EXPECT_EQ(elevator->GetMiddleGridCount(), 2);
    EXPECT_EQ(size(), (Vector2{54, 27.0f * 4})) << "216 x 432 px";
}

// The drop is the number of rows by which the stack reaches into the block. With the platform in
// row 3 and ground in row 5, one rider stands in row 4 and fits, two reach row 5 and give 1, three
// reach row 6 and give 2.
TEST_F(ElevatorTest, TopLimitDropsOnlyForFixedBlocksWithinReachOfTheStack) {
    // The platform's top row is ROW; riders stand in the rows above it.
    const struct {
        const char* what;
        int riders;
        std::vector<AbilityType> block;
        int blockCol, blockRow;
        int deltaGird;
    } cases[] = {
        {"one box, ground two rows up", 1, {AbilityType::COLLISION}, COL, ROW + 2, 0},
        {"two boxes, ground two rows up", 2, {AbilityType::COLLISION}, COL, ROW + 2, 1},
        {"three boxes, ground two rows up", 3, {AbilityType::COLLISION}, COL, ROW + 2, 2},
        {"two boxes, ground in the rail column", 2, {AbilityType::COLLISION}, COL + 1, ROW + 2, 0},
        // A TV block's own cell is its top-right one; its bottom row is one lower.
        {"two boxes, a TV's bottom row two rows up",
         2,
         {AbilityType::TV, AbilityType::COLLISION},
         COL + 1,
         ROW + 3,
         1},
        {"two boxes, a box two rows up",
         2,
         {AbilityType::GRAVITY, AbilityType::COLLISION},
         COL,
         ROW + 2,
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Actor* lift = AddLift(0);
        // A TV shifts itself half a cell right and up when added: placed that much lower left.
        const bool isTV = c.block.front() == AbilityType::TV;
        const Vector2 at = CentreOf(c.blockCol, c.blockRow) - (isTV ? Vector2{54, 54} : Vector2{});
        Actor* block = AddAt({}, at);
        for (AbilityType type : c.block)
            block->AddAbility(type);
        // A TV stops the lift only while it is on, and so solid.
        if (isTV) block->GetAbility<twofold::TV>(AbilityType::TV)->SetIsOn(true);
        Elevator* elevator = LiftOf(lift);
        // IsExistBlock gets the rider count and comes first; GetDeltaGird takes none and is read
        // for that same count.
        EXPECT_EQ(elevator->IsExistBlock(c.riders), c.deltaGird > 0);
        EXPECT_EQ(elevator->GetDeltaGird(), c.deltaGird);
        // Both go before the next case, which builds its lift and block around the same cells.
        engine::DestroyImmediate(lift->GetGameObject());
        engine::DestroyImmediate(block->GetGameObject());
    }
}

// The volume falls by 0.2 for each column past the first, down to 0.2: distance 3 gives 1 - 2 *
// 0.2 = 0.6, and 7 stays at 0.2 like 5. The player is put in row 1, below the lift, and at
// distance 0 the sound is still full.
TEST_F(ElevatorTest, LiftSoundFadesWithThePlayersColumnDistance) {
    twofold::GameData::soundVol = 100;
    t.WriteSound("elevator_move", 1.0);
    t.WriteSound("elevator_stop", 0.2);
    twofold::test::LevelFlow level = twofold::test::OpenLevelFlow(t, 99, 1);
    ASSERT_NE(level.player, nullptr);
    Actor* lift = AddLift(0);
    lift->OnGameStateEnterStart();
    twofold::Moveable* move = MoveOf(lift);
    // 50 steps of pause and 10 of travel. The five cases add 5 more, well within the 64 steps
    // down, so the lift is moving whenever the volume is read.
    for (int i = 0; i < 60; ++i)
        move->Move();  // past the first pause
    twofold::AudioController* audio = twofold::AudioController::GetInstance();
    const int liftCol = static_cast<int>(MathUtil::GetGirdByImage(lift->GetImage()).x);
    const struct {
        int distance;
        float volume;
    } cases[] = {{0, 1.0f}, {1, 1.0f}, {3, 0.6f}, {5, 0.2f}, {7, 0.2f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.distance);
        // The player is placed first, then one Move lets the lift set the volume by the new
        // distance.
        UIUtils::SetPosition(level.player->GetRectTransform(), CentreOf(liftCol + c.distance, 1));
        move->Move();
        EXPECT_TRUE(audio->IsPlaying(twofold::SoundType::elevator_move));
        EXPECT_NEAR(audio->GetVolume(audio->GetAudioSource(twofold::SoundType::elevator_move)),
                    c.volume, 1e-5);
    }
}

}  // namespace
