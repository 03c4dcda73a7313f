// Pushing a box on a floor of the game scene: the wait, one cell, a chain of cells, letting go,
// what blocks a box, a push over an edge and the snapshot a push takes.
#include "game/player/Pushable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "game/content/GameData.h"
#include "game/content/GameDataController.h"
#include "game/content/MapData.h"
#include "game/core/ActorManager.h"
#include "game/core/AudioController.h"
#include "game/core/GameController.h"
#include "game/core/MathUtil.h"
#include "game/core/UIUtils.h"
#include "game/level_ui/UIPageScene.h"
#include "game/objects/Collision.h"
#include "game/player/Gravity.h"
#include "game/player/Player.h"
#include "game/player/PlayerStateIdle.h"
#include "game/player/PlayerStatePush.h"
#include "game/player/PlayerStateRun.h"
#include "tests/support/LevelScene.h"
#include "tests/support/ProcessState.h"
#include "tests/support/TestEngine.h"

using twofold::AbilityType;
using twofold::Actor;
using twofold::GameData;
using twofold::MathUtil;
using twofold::Pushable;
using twofold::SpriteData;
using twofold::test::Cell;

namespace {

// An editor template id: a map the catalogue knows and gives no rules of its own.
constexpr int MAP_ID = 99;
// Width of one grid cell in pixels. The chained push test divides it by the player's speed to get
// the frames one cell may take.
constexpr float CELL = MathUtil::GIRD_LENGTH;

// Row 0 is as good as another here because only x is read. Tests compare box positions with it, so
// CentreX(6) is where a box from column 5 must end after one cell.
float CentreX(int col) {
    return MathUtil::GetScreenPosByGirdPos(col, 0).x;
}

// The game scene on the given ground cells with boxes; the player stands idle on the ground at
// column 3 and the first box is the one watched.
struct BoxLevel {
    // Opens the scene and then waits for the player to come to rest. A missing controller, player
    // or box leaves a null pointer instead of crashing, so a test has to assert IsReady() before
    // it uses the level.
    BoxLevel(const std::vector<twofold::test::GridCell>& boxes,
             const std::vector<twofold::test::GridCell>& ground, bool isFinishAllTutorial = false) {
        // Injected keys are static state of Input and outlive a level, so a key held by an earlier
        // test would otherwise move the player while this one settles.
        engine::Input::InjectReleaseAll();
        GameData::isFinishAllTutorial = isFinishAllTutorial;
        // The edge test counts landings by asking the audio controller whether box_down is
        // playing, so the clip is written before the scene opens.
        t.WriteSound("box_down", 0.05);
        twofold::MapData map;
        map.mapID = MAP_ID;
        map.memoryCount = 1;
        std::vector<SpriteData> records;
        for (const auto& c : ground)
            records.push_back(Cell("m", c.col, c.row, -56));
        for (const auto& c : boxes)
            records.push_back(Cell("box_a", c.col, c.row, -57));
        map.spriteDatas = std::move(records);
        twofold::test::OpenGameScene(t, map, 3);
        t.DisableDrawing();
        twofold::GameController* controller = twofold::GameController::GetInstance();
        player = controller ? controller->GetPlayer() : nullptr;
        const auto& boxActors =
            twofold::ActorManager::GetInstance()->GetAbilityActors(AbilityType::PUSHABLE);
        box = boxActors.empty() ? nullptr : boxActors.front().Get();
        pushable = box ? box->GetAbility<Pushable>(AbilityType::PUSHABLE) : nullptr;
        // Gives the player up to 200 frames to settle. The null check comes before IsIdle(), which
        // dereferences the player.
        for (int i = 0; i < 200 && player && !IsIdle(); ++i)
            t.RunFrames(1);
    }
    // Runs on an early return from a failed ASSERT too, and before the member `t` is destroyed, so
    // no held key reaches the next level.
    ~BoxLevel() { engine::Input::InjectReleaseAll(); }

