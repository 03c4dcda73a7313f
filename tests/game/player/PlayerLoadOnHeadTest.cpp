// A box dropped on the player's head in the game scene: it holds the player down and sits on
// the middle of its row while it rests there; once it is gone the player jumps again.
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/Input.h"
#include "game/content/GameData.h"
#include "game/content/MapData.h"
#include "game/core/ActorManager.h"
#include "game/core/MathUtil.h"
#include "game/flow/GameController.h"
#include "game/player/Player.h"
#include "game/player/PlayerStateIdle.h"
#include "game/player/PlayerStateJump.h"
#include "game/player/PlayerStateRun.h"
#include "game/ui/UIUtils.h"
#include "tests/support/LevelScene.h"
#include "tests/support/TestEngine.h"

using twofold::AbilityType;
using twofold::Actor;
using twofold::GameData;
using twofold::MathUtil;
using twofold::UIUtils;
using twofold::test::Cell;

namespace {

constexpr int MAP_ID = 99;  // an editor template id: no rules of its own
constexpr int PLAYER_COL = 3;
constexpr int BOX_PARK_COL = 12;  // on the floor, well away from the player

float RowMiddle(int row) {
    return MathUtil::GetScreenPosByGirdPos(0, row).y;
}

// The player idle on a floor at column 3 of row 1 and one box standing on the floor further
// right.
struct HeadLevel {
    HeadLevel() {
        engine::Input::InjectReleaseAll();
        t.WriteSound("box_down", 0.05);
        twofold::MapData map;
        map.mapID = MAP_ID;
        map.memoryCount = 1;
        std::vector<twofold::SpriteData> records;
        for (int col = 0; col < 18; ++col)
            records.push_back(Cell("m", col, 0, -56));
        records.push_back(Cell("box_a", BOX_PARK_COL, 1, -57));
        map.spriteDatas = std::move(records);
        twofold::test::OpenGameScene(t, map, 3);
        t.DisableDrawing();
        twofold::GameController* controller = twofold::GameController::GetInstance();
        player = controller ? controller->GetPlayer() : nullptr;
        const auto& boxes =
            twofold::ActorManager::GetInstance()->GetAbilityActors(AbilityType::PUSHABLE);
        box = boxes.empty() ? nullptr : boxes.front().Get();
        t.RunFramesUntilAtMost([&] { return player && IsIdle(); }, 200);
    }
    ~HeadLevel() { engine::Input::InjectReleaseAll(); }

    bool IsIdle() const {
        return player->IsInState(twofold::PlayerStateIdle::GetInstance()) && player->IsGrounded();
    }
    float PlayerY() const { return UIUtils::GetPosition(player->GetRectTransform()).y; }
    engine::Vector2 BoxPos() const { return UIUtils::GetPosition(box->GetRectTransform()); }
    // The box let go two rows above the player's head, left to fall onto it.
    void DropBoxOnHead() {
        UIUtils::SetPosition(box->GetRectTransform(),
                             MathUtil::GetScreenPosByGirdPos(PLAYER_COL, 4).XY());
        t.RunFrames(60);
    }
    // The highest the player gets within `frames` frames after pressing the jump key.
    float PeakAfterJumpKey(int frames) {
        t.TapKey(GameData::KeyCode_Jump);
        float peak = PlayerY();
        for (int i = 0; i < frames; ++i) {
            t.RunFrames(1);
            peak = std::max(peak, PlayerY());
        }
        return peak;
    }

    twofold::test::TestEngine t;
    twofold::Player* player = nullptr;
    Actor* box = nullptr;
};

TEST(PlayerLoadOnHead, ABoxOnTheHeadRefusesTheJumpAndSitsOnItsRowUntilItIsGone) {
    HeadLevel level;
    ASSERT_TRUE(level.player && level.box && level.IsIdle());
    const float standY = level.PlayerY();
    level.DropBoxOnHead();
    ASSERT_TRUE(level.IsIdle());
    ASSERT_EQ(MathUtil::GetGirdY(level.player) + 1, MathUtil::GetGirdY(level.box))
        << "the box rests one row above the player";
    EXPECT_EQ(twofold::ActorManager::GetInstance()->IsBePress(), level.box);
    EXPECT_FLOAT_EQ(level.BoxPos().y, RowMiddle(2)) << "on the middle of its row";
    EXPECT_FLOAT_EQ(level.BoxPos().x, MathUtil::GetScreenPosByGirdPos(PLAYER_COL, 2).x);

    EXPECT_NEAR(level.PeakAfterJumpKey(30), standY, 0.01f) << "held down by the box";
    EXPECT_TRUE(level.IsIdle());
    level.player->OnTouchJump();
    EXPECT_FALSE(level.player->IsInState(twofold::PlayerStateJump::GetInstance()));
    EXPECT_FLOAT_EQ(level.BoxPos().y, RowMiddle(2));

    // Back to its place on the floor: the head is free again.
    UIUtils::SetPosition(level.box->GetRectTransform(),
                         MathUtil::GetScreenPosByGirdPos(BOX_PARK_COL, 1).XY());
    level.t.RunFrames(30);
    EXPECT_EQ(twofold::ActorManager::GetInstance()->IsBePress(), nullptr);
    EXPECT_NEAR(level.PeakAfterJumpKey(40) - standY, MathUtil::GetPixelJumpMax(), 1.0f);
}

TEST(PlayerLoadOnHead, RunningOutFromUnderTheBoxKeepsItOnItsRow) {
    HeadLevel level;
    ASSERT_TRUE(level.player && level.box && level.IsIdle());
    level.DropBoxOnHead();
    ASSERT_EQ(twofold::ActorManager::GetInstance()->IsBePress(), level.box);
    engine::Input::InjectKey(GameData::KeyCode_Right, true);
    level.t.RunFrames(1);
    ASSERT_TRUE(level.player->IsInState(twofold::PlayerStateRun::GetInstance()));
    bool isBoxOnRow = true;
    for (int i = 0; i < 40 && level.BoxPos().y > RowMiddle(1) + 1.0f; ++i) {
        level.t.RunFrames(1);
        if (twofold::ActorManager::GetInstance()->IsBePress())
            isBoxOnRow = isBoxOnRow && level.BoxPos().y == RowMiddle(2);
    }
    engine::Input::InjectKey(GameData::KeyCode_Right, false);
    EXPECT_TRUE(isBoxOnRow) << "snapped every frame it pressed the running player";
    level.t.RunFrames(60);
    EXPECT_NEAR(level.BoxPos().y, RowMiddle(1), 1.0f) << "it drops to the floor behind";
}

}  // namespace
