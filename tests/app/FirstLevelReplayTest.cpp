// Plays the shipped level 1 from the recorded keyboard input, frame by frame on the manual clock
// at the app's 60 frames a second, and follows it to the world map.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Files.h"
#include "game/content/GameData.h"
#include "game/content/LevelSource.h"
#include "game/content/MapUtils.h"
#include "game/core/ActorManager.h"
#include "game/flow/GameController.h"
#include "game/flow/GameControllerStateCG.h"
#include "game/flow/SceneHelper.h"
#include "game/frontend/GameScenes.h"
#include "game/player/Player.h"
#include "game/player/SuccessPoint.h"
#include "tests/support/InputReplay.h"
#include "tests/support/TestEngine.h"

namespace {

using twofold::AbilityType;
using twofold::ActorManager;
using twofold::GameController;
using twofold::GameData;
using twofold::SceneHelper;

constexpr int MAP_ID = 1;

// A file that cannot be read fails the test with its name but still returns an empty string, so
// the caller goes on and stops at its own assertion.
std::string ReadSource(const std::string& file) {
    const std::optional<std::string> text = engine::Files::ReadText(file);
    EXPECT_TRUE(text) << file;
    return text.value_or("");
}

// Whether a memory point stands in the level.
bool IsAMemoryPointShown() {
    // Liveness is tested before the pointer is used, as the list may still hold actors that are no
    // longer live.
    for (const auto& point :
         ActorManager::GetInstance()->GetAbilityActors(AbilityType::MEMORYPOINT))
        if (ActorManager::IsLive(point) && point->IsShowingGameObject()) return true;
    return false;
}

// Whether every picture piece of the level is hidden (taken).
bool IsEveryPieceTaken() {
    const auto& pieces = ActorManager::GetInstance()->GetAbilityActors(AbilityType::OBJECTSUCCESS);
    // Without this an empty list would pass the loop and count as everything taken, for instance
    // before the level has filled it.
    if (pieces.empty()) return false;
    // Pieces that are no longer live are skipped, so they count as taken just like hidden ones.
    for (const auto& piece : pieces)
        if (ActorManager::IsLive(piece) && piece->IsShowingGameObject()) return false;
    return true;
}

TEST(FirstLevelReplay, TheRecordedRunTakesTheKeyFlipsTheWorldTakesThePieceAndReachesTheWorldMap) {
#ifndef TWOFOLD_SPRITE_ATLAS_DIR
    GTEST_SKIP() << "the build makes no sprite atlases, and the memory point needs them";
#else
    twofold::test::TestEngine t(1.0 / 60.0);
    // The player's put animation makes the memory point on its frame.
    std::filesystem::copy(TWOFOLD_SPRITE_ATLAS_DIR, t.AssetsFolder() / "SpriteAtlas",
                          std::filesystem::copy_options::recursive);

    twofold::MapFileError error;
    // The level source is parsed and written out in the map file format, so the scene opened below
    // loads it as an ordinary asset. This has to happen before the map is opened.
    const auto map =
        twofold::LevelSource::Parse(ReadSource(TWOFOLD_LEVELS_DIR "/1.lvl"), "1.lvl", &error);
    ASSERT_TRUE(map) << error.Message();
    ASSERT_EQ(map->mapID, MAP_ID);
    t.WriteAsset("Map/1.json", twofold::MapUtils::ToFileText(*map));

    // What the app's --map does.
    twofold::RegisterGameScenes(t.Get());
    twofold::OpenMapDirectly(t.Get(), MAP_ID);

    // The script is handed over before the loop runs its first frame; an empty string means it was
    // accepted, anything else is shown as the failure.
    ASSERT_EQ(
        twofold::test::PlayInputScript(t, ReadSource(TWOFOLD_TEST_DATA_DIR "/clear-level-1.input")),
        "");

    // The frame each milestone was first seen at, -1 if never.
    int pieceTaken = -1;
    int keyTaken = -1;
    int memoryPut = -1;
    int wentInside = -1;
    int completed = -1;
    int chapterBoard = -1;
    int worldMap = -1;
    int lowestHealth = 1;
    // 1900 frames at 60 a second are about 31.7 seconds of game time, the limit for a run that
    // gets stuck. Reaching the world map ends the loop earlier.
    for (int frame = 0; frame < 1900 && worldMap < 0; ++frame) {
        t.RunFrames(1);
        // Checked before the controller is touched, so nothing of the level is queried once its
        // scene has been left.
        if (t.Get().Scenes().ActiveSceneIndex() == SceneHelper::SCENE_WORLD) {
            worldMap = frame;
            break;
        }
        GameController* controller = GameController::GetInstance();
        // Frames without a controller or a player record no milestone, since the level is not
        // ready to be asked.
        if (!controller || !controller->GetPlayer()) continue;
        lowestHealth = std::min(lowestHealth, controller->GetPlayer()->GetHealth());
        // The test for a negative value keeps the first frame; without it each later frame would
        // overwrite the milestone and the order checks below would lose their meaning.
        if (pieceTaken < 0 && IsEveryPieceTaken()) pieceTaken = frame;
        if (keyTaken < 0 && !ActorManager::GetInstance()->IsRemainInsideObject()) keyTaken = frame;
        if (memoryPut < 0 && IsAMemoryPointShown()) memoryPut = frame;
        if (wentInside < 0 && GameController::IsInside()) wentInside = frame;
        if (completed < 0 && twofold::SuccessPoint::isSuccessed) completed = frame;
        if (chapterBoard < 0 &&
            controller->IsInState(twofold::GameControllerStateCG::GetInstance()))
            chapterBoard = frame;
    }

    EXPECT_GE(pieceTaken, 0) << "the piece lies on the run's way";
    EXPECT_GE(keyTaken, 0) << "the key lies on the run's way";
    EXPECT_GE(memoryPut, 0) << "the run puts a memory point on the pale box";
    // Strictly greater, so both milestones first seen in the same frame would fail too.
    EXPECT_GT(wentInside, keyTaken) << "the portal waits for the key";
    EXPECT_GT(wentInside, memoryPut) << "the memory point is the way back up inside";
    EXPECT_GT(pieceTaken, wentInside) << "the piece is taken on the way back, inside";
    EXPECT_GT(completed, pieceTaken) << "the exit waits for the piece";
    // Both are sampled in the same pass of the loop, so equality means the board's state was
    // already active in the frame that first saw the success.
    EXPECT_EQ(chapterBoard, completed) << "a first clear shows the chapter board";
    EXPECT_GT(worldMap, chapterBoard) << "Return leaves the board for the world map";
    // The value starts at 1 and can only fall, so 1 here means that no sampled frame saw the
    // player's health below it.
    EXPECT_EQ(lowestHealth, 1);
    EXPECT_EQ(GameData::curLevel, 1) << "the story moves on past level 1";
    EXPECT_TRUE(GameData::isShowedCG[0]);
#endif
}

}  // namespace
