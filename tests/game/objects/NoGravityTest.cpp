// No-gravity zones in the game scene: the border piece and layer of each tile, and the player
// walking off a ledge into a zone, floating there and moving across it.
#include "game/objects/NoGravity.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/content/GameData.h"
#include "game/content/MapData.h"
#include "game/core/ActorManager.h"
#include "game/core/MathUtil.h"
#include "game/flow/GameController.h"
#include "game/look/AudioController.h"
#include "game/look/FrameAnimation.h"
#include "game/objects/Collision.h"
#include "game/objects/Gravity.h"
#include "game/player/Player.h"
#include "game/player/PlayerStateFall.h"
#include "game/player/PlayerStateIdle.h"
#include "game/player/PlayerStateRun.h"
#include "game/ui/UIUtils.h"
#include "tests/support/LevelScene.h"
#include "tests/support/TestEngine.h"

using twofold::AbilityType;
using twofold::Actor;
using twofold::MathUtil;
using twofold::NoGravity;
using twofold::test::GridCell;

namespace {

constexpr int MAP_ID = 99;
constexpr int LAYER_DEFAULT = 0;
// A tile goes to layer 11 only when its column holds no other zone tile above it, even across a
// gap. With tiles in rows 5 and 3 of column 10, row 5 gets layer 11 and row 3 stays on layer 0,
// although row 4 is empty.
constexpr int LAYER_UP_NOGRAVITY = 11;

// Name prefixes of the border pieces, the first digit counting rows from the top and the second
// columns from the left, so nog_13_ is the top right corner. The constructor writes two frames for
// each, enough for an animation to play.
const char* const PIECES[] = {"nog_11_", "nog_12_", "nog_13_", "nog_21_", "nog_22_",
                              "nog_23_", "nog_31_", "nog_32_", "nog_33_"};

// The game scene of map 99: ground blocks and zone tiles at the given cells, started.
struct ZoneLevel {
    // The frames, sounds and map data must be ready before OpenGameScene, which builds the tiles
    // from them. Keys are released first because injected input is not tied to one level: a key
    // still held would move the new player at once.
    ZoneLevel(const std::vector<GridCell>& ground, const std::vector<GridCell>& zone) {
        engine::Input::InjectReleaseAll();
        for (const char* piece : PIECES)
            twofold::test::WriteFrames(t, piece, 2);
        for (const char* sound : {"enter_nongravity", "leave_nongravity", "loop_nonravity"})
            t.WriteSound(sound, 0.5);
        twofold::MapData map;
        map.mapID = MAP_ID;
        map.memoryCount = 1;
        std::vector<twofold::SpriteData> records;
        for (const GridCell& c : ground)
            records.push_back(twofold::test::Cell("m", c.col, c.row, -56));
        for (const GridCell& c : zone)
            records.push_back(twofold::test::Cell("nog_01", c.col, c.row, -59));
        map.spriteDatas = std::move(records);
        twofold::test::OpenGameScene(t, map, 3);
        twofold::GameController* controller = twofold::GameController::GetInstance();
        // The pointer is borrowed from the controller and is null without one. Pos and IsIn
        // dereference it unchecked.
        player = controller ? controller->GetPlayer() : nullptr;
    }
    ~ZoneLevel() { engine::Input::InjectReleaseAll(); }

    // The live zone tile at the cell; null when none.
    Actor* TileAt(int col, int row) const {
        for (const engine::Ref<Actor>& entry :
             twofold::ActorManager::GetInstance()->GetAbilityActors(AbilityType::NOGRAVITY)) {
            // The cell is worked out from where the image stands now, not from the map record, so
            // a tile placed wrongly is not found at its expected cell.
            const engine::Vector3 cell = MathUtil::GetGirdByImage(entry->GetImage());
            if (static_cast<int>(cell.x) == col && static_cast<int>(cell.y) == row)
                return entry.Get();
        }
        return nullptr;
    }
    engine::Vector2 Pos() const {
        return twofold::UIUtils::GetPosition(player->GetRectTransform());
    }
    bool IsIn(const twofold::State<twofold::Player>* state) const {
        return player->IsInState(state);
    }

