/*
 * Drives a real player through a headless game scene and checks where it is and which state it is
 * in, frame by frame. Most tests open a Level of ground cells, wait with SettleIdle until the
 * player stands, then hold keys or call OnTouchJump and run frames of 0.02 s each. Expected
 * heights are worked out from the floor's top and the player's collider, so they are exact pixel
 * values, not recordings. Keys are shared by the whole process, so they are released before a
 * level opens and after it closes. The last test skips movement and sets the states directly.
 */
#include "game/player/Player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "game/content/GameData.h"
#include "game/content/MapData.h"
#include "game/core/MathUtil.h"
#include "game/core/PlayerBody.h"
#include "game/flow/GameController.h"
#include "game/objects/Gravity.h"
#include "game/player/PlayerStateCheckPoint.h"
#include "game/player/PlayerStateDead.h"
#include "game/player/PlayerStateFall.h"
#include "game/player/PlayerStateHurt.h"
#include "game/player/PlayerStateIdle.h"
#include "game/player/PlayerStateJump.h"
#include "game/player/PlayerStateLand.h"
#include "game/player/PlayerStatePush.h"
#include "game/player/PlayerStatePutMemory.h"
#include "game/player/PlayerStateReborn.h"
#include "game/player/PlayerStateRun.h"
#include "game/player/PlayerStateSecondJump.h"
#include "game/player/PlayerStateSwitch.h"
#include "game/ui/UIUtils.h"
#include "tests/support/LevelScene.h"
#include "tests/support/ProcessState.h"
#include "tests/support/TestEngine.h"

using twofold::MathUtil;
using twofold::Player;

namespace {

// 108 px, as the numbers below bear out: column 5 starts at -960 + 5 x 108 = -420, and a block in
// row 1 ends at -540 + 2 x 108 = -324.
constexpr int G = MathUtil::GIRD_LENGTH;
// The map's spawn point (-600, -52) lies in column 3, row 4.
constexpr float FLOOR_TOP = -540.0f + G;              // px, top of a row-0 floor
// -540 + 108 = -432 for the floor's top, plus 56, gives -376. A running player is held 20 px above
// the floor instead of 12, which is why the tests add 8 for it.
constexpr float STAND_Y = FLOOR_TOP + 44.0f + 12.0f;  // px, centre of a player standing on it

using twofold::test::FloorAnd;

// The game scene on a headless engine, showing a level of ground cells with the player on it.
struct Level {
    // Opens the level but doesn't wait for the player to land, so tests that need it standing call
    // SettleIdle first. `player` stays null when there is no game controller.
    explicit Level(const std::vector<twofold::test::GridCell>& cells) {
        engine::Input::InjectReleaseAll();
        twofold::test::OpenGroundLevel(t, cells);
        player = twofold::GameController::GetInstance()
                     ? twofold::GameController::GetInstance()->GetPlayer()
                     : nullptr;
    }
    ~Level() { engine::Input::InjectReleaseAll(); }

    // Holds one direction key (and lets the other go) until changed.
    void HoldRight() { Hold(twofold::GameData::KeyCode_Right, twofold::GameData::KeyCode_Left); }
    void HoldLeft() { Hold(twofold::GameData::KeyCode_Left, twofold::GameData::KeyCode_Right); }
    static void ReleaseKeys() { engine::Input::InjectReleaseAll(); }
    // The other key is let go first, so the two directions are never held together and a turn
    // takes effect on the next frame.
    static void Hold(int key, int other) {
        engine::Input::InjectKey(other, false);
        engine::Input::InjectKey(key, true);
    }

    engine::Vector2 Pos() const {
        return twofold::UIUtils::GetPosition(player->GetRectTransform());
    }
    // Only moves the player; its state follows when the next frame runs.
    void Place(engine::Vector2 pos) {
        twofold::UIUtils::SetPosition(player->GetRectTransform(), pos);
    }
    // Frames until the player stands idle, at most n.
    bool SettleIdle(int n = 200) {
        // A frame runs before the first check, so even a player already standing idle uses up one.
        // The default of 200 frames is 4 s.
        for (int i = 0; i < n; ++i) {
            t.RunFrames(1);
            if (player->IsInState(twofold::PlayerStateIdle::GetInstance()) && player->IsGrounded())
                return true;
        }
        return false;
    }
    // Fall -> Land -> Idle happened within the last frame: Land is left at its first Tick.
    bool LandedThisFrame() {
        // The previous state stays Land for as long as the player remains idle, so this alone is
        // also true on later frames. The caller has to check that the player was falling before
        // the frame.
        return player->IsInState(twofold::PlayerStateIdle::GetInstance()) &&
               player->IsPreState(twofold::PlayerStateLand::GetInstance());
    }
    // Runs frames while `each` is called before every frame; returns the highest y reached.
    template <class Fn>
    float PeakOver(int frames, Fn each) {
        // Starts from the present height, so the result is never below it. `each` runs before the
        // frame and so sees the state the previous frame left.
        float peak = Pos().y;
        for (int i = 0; i < frames; ++i) {
            each(i);
            t.RunFrames(1);
            peak = std::max(peak, Pos().y);
        }
        return peak;
    }