    // The order matters: IsIdle() dereferences the player, so the pointers are tested first.
    bool IsReady() const { return player && pushable && IsIdle(); }
    // The player put down at column `col` of its row, standing idle there.
    bool PlaceAt(int col) {
        // The height is kept and only x changes, so the target column needs ground at the same
        // level. One frame runs before the first check, otherwise the idle state from before the
        // move would count at once.
        const engine::Vector2 pos = twofold::UIUtils::GetPosition(player->GetRectTransform());
        twofold::UIUtils::SetPosition(player->GetRectTransform(), {CentreX(col), pos.y});
        t.RunFrames(1);
        return RunUntil([&] { return IsIdle(); });
    }
    bool IsIdle() const {
        return player->IsInState(twofold::PlayerStateIdle::GetInstance()) && player->IsGrounded();
    }
    bool IsPushing() const { return player->IsInState(twofold::PlayerStatePush::GetInstance()); }
    // Releases everything first, so left and right are not down together when a test changes
    // direction.
    static void Hold(int key) {
        engine::Input::InjectReleaseAll();
        engine::Input::InjectKey(key, true);
    }
    static void HoldRight() { Hold(GameData::KeyCode_Right); }
    static void HoldLeft() { Hold(GameData::KeyCode_Left); }
    static void Release() { engine::Input::InjectReleaseAll(); }
    engine::Vector2 BoxPos() const {
        return twofold::UIUtils::GetPosition(box->GetRectTransform());
    }
    float BoxWidth() const {
        return box->GetAbility<twofold::Collision>(AbilityType::COLLISION)->colliderSizeX;
    }
    // Frames until `done` holds, at most n; whether it did.
    template <class Done>
    bool RunUntil(Done done, int n = 300) {
        // Tests the condition before each frame and once more after the last. A condition that
        // already holds costs no frame, and with n = 300 there are up to 301 checks.
        for (int i = 0; i < n; ++i) {
            if (done()) return true;
            t.RunFrames(1);
        }
        return done();
    }
    // Holds right into a push until the box has slid `px` into it, then lets go.
    bool PushAndLetGoAfter(float px) {
        // Measures from where the box is now, so it can be called again after the box has moved.
        // The key is released on a timeout as well. With 20 px of a 108 px cell, the box is let go
        // well short of the next centre.
        const float start = BoxPos().x;
        HoldRight();
        const bool moved = RunUntil([&] { return BoxPos().x > start + px; });
        Release();
        return moved;
    }