    // Built before the constructor's body uses it, and destroyed after the destructor's body has
    // released the keys.
    twofold::test::TestEngine t;
    twofold::Player* player = nullptr;
};

TEST(NoGravity, EachTileShowsItsBorderPieceAndOnlyTopmostTilesGoToLayer11) {
    struct Tile {
        GridCell cell;
        const char* piece;
        bool isTopmost;
    };
    // The corner and edge pieces need a zone at least two tiles wide and two high; thinner shapes
    // show nog_22_ throughout. In the 2 x 2 case the right column takes nog_13_ and nog_33_, so
    // the last column counts as the right border even without a middle one.
    const struct {
        const char* name;
        std::vector<Tile> tiles;
    } cases[] = {
        {"3 x 3",
         {{{10, 5}, "nog_11_", true},
          {{11, 5}, "nog_12_", true},
          {{12, 5}, "nog_13_", true},
          {{10, 4}, "nog_21_", false},
          {{11, 4}, "nog_22_", false},
          {{12, 4}, "nog_23_", false},
          {{10, 3}, "nog_31_", false},
          {{11, 3}, "nog_32_", false},
          {{12, 3}, "nog_33_", false}}},
        {"2 x 2",
         {{{10, 4}, "nog_11_", true},
          {{11, 4}, "nog_13_", true},
          {{10, 3}, "nog_31_", false},
          {{11, 3}, "nog_33_", false}}},
        {"lone tile", {{{10, 4}, "nog_22_", true}}},
        {"1 x 3 row",
         {{{10, 4}, "nog_22_", true}, {{11, 4}, "nog_22_", true}, {{12, 4}, "nog_22_", true}}},
        {"3 x 1 column",
         {{{10, 5}, "nog_22_", true}, {{10, 4}, "nog_22_", false}, {{10, 3}, "nog_22_", false}}},
        {"column with a gap", {{{10, 5}, "nog_22_", true}, {{10, 3}, "nog_22_", false}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<GridCell> zone;
        for (const Tile& tile : c.tiles)
            zone.push_back(tile.cell);
        // Each case gets its own scene, which ends with the loop pass, so tiles of one shape never
        // count as neighbours or upper tiles of the next.
        ZoneLevel level(twofold::test::FloorAnd(), zone);
        for (const Tile& tile : c.tiles) {
            SCOPED_TRACE(std::to_string(tile.cell.col) + "," + std::to_string(tile.cell.row));
            Actor* actor = level.TileAt(tile.cell.col, tile.cell.row);
            ASSERT_NE(actor, nullptr);
            const auto* animation =
                actor->GetAbility<twofold::FrameAnimation>(AbilityType::FRAMEANIMATION);
            ASSERT_NE(animation, nullptr);
            // rfind with start 0 can match only at the beginning and returns 0 there, so this is a
            // prefix test: whichever frame of the piece is showing passes.
            EXPECT_EQ(animation->GetCurSpriteName().rfind(tile.piece, 0), 0u)
                << animation->GetCurSpriteName();
            EXPECT_TRUE(animation->IsPlaying());
            EXPECT_EQ(actor->GetGameObject()->GetLayer(),
                      tile.isTopmost ? LAYER_UP_NOGRAVITY : LAYER_DEFAULT);
        }
    }
}

TEST(NoGravity, TheTriggerCanBeSwitchedAndOnlyItsOwnCellIsInTheZone) {
    ZoneLevel level(twofold::test::FloorAnd(), {{10, 3}});
    Actor* tile = level.TileAt(10, 3);
    ASSERT_NE(tile, nullptr);
    auto* zone = tile->GetAbility<NoGravity>(AbilityType::NOGRAVITY);
    auto* collider = tile->GetGameObject()->GetComponent<engine::BoxCollider2D>();
    ASSERT_NE(collider, nullptr);
    EXPECT_TRUE(collider->IsTrigger()) << "bodies pass through at the start";
    EXPECT_FLOAT_EQ(
        tile->GetAbility<twofold::Collision>(AbilityType::COLLISION)->GetColliderSizeY(), 108.0f);
    zone->SetTrigger(false);
    EXPECT_FALSE(collider->IsTrigger());
    zone->SetTrigger(true);
    EXPECT_TRUE(collider->IsTrigger());

    // The player is set on the cell's centre and no frame is run, so the answer depends on the
    // position alone, without any overlap event. One column to the right, in the same row, is
    // already outside, and a null player counts as outside.
    twofold::UIUtils::SetPosition(level.player->GetRectTransform(),
                                  MathUtil::GetScreenPosByGirdPos(10, 3).XY());
    EXPECT_TRUE(zone->IsInNoGravity(level.player));
    twofold::UIUtils::SetPosition(level.player->GetRectTransform(),
                                  MathUtil::GetScreenPosByGirdPos(11, 3).XY());
    EXPECT_FALSE(zone->IsInNoGravity(level.player));
    EXPECT_FALSE(zone->IsInNoGravity(nullptr));
}

// A ledge in row 3 (the player stands in row 4) beside a 3 x 3 zone in rows 0..2 of columns
// 6..8: walking off it the player falls into the zone, stops at its target row and floats.
TEST(NoGravity, WalkingOffALedgeThePlayerStopsAtTheTargetRowAndFloats) {
    std::vector<GridCell> ledge;
    for (int col = 0; col <= 5; ++col)
        ledge.push_back({col, 3});
    std::vector<GridCell> zone;
    for (int col = 6; col <= 8; ++col)
        for (int row = 0; row <= 2; ++row)
            zone.push_back({col, row});
    ZoneLevel level(ledge, zone);
    ASSERT_NE(level.player, nullptr);
    // The player must have landed before the key goes down. Otherwise the wait for Fall below
    // could be met by the drop from the birth place instead of the step off the ledge.
    ASSERT_TRUE(level.t.RunFramesUntilAtMost(
        [&] {
            return level.IsIn(twofold::PlayerStateIdle::GetInstance()) &&
                   level.player->IsGrounded();
        },
        200));

    engine::Input::InjectKey(twofold::GameData::KeyCode_Right, true);
    ASSERT_TRUE(level.t.RunFramesUntilAtMost(
        [&] { return level.IsIn(twofold::PlayerStateFall::GetInstance()); }, 200));
    // Released as soon as the fall starts: with Right still held the player would run inside the
    // zone, as the last part of the test shows, and the wait for Idle would not end there.
    engine::Input::InjectReleaseAll();
    ASSERT_TRUE(level.t.RunFramesUntilAtMost(
        [&] { return level.IsIn(twofold::PlayerStateIdle::GetInstance()); }, 200));

    // Zone row 2 (no tile above) + 2 - (player row 4 - 2): row 2, 8 px above its centre. The
    // tiles under that row carry the player at most 6 px below it (its standing height).
    const float targetY = MathUtil::GetScreenPosByGirdPos(0, 2).y + 8.0f;
    EXPECT_FLOAT_EQ(level.player->GetNogravityTargetY(), targetY);
    EXPECT_EQ(level.player->gridPos.y, 2.0f);
    // The band is lopsided on purpose: the centre is 3 px under the target with 3.01 px either
    // way, which allows from 6.01 px below it to 0.01 px above it. Resting low is accepted,
    // stopping short of the row is not.
    EXPECT_NEAR(level.Pos().y, targetY - 3.0f, 3.01f);
    EXPECT_TRUE(twofold::ActorManager::GetInstance()->IsPlayerInNoGravity());
    // The resting height is kept as measured, since it may lie anywhere in that band. Thirty
    // frames later it must be the same, which rules out slow sinking as well as falling.
    const float floatY = level.Pos().y;
    level.t.RunFrames(30);
    EXPECT_FLOAT_EQ(level.Pos().y, floatY) << "it floats instead of falling";
    EXPECT_TRUE(level.IsIn(twofold::PlayerStateIdle::GetInstance()));
    EXPECT_FALSE(level.player->GetGravity()->IsUseGravity());
    EXPECT_NE(level.player->GetFrameAnimation()->GetCurSpriteName().find("player_innog_"),
              std::string::npos);
    EXPECT_TRUE(
        twofold::AudioController::GetInstance()->IsPlaying(twofold::SoundType::loop_nonravity));
    EXPECT_FALSE(level.player->IsCanJump()) << "no jumping in a zone";
    // The jump handler is called directly, so the zone's refusal is tested apart from any button
    // or key. An accepted jump would have changed the height within the five frames.
    level.player->OnTouchJump();
    level.t.RunFrames(5);
    EXPECT_FLOAT_EQ(level.Pos().y, floatY);

    // Moving floats across the zone at its row.
    const float startX = level.Pos().x;
    // Ten frames must carry the player more than 40 px, over 4 px a frame on average. The height
    // is now held to 2.01 px around the target, tighter than at rest, because moving pulls the
    // player onto the row.
    engine::Input::InjectKey(twofold::GameData::KeyCode_Right, true);
    level.t.RunFrames(10);
    EXPECT_TRUE(level.IsIn(twofold::PlayerStateRun::GetInstance()));
    EXPECT_GT(level.Pos().x, startX + 40.0f);
    EXPECT_NEAR(level.Pos().y, targetY, 2.01f) << "snapped to its row while moving";
    engine::Input::InjectReleaseAll();
}

}  // namespace