    twofold::test::TestEngine t;
    Player* player = nullptr;
};

// The player spawns in row 4 and drops to the floor, so this also covers the first fall and
// landing.
TEST(Player, SpawnsIdleFacingRightAndSettlesOnTheFloor) {
    Level level(FloorAnd({}));
    ASSERT_NE(level.player, nullptr);
    EXPECT_TRUE(level.player->IsFacingRight());
    EXPECT_EQ(level.player->GetForward(), (engine::Vector2{1.0f, 0.0f}));
    EXPECT_EQ(level.player->GetHealth(), 1);
    ASSERT_TRUE(level.SettleIdle());
    EXPECT_FLOAT_EQ(level.Pos().x, -600.0f);
    EXPECT_NEAR(level.Pos().y, STAND_Y, 0.01f) << "12 px between collider and floor";
    EXPECT_FALSE(level.player->GetGravity()->IsUseGravity()) << "gravity is off while standing";
    // Column (-600 + 960) / 108 = 3.33 and row (-376 + 540) / 108 = 1.52, both rounded down.
    EXPECT_EQ(level.player->gridPos, (engine::Vector2{3.0f, 1.0f}));
}

TEST(Player, RunsAt300PixelsPerSecondTwentyPixelsAboveTheFloor) {
    Level level(FloorAnd({}));
    ASSERT_TRUE(level.SettleIdle());
    level.HoldRight();
    // The first frame only turns Idle into Run and lifts the player by 8 px. The start is measured
    // after it, so the distance covers running alone.
    level.t.RunFrames(1);
    ASSERT_TRUE(level.player->IsInState(twofold::PlayerStateRun::GetInstance()));
    const engine::Vector2 start = level.Pos();
    // 50 frames of 0.02 s make one second.
    for (int i = 0; i < 50; ++i) {
        level.HoldRight();
        level.t.RunFrames(1);
    }
    EXPECT_NEAR(level.Pos().x - start.x, 300.0f, 0.5f) << "one second of running";
    EXPECT_NEAR(level.Pos().y, STAND_Y + 8.0f, 0.01f) << "the collider bottom stays put";
    EXPECT_TRUE(level.player->IsInState(twofold::PlayerStateRun::GetInstance()));

    // Left turns and mirrors.
    level.HoldLeft();
    level.t.RunFrames(1);
    EXPECT_FALSE(level.player->IsFacingRight());
    // Velocity is in physics units of 100 px, so 3 units/s is the 300 px/s measured above.
    EXPECT_NEAR(level.player->GetVelocity().x, -3.0f, 1e-4f);
}

TEST(Player, IsBlockedByAWall) {
    // A two-cell wall in column 5: its left side at x = -420.
    Level level(FloorAnd({{5, 1}, {5, 2}}));
    ASSERT_TRUE(level.SettleIdle());
    // The wall is 145 px away, about 25 frames at 6 px each. The remaining frames keep pushing
    // against it, which would show any slipping through or climbing.
    for (int i = 0; i < 80; ++i) {
        level.HoldRight();
        level.t.RunFrames(1);
    }
    // Box2D keeps a 0.5 px skin around each shape.
    EXPECT_NEAR(level.Pos().x, -420.0f - 35.0f, 2.0f) << "the 70 px collider touches the wall";
    EXPECT_TRUE(level.player->IsInState(twofold::PlayerStateRun::GetInstance()))
        << "a wall's side is no ground to fall from or land on";
    EXPECT_NEAR(level.Pos().y, STAND_Y + 8.0f, 0.01f);
}

TEST(Player, JumpPeaks140PixelsAboveTheTakeOffAndLandsForOneFrame) {
    const struct {
        const char* name;
        bool running;
    } cases[] = {{"from idle", false}, {"from run", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        twofold::test::ResetGameProcessState();
        Level level(FloorAnd({}));
        ASSERT_TRUE(level.SettleIdle());
        // Two frames are enough to be in Run. The keys are then released so that the jump starts
        // from Run but lands without move input, which lets Land pass to Idle and not to Run.
        if (c.running) {
            level.HoldRight();
            level.t.RunFrames(2);
            level.ReleaseKeys();
        }
        // Measured here and not taken from STAND_Y, because a running player takes off 8 px
        // higher.
        const float takeOff = level.Pos().y;
        level.player->OnTouchJump();
        EXPECT_TRUE(level.player->IsInState(twofold::PlayerStateJump::GetInstance()));
        // The state after each frame, and whether Land was entered and left in that frame.
        std::vector<const twofold::State<Player>*> states;
        std::vector<bool> landed;
        // The callback runs before each frame, so it judges the frame before: `states.back()` is
        // the state that frame started from, and LandedThisFrame reads the state it ended in. The
        // first call has no frame behind it, so `landed` is one entry shorter than `states`.
        const float peak = level.PeakOver(80, [&](int) {
            const bool wasFalling =
                !states.empty() && states.back() == twofold::PlayerStateFall::GetInstance();
            if (!states.empty()) landed.push_back(wasFalling && level.LandedThisFrame());
            states.push_back(level.player->GetStateMachine()->GetCurState());
        });
        EXPECT_NEAR(peak - takeOff, 140.0f, 1.0f);
        EXPECT_EQ(std::count(landed.begin(), landed.end(), true), 1)
            << "one landing, left for Idle in the frame it began";
        // Recorded before any frame ran, so this is the state the press itself set.
        EXPECT_EQ(states.front(), twofold::PlayerStateJump::GetInstance());
        EXPECT_EQ(states.back(), twofold::PlayerStateIdle::GetInstance());
        EXPECT_NEAR(level.Pos().y, STAND_Y, 0.01f);
        EXPECT_FALSE(level.player->GetIsJumped()) << "the presses return on the ground";
    }
}

TEST(Player, SecondJumpRisesAnother140PixelsAndAThirdPressDoesNothing) {
    Level level(FloorAnd({}));
    ASSERT_TRUE(level.SettleIdle());
    level.player->OnTouchJump();
    // Up to the first peak, where Jump has become Fall.
    for (int i = 0; i < 60 && !level.player->IsInState(twofold::PlayerStateFall::GetInstance());
         ++i)
        level.t.RunFrames(1);
    ASSERT_TRUE(level.player->IsInState(twofold::PlayerStateFall::GetInstance()));
    // The second rise is measured from the height at the press, not from the floor.
    const float pressedAt = level.Pos().y;
    level.player->OnTouchJump();
    EXPECT_TRUE(level.player->IsInState(twofold::PlayerStateSecondJump::GetInstance()));
    float peak = pressedAt;
    // The third press comes 5 frames, 0.1 s, into the second jump. If it had any effect, the peak
    // would no longer be 140 px above the second press.
    for (int i = 0; i < 20; ++i) {
        if (i == 5) level.player->OnTouchJump();  // a third press: nothing left
        level.t.RunFrames(1);
        peak = std::max(peak, level.Pos().y);
    }
    EXPECT_NEAR(peak - pressedAt, 140.0f, 1.0f);
    EXPECT_TRUE(level.SettleIdle());
    EXPECT_NEAR(level.Pos().y, STAND_Y, 0.01f);
}

TEST(Player, FallsNoFasterThanFifteenUnitsPerSecond) {
    Level level(FloorAnd({}));
    ASSERT_TRUE(level.SettleIdle());
    level.t.RunFrames(5);            // falls are refused for two frames after a landing
    level.Place({-600.0f, 486.0f});  // row 9: nine rows above the floor
    level.t.RunFrames(1);
    ASSERT_TRUE(level.player->IsInState(twofold::PlayerStateFall::GetInstance()));
    // Gravity times the player's gravity scale times the 0.02 s step: the speed gained in one
    // physics step.
    const float g = 9.8f * MathUtil::GetGravityScale() * 0.02f;  // one step of gravity, units/s
    float fastest = 0.0f;
    std::vector<float> lastSteps;
    // The count of steps bounds the loop at 200 frames, 4 s, so a player that never lands fails
    // the test instead of hanging it.
    while (level.player->IsInState(twofold::PlayerStateFall::GetInstance()) &&
           lastSteps.size() < 200) {
        const float before = level.Pos().y;
        level.t.RunFrames(1);
        // Falling speed is negative, so the smallest value is the fastest fall.
        fastest = std::min(fastest, level.player->GetVelocity().y);
        lastSteps.push_back(level.Pos().y - before);
    }
    // The clamp runs before each step, so a step may add one step of gravity on top of it.
    EXPECT_GE(fastest, MathUtil::MAXSPEED_Y - g - 1e-3f);
    // Without this check a fall too short to reach the limit would pass the one above.
    EXPECT_LE(fastest, MathUtil::MAXSPEED_Y);
    ASSERT_GE(lastSteps.size(), 3u);
    // The last step can be cut short by the floor, so the third from the end is used. One unit/s
    // is 100 px x 0.02 s = 2 px per step, hence the factor 2: the limit of -15 gives -30 px, plus
    // the one step of gravity added after the clamp.
    EXPECT_NEAR(lastSteps[lastSteps.size() - 3], (MathUtil::MAXSPEED_Y - g) * 2.0f, 0.05f)
        << "px per 0.02 s step at the limit";
    EXPECT_TRUE(level.SettleIdle());
    EXPECT_NEAR(level.Pos().y, STAND_Y, 0.01f);
}

TEST(Player, WalksOffALedgeFallsWithTheProbeOffAndKeepsBothJumps) {
    // A platform on row 2 for columns 0..4; the floor below.
    Level level(FloorAnd({{0, 2}, {1, 2}, {2, 2}, {3, 2}, {4, 2}}));
    ASSERT_TRUE(level.SettleIdle());
    // Row 2 ends at -540 + 3 x 108 = -216, and the standing height of 44 + 12 = 56 gives -160.
    const float platformStand = -540.0f + 3 * G + 56.0f;
    EXPECT_NEAR(level.Pos().y, platformStand, 0.01f);
    int frames = 0;
    while (!level.player->IsInState(twofold::PlayerStateFall::GetInstance()) && frames++ < 100) {
        level.HoldRight();
        level.t.RunFrames(1);
    }
    ASSERT_TRUE(level.player->IsInState(twofold::PlayerStateFall::GetInstance()));
    level.ReleaseKeys();
    EXPECT_TRUE(level.player->IsPreState(twofold::PlayerStateRun::GetInstance()));
    // The platform ends at -960 + 5 x 108 = -420. With the 35 px taken off both sides, this says
    // that the player's centre is past that edge when the fall begins.
    EXPECT_GT(level.Pos().x - 35.0f, -960.0f + 5 * G - 35.0f) << "past the edge by the side ray";
    // 2 frames are 0.04 s, well inside the 0.2 s without a ground probe; the 10 more below make
    // 0.24 s, just past it. Probing right at the edge could find the platform again and end the
    // fall.
    level.t.RunFrames(2);
    EXPECT_TRUE(level.player->GetIsCancelCheckGrounded()) << "the first 0.2 s skip the probe";
    EXPECT_FALSE(level.player->IsGrounded());
    level.t.RunFrames(10);
    EXPECT_FALSE(level.player->GetIsCancelCheckGrounded());

    // Still in the air: the first press is a full jump.
    level.player->OnTouchJump();
    // Jump and not SecondJump: walking off the ledge used up neither press.
    EXPECT_TRUE(level.player->IsInState(twofold::PlayerStateJump::GetInstance()));
    EXPECT_TRUE(level.SettleIdle());
    EXPECT_NEAR(level.Pos().y, STAND_Y, 0.01f);
}

TEST(Player, JumpsOntoALedgeOneRowUp) {
    // A block in column 5, row 1: its top at -324 px.
    Level level(FloorAnd({{5, 1}}));
    ASSERT_TRUE(level.SettleIdle());
    level.HoldRight();
    level.t.RunFrames(1);
    level.player->OnTouchJump();
    bool wasFalling = false;
    // The block spans x from -420 to -312, so the loop stops at -340 with the player's centre over
    // it. Running 260 px at 6 px a frame takes about 44 frames, which leaves some of the 60 to
    // spare.
    for (int i = 0; i < 60 && level.Pos().x < -340.0f; ++i) {
        level.HoldRight();
        level.t.RunFrames(1);
        // Once set it stays set, because by the end of the loop the player has landed and is
        // running again.
        wasFalling = wasFalling || level.player->IsInState(twofold::PlayerStateFall::GetInstance());
    }
    EXPECT_TRUE(wasFalling) << "over the block on the way down";
    // Move input on the ground may turn Fall into Run before Land's fixed step.
    EXPECT_TRUE(level.player->IsInState(twofold::PlayerStateRun::GetInstance()));
    EXPECT_TRUE(level.player->IsGrounded());
    // The block's top at -324 plus 44 + 20 for a running player gives -260.
    EXPECT_NEAR(level.Pos().y, FLOOR_TOP + G + 44.0f + 20.0f, 0.01f) << "running on the block";
}

// bench_player's scene and keys: held keys keep the player running, turns included.
TEST(Player, RunsToAndFroOnTheBenchmarkLevelUnderHeldKeys) {
    engine::Input::InjectReleaseAll();
    twofold::test::TestEngine t;
    twofold::test::OpenGameScene(t, twofold::test::RunningLevel(), 60);
    t.DisableDrawing();
    Player* player = twofold::GameController::GetCurPlayer();
    ASSERT_NE(player, nullptr);
    constexpr int STEPS = 350;  // 7 s at 300 px/s: past the right turn, on the way back
    int running = 0;
    float rightmost = -1e9f;
    {
        twofold::test::RunningKeys keys;
        for (int i = 0; i < STEPS; ++i) {
            // The keys are chosen from the player's present position before each frame, so a turn
            // begins on the frame after the turning point is passed.
            keys.Update(*player);
            t.RunFrames(1);
            running += player->IsInState(twofold::PlayerStateRun::GetInstance());
            rightmost =
                std::max(rightmost, twofold::UIUtils::GetPosition(player->GetRectTransform()).x);
        }
    }
    // 315 of the 350 frames; the rest leaves room for settling after the spawn.
    EXPECT_GE(running, STEPS * 9 / 10);
    EXPECT_GT(rightmost, twofold::test::RunningKeys::TURN_LEFT_X);
    EXPECT_FALSE(player->IsFacingRight()) << "turned at the right end and running back";
    // More than 300 px back from the furthest point, that is at least a second of running after
    // the turn.
    EXPECT_LT(twofold::UIUtils::GetPosition(player->GetRectTransform()).x, rightmost - 300.0f);
}

// Lower folders ask the player's state by name: each name answers for its own state only.
TEST(Player, LowerFoldersSeeItsStateByName) {
    using Type = twofold::PlayerStateType;
    using Instance = twofold::State<Player>*;
    // Pairs each name with the state it must answer for. A new player state needs a row here, or
    // its name goes untested.
    const struct Case {
        Type type;
        Instance state;
    } cases[] = {
        {Type::Idle, twofold::PlayerStateIdle::GetInstance()},
        {Type::Run, twofold::PlayerStateRun::GetInstance()},
        {Type::Jump, twofold::PlayerStateJump::GetInstance()},
        {Type::SecondJump, twofold::PlayerStateSecondJump::GetInstance()},
        {Type::Fall, twofold::PlayerStateFall::GetInstance()},
        {Type::Land, twofold::PlayerStateLand::GetInstance()},
        {Type::Push, twofold::PlayerStatePush::GetInstance()},
        {Type::PutMemory, twofold::PlayerStatePutMemory::GetInstance()},
        {Type::Switch, twofold::PlayerStateSwitch::GetInstance()},
        {Type::CheckPoint, twofold::PlayerStateCheckPoint::GetInstance()},
        {Type::Hurt, twofold::PlayerStateHurt::GetInstance()},
        {Type::Dead, twofold::PlayerStateDead::GetInstance()},
        {Type::Reborn, twofold::PlayerStateReborn::GetInstance()},
    };
    Level level(FloorAnd({}));
    ASSERT_NE(level.player, nullptr);
    twofold::PlayerBody* body = twofold::PlayerBody::Current();
    ASSERT_EQ(body, level.player) << "the level flow's player is the one lower folders see";
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // The state is set directly and no frame runs before the checks, so it can't move on by
        // itself, as Land does at its first Tick.
        level.player->GetStateMachine()->ChangeState(c.state);
        // If the change didn't take, the test stops here instead of blaming the names in the loop
        // below.
        ASSERT_TRUE(level.player->IsInState(c.state));
        for (const Case& other : cases)
            EXPECT_EQ(body->IsInState(other.type), other.state == c.state);
    }
}

}  // namespace