    twofold::test::TestEngine t;
    // Borrowed from the scene that `t` runs, not owned. They are valid only while their game
    // objects live.
    twofold::Player* player = nullptr;
    Actor* box = nullptr;
    Pushable* pushable = nullptr;
};

// Covers the wait before a box gives way: the player already shows the push, but the box stays
// frozen on its centre. Letting go ends the push within one frame and sets the timer back to zero,
// so a later press has to wait in full again.
TEST(Pushable, PressingShorterThanTheWaitMovesNothingAndLettingGoEndsThePush) {
    BoxLevel level({{5, 1}}, twofold::test::FloorAnd());
    ASSERT_TRUE(level.IsReady());
    level.HoldRight();
    ASSERT_TRUE(level.RunUntil([&] { return level.IsPushing(); }))
        << "the player shows the push from the first frame of pressing";
    int framesPressed = 0;
    // Short of the wait by a margin: the run guard moves the timer on too.
    while (level.pushable->timePushing + 0.1f < Pushable::TotalPushingTime && framesPressed < 100) {
        level.t.RunFrames(1);
        ++framesPressed;
        EXPECT_FLOAT_EQ(level.BoxPos().x, CentreX(5));
        EXPECT_TRUE(level.pushable->IsFreezeingX());
        EXPECT_TRUE(level.IsPushing());
    }
    // Guards the loop above: had it run hardly at all, its expectations would have passed without
    // testing the wait.
    EXPECT_GT(framesPressed, 3);

    level.Release();
    level.t.RunFrames(1);
    EXPECT_FALSE(level.IsPushing());
    EXPECT_FALSE(level.pushable->isEnterPushing);
    EXPECT_FLOAT_EQ(level.pushable->timePushing, 0.0f);
    EXPECT_FLOAT_EQ(level.BoxPos().x, CentreX(5));
    EXPECT_TRUE(level.pushable->IsFreezeingX());
}

// A slide that has begun is carried to the next centre without the key. Let go a little over 20 px
// past column 5, the box covers the rest of the cell by itself and freezes at column 6.
TEST(Pushable, LetGoWhileSlidingTheBoxFinishesIntoTheNextCellAndStops) {
    BoxLevel level({{5, 1}}, twofold::test::FloorAnd());
    ASSERT_TRUE(level.IsReady());
    ASSERT_TRUE(level.PushAndLetGoAfter(20.0f));
    ASSERT_TRUE(level.RunUntil([&] { return !level.pushable->isEnterPushing; }));
    // Extra frames after the push has ended, to show that the box stays put and does not drift on.
    level.t.RunFrames(30);
    EXPECT_FLOAT_EQ(level.BoxPos().x, CentreX(6)) << "snapped onto the next cell";
    EXPECT_NEAR(level.BoxPos().y, MathUtil::GetScreenPosByGirdPos(6, 1).y, 0.5f);
    EXPECT_TRUE(level.pushable->IsFreezeingX());
    EXPECT_FLOAT_EQ(level.BoxWidth(), Pushable::collisionNormal);
    EXPECT_FALSE(level.IsPushing());
}

TEST(Pushable, HeldKeyPushesCellAfterCellWithoutANewWait) {
    BoxLevel level({{5, 1}}, twofold::test::FloorAnd());
    ASSERT_TRUE(level.IsReady());
    level.HoldRight();
    // The box is unfrozen once the wait is over, so the frames counted below contain sliding only.
    ASSERT_TRUE(level.RunUntil([&] { return !level.pushable->IsFreezeingX(); }));
    // Frames between reaching the centres of the next three cells.
    std::vector<int> reachedAt;
    // The number of centres reached so far picks the next target: columns 6, 7 and 8 in turn. The
    // comparison is >= because a frame's step can carry the box past the exact centre.
    for (int frame = 0; frame < 200 && reachedAt.size() < 3; ++frame) {
        level.t.RunFrames(1);
        EXPECT_TRUE(level.IsPushing());
        if (level.BoxPos().x >= CentreX(6 + static_cast<int>(reachedAt.size())))
            reachedAt.push_back(frame);
    }
    // An ASSERT because the entries are indexed below.
    ASSERT_EQ(reachedAt.size(), 3u);
    // Jumping is refused while a box is pushed; the press is used up all the same.
    const float y = twofold::UIUtils::GetPosition(level.player->GetRectTransform()).y;
    level.player->OnTouchJump();
    EXPECT_TRUE(level.IsPushing());
    EXPECT_TRUE(level.player->GetIsJumped());
    level.t.RunFrames(1);
    EXPECT_NEAR(twofold::UIUtils::GetPosition(level.player->GetRectTransform()).y, y, 0.01f);
    // 108 px at the player's 300 px/s is 0.36 s; a new wait would add half a second.
    const int cellFrames = static_cast<int>(std::ceil(CELL / MathUtil::SPEED_MOVE / 0.02f));
    // One cell takes about 18 frames of 0.02 s, so about 21 are allowed. A second wait of half a
    // second would add 25 and break the limit.
    EXPECT_LE(reachedAt[1] - reachedAt[0], cellFrames + 3);
    EXPECT_LE(reachedAt[2] - reachedAt[1], cellFrames + 3);
    level.Release();
    ASSERT_TRUE(level.RunUntil([&] { return !level.pushable->isEnterPushing; }));
    // The key was still down after the centre of column 8, so the box was already on its way to
    // column 9 and finishes there.
    EXPECT_FLOAT_EQ(level.BoxPos().x, CentreX(9));
}

// Holds the key towards a box that cannot move and expects neither the push state nor a shift. The
// cases cover walls and boxes beyond it, a box on top and both ends of the map.
TEST(Pushable, BlockedBoxesAreNeverPushed) {
    using twofold::test::FloorAnd;
    const struct Case {
        const char* name;
        std::vector<twofold::test::GridCell> boxes;
        std::vector<twofold::test::GridCell> ground;
        int playerCol;
        bool isRight;  // the push's direction
    } cases[] = {
        {"a wall beyond it", {{5, 1}}, FloorAnd({{6, 1}}), 3, true},
        {"a wall behind it", {{2, 1}}, FloorAnd({{1, 1}}), 3, false},
        {"a box beyond it", {{5, 1}, {6, 1}}, FloorAnd(), 3, true},
        {"a box on top", {{5, 1}, {5, 2}}, FloorAnd(), 3, true},
        {"column 0", {{0, 1}}, FloorAnd(), 2, false},
        {"the rightmost column by the border", {{17, 1}}, FloorAnd(), 15, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Several levels open within one test, so process-wide state is reset before each of them.
        twofold::test::ResetGameProcessState();
        BoxLevel level(c.boxes, c.ground);
        ASSERT_TRUE(level.IsReady());
        ASSERT_TRUE(level.PlaceAt(c.playerCol));
        const engine::Vector2 start = level.BoxPos();
        c.isRight ? level.HoldRight() : level.HoldLeft();
        // Accumulated over the frames, so a push that starts and ends again inside the loop is
        // still caught.
        bool everPushing = false;
        // 100 frames are 2 s, enough to walk the free cell in front of the box and outlast the
        // half-second wait.
        for (int frame = 0; frame < 100; ++frame) {
            level.t.RunFrames(1);
            everPushing = everPushing || level.IsPushing();
        }
        EXPECT_FALSE(everPushing);
        EXPECT_FLOAT_EQ(level.BoxPos().x, start.x);
        EXPECT_TRUE(level.pushable->IsFreezeingX());
    }
}

// The point sits in cell (5, 2), the same place where a second box blocks the push in the cases
// above. It must not count as a weight: IsBePress() stays false and the box slides one cell as
// usual.
TEST(Pushable, AMemoryPointOnTopDoesNotHoldTheBox) {
    BoxLevel level({{5, 1}}, twofold::test::FloorAnd());
    ASSERT_TRUE(level.IsReady());
    Actor* point = twofold::UIUtils::CreatImage()->GetGameObject()->AddComponent<Actor>();
    point->AddAbility(AbilityType::MEMORYPOINT);
    twofold::UIUtils::SetPosition(point->GetRectTransform(),
                                  MathUtil::GetScreenPosByGirdPos(5, 2).XY());
    EXPECT_FALSE(level.pushable->IsBePress());
    ASSERT_TRUE(level.PushAndLetGoAfter(20.0f));
    ASSERT_TRUE(level.RunUntil([&] { return !level.pushable->isEnterPushing; }));
    EXPECT_FLOAT_EQ(level.BoxPos().x, CentreX(6));
}

TEST(Pushable, PushedOverAnEdgeItStopsFallsNarrowAndLandsWithOneSound) {
    // A platform on row 1 for columns 0..6 over the floor; the box at its edge.
    std::vector<twofold::test::GridCell> ground = twofold::test::FloorAnd();
    // The platform ends at column 6, so the box on row 2 is pushed over column 7, where only the
    // floor is below, and comes to rest on row 1.
    for (int col = 0; col <= 6; ++col)
        ground.push_back({col, 1});
    BoxLevel level({{6, 2}}, ground);
    ASSERT_TRUE(level.IsReady());
    twofold::AudioController* audio = twofold::AudioController::GetInstance();
    level.HoldRight();
    int landings = 0;
    bool wasPlaying = false;
    // Starts at the normal width, so a box that never falls leaves it unchanged and fails the
    // check for the small one.
    float narrowest = Pushable::collisionNormal;
    bool endedInTheAir = false;
    for (int frame = 0; frame < 250; ++frame) {
        // Read before the frame so that the very frame in which the push ends can be recognised.
        // The box must be off the ground in that frame, and the key is let go there so the player
        // does not walk on.
        const bool wasPushing = level.pushable->isEnterPushing;
        level.t.RunFrames(1);
        if (wasPushing && !level.pushable->isEnterPushing) {
            endedInTheAir = !level.pushable->IsGrounded();
            level.Release();
        }
        if (!level.pushable->isEnterPushing && !level.pushable->IsGrounded())
            narrowest = std::min(narrowest, level.BoxWidth());
        const bool isPlaying = audio->IsPlaying(twofold::SoundType::box_down);
        // Counts changes from silent to playing, so a sound lasting several frames is one landing.
        if (isPlaying && !wasPlaying) ++landings;
        wasPlaying = isPlaying;
    }
    EXPECT_TRUE(endedInTheAir) << "the push ends at the cell past the edge";
    EXPECT_FLOAT_EQ(narrowest, Pushable::collisionSmallX);
    EXPECT_FLOAT_EQ(level.BoxPos().x, CentreX(7));
    EXPECT_NEAR(level.BoxPos().y, MathUtil::GetScreenPosByGirdPos(7, 1).y, 0.5f)
        << "on the floor below";
    EXPECT_EQ(landings, 1);
}

// The snapshot belongs to the box giving way, not to the player entering the push state. Two
// completed pushes give depth 1 and then 2, while the short press between them leaves it at 1.
TEST(Pushable, EachPushThatMovesTheBoxTakesOneSnapshotNamedAfterIt) {
    BoxLevel level({{5, 1}}, twofold::test::FloorAnd(), true);
    ASSERT_TRUE(level.IsReady());
    twofold::GameDataController* data = twofold::GameDataController::GetInstance();
    ASSERT_EQ(data->GetSaveSceneDepth(), 0);

    ASSERT_TRUE(level.PushAndLetGoAfter(20.0f));
    ASSERT_TRUE(level.RunUntil([&] { return !level.pushable->isEnterPushing; }));
    EXPECT_EQ(data->GetSaveSceneDepth(), 1);
    const twofold::UIPageScene* page = twofold::GameController::GetUIPageScene();
    EXPECT_EQ(page->GetReadSceneImageName(), level.box->GetGameObject()->GetName());

    // A press let go before the box gives way takes none.
    level.HoldRight();
    ASSERT_TRUE(level.RunUntil([&] { return level.IsPushing(); }));
    level.Release();
    level.t.RunFrames(5);
    EXPECT_EQ(data->GetSaveSceneDepth(), 1);

    ASSERT_TRUE(level.PushAndLetGoAfter(20.0f));
    ASSERT_TRUE(level.RunUntil([&] { return !level.pushable->isEnterPushing; }));
    EXPECT_EQ(data->GetSaveSceneDepth(), 2);
}

// The player must drop its reference when the box vanishes during a slide. One frame later it is
// out of the push state with no pushable, and the key that is still held then turns into running.
TEST(Pushable, ABoxDestroyedMidPushLeavesThePlayerIdle) {
    BoxLevel level({{5, 1}}, twofold::test::FloorAnd());
    ASSERT_TRUE(level.IsReady());
    level.HoldRight();
    ASSERT_TRUE(level.RunUntil([&] { return !level.pushable->IsFreezeingX(); }));
    ASSERT_TRUE(level.IsPushing());
    // From here on `level.box` and `level.pushable` point to destroyed objects, so the checks
    // below go through the player alone.
    engine::DestroyImmediate(level.box->GetGameObject());
    level.t.RunFrames(1);
    EXPECT_FALSE(level.IsPushing());
    EXPECT_EQ(level.player->GetPushingPushable(), nullptr);
    level.t.RunFrames(10);
    EXPECT_TRUE(level.player->IsInState(twofold::PlayerStateRun::GetInstance()))
        << "the held key runs on";
}

}  // namespace
