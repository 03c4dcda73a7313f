// The shipped home, opened as the app's --map does, with the tutorials done: the player is born
// on the interior page the game scene builds and walks it from wall to wall.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/RectTransform.h"
#include "game/content/GameData.h"
#include "game/core/ActionController.h"
#include "game/flow/GameController.h"
#include "game/frontend/GameScenes.h"
#include "game/level_ui/UIPageScene.h"
#include "game/player/Player.h"
#include "game/story/HomeDoor.h"
#include "game/ui/UIUtils.h"
#include "tests/support/InputReplay.h"
#include "tests/support/ShippedLevels.h"
#include "tests/support/TestEngine.h"

namespace {

using twofold::GameController;
using twofold::GameData;

constexpr int HOME_MAP_ID = 33;
// The interior's walls stand 400 px either side of its centre, 108 px thick.
constexpr float WALL_INNER_FACE = 400.0f - 54.0f;

class HomeMapTest : public ::testing::Test {
  protected:
    void SetUp() override {
#ifndef TWOFOLD_SPRITE_ATLAS_DIR
        GTEST_SKIP() << "the build makes no sprite atlases, and the player's size comes from them";
#else
        twofold::test::InstallSpriteAtlases(t, TWOFOLD_SPRITE_ATLAS_DIR);
#endif
        ASSERT_EQ(twofold::test::InstallShippedLevel(t, TWOFOLD_LEVELS_DIR, HOME_MAP_ID), "");
        twofold::RegisterGameScenes(t.Get());
        // What the app's --progress does, with the tutorials done.
        ASSERT_TRUE(GameData::ImportProgress(
            R"({"StringData":[],"IntData":[{"Key":"isFinishAllTutorial","Value":1}],)"
            R"("FloatData":[],"BoolData":[]})"));
        twofold::OpenMapDirectly(t.Get(), HOME_MAP_ID);
    }

    // Replays `script` (the app's --input lines) from the next frame on.
    void Play(const std::string& script) {
        ASSERT_EQ(twofold::test::PlayInputScript(t, script), "");
    }

    static twofold::Player* ThePlayer() {
        GameController* controller = GameController::GetInstance();
        return controller ? controller->GetPlayer() : nullptr;
    }

    static engine::Vector2 PlayerPos() {
        twofold::Player* player = ThePlayer();
        return player ? twofold::UIUtils::GetPosition(player->GetRectTransform())
                      : engine::Vector2{};
    }

    static bool IsAtTheDoor() {
        const twofold::ActionController* action = twofold::ActionController::GetInstance();
        return action && action->GetHomeDoor() != nullptr;
    }

    twofold::test::TestEngine t{1.0 / 60.0};
};

TEST_F(HomeMapTest, ThePlayerIsBornOnTheInteriorsFloorAndWalksItFromWallToWall) {
    t.RunFrames(60);
    const twofold::UIPageScene* page = GameController::GetUIPageScene();
    ASSERT_TRUE(page && ThePlayer());
    EXPECT_TRUE(page->IsInHomeInside());
    EXPECT_NEAR(PlayerPos().x, 220.0f, 1.0f);
    EXPECT_NEAR(PlayerPos().y, -160.0f, 1.0f) << "standing on the floor, not falling through";
    EXPECT_TRUE(ThePlayer()->IsGrounded());
    EXPECT_FALSE(IsAtTheDoor());

    // Left past the door, into the wall.
    Play("0 down a\n150 up a\n");
    bool passedTheDoor = false;
    for (int frame = 0; frame < 170; ++frame) {
        t.RunFrames(1);
        passedTheDoor = passedTheDoor || IsAtTheDoor();
    }
    EXPECT_TRUE(passedTheDoor) << "the door is on the way to the left wall";
    EXPECT_GE(PlayerPos().x, -WALL_INNER_FACE);
    EXPECT_LT(PlayerPos().x, -WALL_INNER_FACE + 60.0f) << "stopped by the left wall";
    EXPECT_NEAR(PlayerPos().y, -160.0f, 1.0f);

    // Right across the room, into the other wall.
    Play("0 down d\n200 up d\n");
    t.RunFrames(220);
    EXPECT_FALSE(IsAtTheDoor()) << "leaving the door's trigger clears it";
    EXPECT_LE(PlayerPos().x, WALL_INNER_FACE);
    EXPECT_GT(PlayerPos().x, WALL_INNER_FACE - 60.0f) << "stopped by the right wall";
    EXPECT_NEAR(PlayerPos().y, -160.0f, 1.0f);
    EXPECT_TRUE(page->IsInHomeInside());
}

}  // namespace
