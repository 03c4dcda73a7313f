// The rewind on the shipped level 201: a snapshot where the put-memory state takes one, a run over
// the pit that takes the picture piece, then R.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/io/Files.h"
#include "game/content/GameData.h"
#include "game/content/GameDataController.h"
#include "game/content/LevelSource.h"
#include "game/content/MapUtils.h"
#include "game/core/ActorManager.h"
#include "game/core/MathUtil.h"
#include "game/flow/GameController.h"
#include "game/flow/GameControllerStatePlaying.h"
#include "game/frontend/GameScenes.h"
#include "game/player/InputController.h"
#include "game/player/Player.h"
#include "game/player/PlayerStateIdle.h"
#include "game/ui/UIUtils.h"
#include "tests/support/TestEngine.h"

namespace {

using twofold::AbilityType;
using twofold::ActorManager;
using twofold::GameController;
using twofold::GameData;
using twofold::GameDataController;

// Plays the real level file frame by frame and checks that a rewind undoes a run across the pit.
// Level201 owns the engine, opens the map and waits until the player is idle; the tests then take
// a snapshot, cross the pit and press R. One test drives the flow states by hand with no frames in
// between, so it can compare heights closely, while the other lets frames run until the game has
// come back by itself. Both need the idle start, because the jump is timed in frames from that
// place.
constexpr int MAP_ID = 201;
// Counts on the letter key codes being consecutive: 'r' - 'a' is 17, so this is the code 17 after
// A.
constexpr int KEY_R = engine::KeyCode::A + ('r' - 'a');

// Level 201 opened as the app's --map does, at the app's 60 frames a second, with the player
// standing idle at its birth place.
struct Level201 {
    Level201() : t(1.0 / 60.0) {
        twofold::MapFileError error;
        const std::optional<std::string> text =
            engine::Files::ReadText(TWOFOLD_LEVELS_DIR "/201.lvl");
        const auto map = twofold::LevelSource::Parse(text.value_or(""), "201.lvl", &error);
        if (!map) {
            // Fatal ASSERT macros do not compile in a constructor, so a parse error is recorded
            // here and the map stays unopened; the ASSERT that opens each test is what has to end
            // it.
            ADD_FAILURE() << error.Message();
            return;
        }
        t.WriteAsset("Map/201.json", twofold::MapUtils::ToFileText(*map));
        twofold::RegisterGameScenes(t.Get());
        twofold::OpenMapDirectly(t.Get(), MAP_ID);
        // Waits at most 300 frames, 5 seconds at this rate. Running out of frames is not reported
        // here, which is why the tests check IsStandingIdle themselves.
        for (int frame = 0; frame < 300 && !IsStandingIdle(); ++frame)
            t.RunFrames(1);
    }

    twofold::Player* Player() const {
        GameController* controller = GameController::GetInstance();
        return controller ? controller->GetPlayer() : nullptr;
    }
    bool IsPlaying() const {
        GameController* controller = GameController::GetInstance();
        return controller &&
               controller->IsInState(twofold::GameControllerStatePlaying::GetInstance());
    }
    bool IsStandingIdle() const {
        twofold::Player* player = Player();
        // IsPlaying has to come first: it is false without a controller, and then the null player
        // is not dereferenced.
        return IsPlaying() && player->IsInState(twofold::PlayerStateIdle::GetInstance()) &&
               player->IsGrounded();
    }
    engine::Vector2 PlayerPos() const {
        return twofold::UIUtils::GetPosition(Player()->GetRectTransform());
    }
    twofold::Actor* Piece() const {
        // Looked up afresh on each call, taking the first actor with the ability; an empty list
        // gives null.
        const auto& pieces =
            ActorManager::GetInstance()->GetAbilityActors(AbilityType::OBJECTSUCCESS);
        return pieces.empty() ? nullptr : pieces.front().Get();
    }
    void Press(int key) {
        // The key is down for exactly one frame. The release is injected without a frame of its
        // own, so the caller sees the state straight after the press.
        engine::Input::InjectKey(key, true);
        t.RunFrames(1);
        engine::Input::InjectKey(key, false);
    }

