// A player who falls off a level open at its end is lost three screens below the level's lowest
// solid ground, dies as a hazard kills and is reborn at the birth place; a drop that ends on the
// ground of a shipped level is no such fall.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/io/Files.h"
#include "game/content/LevelSource.h"
#include "game/content/MapData.h"
#include "game/core/ActorManager.h"
#include "game/core/MathUtil.h"
#include "game/flow/GameController.h"
#include "game/player/Player.h"
#include "game/player/PlayerStateIdle.h"
#include "game/ui/UIUtils.h"
#include "tests/support/LevelScene.h"
#include "tests/support/TestEngine.h"

namespace {

using twofold::GameController;
using twofold::MathUtil;
using twofold::test::GridCell;

constexpr float G = MathUtil::GIRD_LENGTH;
constexpr float THREE_SCREENS = 3.0f * MathUtil::SCENE_HEIGHT;  // px
// The centre of a grid cell of row `row`, in canvas px.
constexpr float RowCentre(int row) {
    return -540.0f + G * 0.5f + G * static_cast<float>(row);
}
// A frame's fall at the highest speed a falling body reaches, with room to spare.
constexpr float ONE_FRAME_OF_FALL = 60.0f;  // px

// The game scene on a headless engine with its player.
struct Level {
    Level() { engine::Input::InjectReleaseAll(); }

    void Open(const std::vector<GridCell>& cells) {
        twofold::test::OpenGroundLevel(t, cells);
        FindPlayer();
    }
    void Open(const twofold::MapData& map) {
        twofold::test::OpenGameScene(t, map, 3);
        FindPlayer();
    }
    void FindPlayer() {
        GameController* controller = GameController::GetInstance();
        player = controller ? controller->GetPlayer() : nullptr;
    }

    engine::Vector2 Pos() const {
        return twofold::UIUtils::GetPosition(player->GetRectTransform());
    }
    void Place(engine::Vector2 pos) {
        twofold::UIUtils::SetPosition(player->GetRectTransform(), pos);
    }
    bool IsPlaying() const {
        GameController* controller = GameController::GetInstance();
        return controller && controller->IsPlaying();
    }
    // Frames until the level plays with its player standing idle, at most n.
    bool SettleIdle(int n = 400) {
        for (int i = 0; i < n; ++i) {
            t.RunFrames(1);
            if (IsPlaying() && player->IsInState(twofold::PlayerStateIdle::GetInstance()) &&
                player->IsGrounded())
                return true;
        }
        return false;
    }

    twofold::test::TestEngine t;
    twofold::Player* player = nullptr;
};

TEST(FallLimit, AFallThreeScreensBelowTheLowestSolidActorKillsAndTheLevelRestartsAtBirth) {
    // Floors over columns 0..6 of row 0; the player drops in column 12, past their end.
    std::vector<GridCell> floor;
    for (int col = 0; col <= 6; ++col)
        floor.push_back({col, 0});
    std::vector<GridCell> withDeepBlock = floor;
    withDeepBlock.push_back({0, -20});
    const struct {
        const char* what;
        std::vector<GridCell> cells;
        float lowestY;  // px, centre of the lowest solid actor
    } cases[] = {
        {"a floor alone", floor, RowCentre(0)},
        {"a block twenty rows below the floor, off the player's way", withDeepBlock,
         RowCentre(-20)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Level level;
        level.Open(c.cells);
        ASSERT_NE(level.player, nullptr);
        ASSERT_TRUE(level.SettleIdle());
        const engine::Vector2 birth = level.Pos();
        const float limitY = c.lowestY - THREE_SCREENS;

        level.Place({-906.0f + 12.0f * G, 0.0f});
        float lastAliveY = level.Pos().y;
        for (int frame = 0; frame < 1200 && level.player->GetHealth() > 0; ++frame) {
            lastAliveY = level.Pos().y;
            level.t.RunFrames(1);
        }
        ASSERT_EQ(level.player->GetHealth(), 0) << "the fall never ended";
        EXPECT_GE(lastAliveY, limitY) << "alive all the way down to the limit";
        EXPECT_LT(level.Pos().y, limitY);
        EXPECT_GT(level.Pos().y, limitY - ONE_FRAME_OF_FALL) << "lost as soon as past it";

        // The death road: game over, restart, and the player reborn at the birth place.
        ASSERT_TRUE(level.SettleIdle(600));
        EXPECT_EQ(level.player->GetHealth(), 1);
        EXPECT_NEAR(level.Pos().x, birth.x, 1.0f);
        EXPECT_NEAR(level.Pos().y, birth.y, 1.0f);
        twofold::ActorManager::OnDestroyed();
    }
}

TEST(FallLimit, ADropFromTheTopOfTheViewOntoAShippedLevelsFloorLandsAlive) {
    const std::optional<std::string> source = engine::Files::ReadText(TWOFOLD_LEVELS_DIR "/14.lvl");
    ASSERT_TRUE(source);
    twofold::MapFileError error;
    const auto map = twofold::LevelSource::Parse(*source, "14.lvl", &error);
    ASSERT_TRUE(map) << error.Message();
    Level level;
    level.Open(*map);
    ASSERT_NE(level.player, nullptr);
    ASSERT_TRUE(level.SettleIdle());
    const float floorY = level.Pos().y;

    // Row 12 of column 4, the top of the view, over the floor of row 0.
    level.Place({-906.0f + 4.0f * G, RowCentre(12)});
    ASSERT_TRUE(level.SettleIdle());
    EXPECT_TRUE(level.IsPlaying());
    EXPECT_EQ(level.player->GetHealth(), 1);
    EXPECT_NEAR(level.Pos().y, floorY, 1.0f) << "on the floor it started on";
    twofold::ActorManager::OnDestroyed();
}

}  // namespace