    // As the put-memory state does on entry, then a held run right that jumps the pit and takes
    // the piece, and a stop on the far side.
    void SnapshotThenRunOverThePit() {
        // Saved before the right key goes down, so the snapshot holds the standing place.
        GameDataController::GetInstance()->SaveScene("memory_outside_01");
        engine::Input::InjectKey(GameData::KeyCode_Right, true);
        // Right stays held during Press, so the jump key goes down in the 99th frame of the run,
        // about 1.65 seconds in.
        t.RunFrames(JUMP_AFTER_FRAMES);
        Press(GameData::KeyCode_Jump);
        for (int frame = 0; frame < 120 && Piece()->IsShowingGameObject(); ++frame)
            t.RunFrames(1);
        engine::Input::InjectKey(GameData::KeyCode_Right, false);
        for (int frame = 0; frame < 120 && !IsStandingIdle(); ++frame)
            t.RunFrames(1);
    }

    // Fits 60 frames a second and a run from the birth place; a change to either, or to the
    // running speed, moves the take-off point.
    static constexpr int JUMP_AFTER_FRAMES = 98;
    twofold::test::TestEngine t;
};

TEST(RewindLevel, RPutsPlayerAndPieceBackWhereTheSnapshotWasTaken) {
    Level201 level;
    ASSERT_TRUE(level.IsStandingIdle());
    const engine::Vector2 saved = level.PlayerPos();
    level.SnapshotThenRunOverThePit();
    ASSERT_FALSE(level.Piece()->IsShowingGameObject()) << "the run takes the piece";
    ASSERT_TRUE(level.IsStandingIdle()) << "beyond the pit";
    GameDataController* data = GameDataController::GetInstance();

    level.Press(KEY_R);
    EXPECT_TRUE(data->GetIsReadScene());
    EXPECT_TRUE(twofold::InputController::GetInstance()->GetIsIngoreAllInput());
    EXPECT_EQ(level.Player()->GetHealth(), 0);

    // The level flow's road after the death: the restart state, which leaves the level as it is
    // during a rewind, then the playing state, whose entry restores the snapshot.
    GameController::GetInstance()->TryRestartGame();
    GameController::GetInstance()->TryPlaying();
    EXPECT_EQ(twofold::MathUtil::GetGirdByUIPos(level.PlayerPos()),
              twofold::MathUtil::GetGirdByUIPos(saved));
    // No frame runs between the restore and this check, so the height has to match to float
    // precision.
    EXPECT_FLOAT_EQ(level.PlayerPos().y, saved.y);
    EXPECT_TRUE(level.Piece()->IsShowingGameObject());
    EXPECT_FALSE(data->GetIsReadScene());
    EXPECT_EQ(data->GetSaveSceneDepth(), 0);
    ActorManager::OnDestroyed();
}

TEST(RewindLevel, RTakesTheDeathRoadAndPlaysOnFromTheSnapshot) {
    Level201 level;
    ASSERT_TRUE(level.IsStandingIdle());
    const engine::Vector2 saved = level.PlayerPos();
    level.SnapshotThenRunOverThePit();
    ASSERT_FALSE(level.Piece()->IsShowingGameObject());
    GameDataController* data = GameDataController::GetInstance();

    level.Press(KEY_R);
    ASSERT_TRUE(data->GetIsReadScene());
    // Both conditions are needed: the flag says the restore is still due, and after it the player
    // may need more frames to settle. The limit is 3 seconds.
    for (int frame = 0; frame < 180 && (data->GetIsReadScene() || !level.IsStandingIdle()); ++frame)
        level.t.RunFrames(1);

    EXPECT_TRUE(level.IsPlaying());
    EXPECT_TRUE(level.IsStandingIdle());
    EXPECT_EQ(twofold::MathUtil::GetGirdByUIPos(level.PlayerPos()),
              twofold::MathUtil::GetGirdByUIPos(saved));
    // Frames have run since the restore, so the height may differ a little from the saved one.
    EXPECT_NEAR(level.PlayerPos().y, saved.y, 1.0f);
    EXPECT_EQ(level.Player()->GetHealth(), 1);
    EXPECT_TRUE(level.Piece()->IsShowingGameObject());
    EXPECT_FALSE(twofold::InputController::GetInstance()->GetIsIngoreAllInput());
    ActorManager::OnDestroyed();
}

}  // namespace
