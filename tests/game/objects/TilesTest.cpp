/*
 * Builds tiles from map records on a headless level page and checks their colliders, their looks,
 * their reaction to the change of worlds and the damage thorns do. Most tests pass records to
 * Show, which wraps them in a map, lets the level view build them and returns the actors in record
 * order, so row i of a test table belongs to actor i. The thorn test instead writes its map as an
 * asset and runs a GameController until it is playing, because damage depends on the state of both
 * game and player. World changes go through singletons in two steps: the inside flag is set first,
 * then the actor manager passes the change on.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Image.h"
#include "game/content/GameDataController.h"
#include "game/content/MapData.h"
#include "game/content/MapUtils.h"
#include "game/content/SpriteData.h"
#include "game/core/Actor.h"
#include "game/core/ActorManager.h"
#include "game/flow/GameController.h"
#include "game/flow/GameControllerStatePlaying.h"
#include "game/flow/SceneHelper.h"
#include "game/level_ui/UIPageScene.h"
#include "game/look/MaterialHelper.h"
#include "game/objects/Health.h"
#include "game/objects/Hurt.h"
#include "game/objects/Stone.h"
#include "game/player/Player.h"
#include "game/player/PlayerStateHurt.h"
#include "game/player/PlayerStateIdle.h"
#include "tests/support/LevelScene.h"
#include "tests/support/TestEngine.h"

using engine::GameObject;
using engine::Vector2;
using twofold::AbilityType;
using twofold::Actor;
using twofold::MapData;
using twofold::SpriteData;
using twofold::test::Cell;
using twofold::test::Placed;
using twofold::test::TestEngine;

namespace {

// Takes the records by value and moves them into the map, so a caller that passes a named vector
// keeps its own copy. The id matters beyond naming the map: the stone test shows that it selects
// the scene and with it the look.
MapData Map(int id, std::vector<SpriteData> records) {
    MapData m;
    m.mapID = id;
    m.memoryCount = 1;
    m.spriteDatas = std::move(records);
    return m;
}

// The game scene's UI tree with its level page, on a headless engine.
class TilesTest : public ::testing::Test {
  protected:
    // gtest calls this before each test body and after the engine member is constructed, so `page`
    // is set whenever a test uses it. The fixture only borrows the page and never deletes it.
    void SetUp() override { page = twofold::test::OpenLevelPage(t); }

    // The level page's actors built from `records` on map `id`, in record order.
    std::vector<Actor*> Show(int id, std::vector<SpriteData> records) {
        page->GetLevelView().ShowMap(Map(id, std::move(records)));
        std::vector<Actor*> out;
        // Empty entries are skipped, which would shift the later actors to lower indices. Tests
        // that index the result therefore assert its size first.
        for (const auto& image : page->GetImagesList()) {
            if (image) out.push_back(image->GetGameObject()->GetComponent<Actor>());
        }
        return out;
    }
    // Returns null for a tile without a box collider, such as the back wall, so callers check it
    // where that can happen.
    static engine::BoxCollider2D* BoxOf(Actor* a) {
        return a->GetGameObject()->GetComponent<engine::BoxCollider2D>();
    }

    TestEngine t;
    twofold::UIPageScene* page = nullptr;
};

TEST_F(TilesTest, PlacedTilesGetTheirCollidersInLocalUnits) {
    // One cell is 108 canvas px, hence 27 local units; w1 at 945 by 108 covers 35 by 4 cells. The
    // platform's box is 12 high and shifted by 7.5, so it spans 1.5 to 13.5 and ends flush with
    // the tile's edge at 27 / 2 = 13.5. The thorn mirrors this on the opposite side, from -13.5 to
    // -1.5, and is a trigger, so it reports touches without blocking.
    const struct {
        const char* sprite;
        AbilityType kind;
        bool hasBox;
        Vector2 size, offset;  // local units (canvas px / 4)
        bool trigger;
        bool grey;
    } cases[] = {
        {"land_m_l", AbilityType::GROUND, true, {27, 27}, {0, 0}, false, true},
        {"land_m_m", AbilityType::GROUND, true, {27, 27}, {0, 0}, false, true},
        {"land_m_r", AbilityType::GROUND, true, {27, 27}, {0, 0}, false, true},
        {"stone_a", AbilityType::STONE, true, {27, 27}, {0, 0}, false, true},
        {"cube_b_1", AbilityType::STONE, true, {27, 27}, {0, 0}, false, true},
        {"w1", AbilityType::BIGGROUND, true, {945, 108}, {0, 0}, false, true},
        {"back_wall_1_1", AbilityType::VIRTUALWALL, false, {}, {}, false, true},
        {"platform_c", AbilityType::THROUGH, true, {27, 12}, {0, 7.5f}, false, false},
        {"thorn", AbilityType::HURT, true, {27, 12}, {0, -7.5f}, true, false},
    };
    std::vector<SpriteData> records;
    // Each record gets its own column, taken from its index, which keeps the table and the built
    // actors in step.
    for (size_t i = 0; i < std::size(cases); ++i)
        records.push_back(Cell(cases[i].sprite, static_cast<int>(i), 4, -56));
    const std::vector<Actor*> actors = Show(2, records);
    ASSERT_EQ(actors.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.sprite);
        Actor* a = actors[i];
        EXPECT_TRUE(a->IsExistAbility(c.kind));
        EXPECT_EQ(a->IsExistAbility(AbilityType::GREYINSIDE), c.grey);
        EXPECT_EQ(a->GetGameObject()->GetLayer(), 0) << "casts see every tile";
        engine::BoxCollider2D* box = BoxOf(a);
        // The assertion covers both directions, a missing box and an unexpected one. Past it, a
        // null box can only belong to a row that expects none.
        ASSERT_EQ(box != nullptr, c.hasBox);
        if (!box) continue;
        EXPECT_EQ(box->GetSize(), c.size);
        EXPECT_EQ(box->GetOffset(), c.offset);
        EXPECT_EQ(box->IsTrigger(), c.trigger);
        EXPECT_TRUE(box->IsEnabled());
    }
    // Index 5 is the platform_c row of the table above; inserting or reordering rows means
    // changing it.
    EXPECT_FALSE(actors[5]->GetImage()->IsRaycastTarget()) << "the slab catches no touches";
}

// The map id selects the scene, and the scene sets how many letters a stone may draw from. Where a
// variant applies, the '?' in variantOf stands for the drawn letter: for "w4_box_?_d" only the
// first mark changes and the "_d" stays. A name without a mark, or a scene without variants,
// leaves the final name unset.
TEST_F(TilesTest, StoneLooksFollowTheScene) {
    const struct {
        const char* name;
        int mapID;
        std::string sprite;
        char lastLetter;  // 0: the placed look is kept
        std::string variantOf;
    } cases[] = {
        {"scene 0", 2, "stone_a", 'f', "stone_?"},
        {"scene 0, two marks", 2, "w4_box_a_d", 'f', "w4_box_?_d"},
        {"scene 1", 7, "clay_a", 'c', "clay_?"},
        {"scene 2", 13, "stone_a", 'c', "stone_?"},
        {"scene 3", 20, "stone_a", 0, ""},
        {"scene 4", 211, "stone_a", 0, ""},
        {"scene 5", 201, "stone_a", 0, ""},
        {"no mark", 2, "w3_box", 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<SpriteData> records;
        // Sixteen equal stones make the randomness check below dependable: with three equally
        // likely letters, all sixteen agree about once in 3^15, or 14 million, runs.
        for (int i = 0; i < 16; ++i)
            records.push_back(Cell(c.sprite, i, 4, -56));
        std::set<char> letters;
        for (Actor* a : Show(c.mapID, records)) {
            const auto* stone = a->GetAbility<twofold::Stone>(AbilityType::STONE);
            ASSERT_NE(stone, nullptr);
            EXPECT_EQ(a->GetGameObject()->GetName(), c.sprite) << "the name stays as placed";
            if (!c.lastLetter) {
                EXPECT_FALSE(stone->GetFinalName().has_value());
                continue;
            }
            ASSERT_TRUE(stone->GetFinalName().has_value());
            const std::string& name = *stone->GetFinalName();
            // Equal length is asserted first because the code below indexes the name at the
            // position of the '?'. For "w4_box_?_d" that is 7, with "w4_box_" before it and "_d"
            // after it.
            ASSERT_EQ(name.size(), c.variantOf.size());
            const size_t at = c.variantOf.find('?');
            EXPECT_EQ(name.substr(0, at), c.variantOf.substr(0, at));
            EXPECT_EQ(name.substr(at + 1), c.variantOf.substr(at + 1));
            EXPECT_GE(name[at], 'a');
            EXPECT_LE(name[at], c.lastLetter);
            letters.insert(name[at]);
        }
        if (c.lastLetter) {
            EXPECT_GT(letters.size(), 1u) << "a random look, not a fixed one";
        }
    }
}

TEST_F(TilesTest, WallsShowOnlyOutsideAndTilesGreyInside) {
    // Placed takes canvas px, so 108 puts the ground tile one cell beside the wall.
    const std::vector<Actor*> actors =
        Show(2, {Placed("back_wall_1_1", 0, 0, -60), Placed("land_m_m", 108, 0, -56)});
    ASSERT_EQ(actors.size(), 2u);
    Actor* wall = actors[0];
    Actor* ground = actors[1];
    const auto grey = twofold::MaterialHelper::GetInstance()->GetGreyMaterial();
    EXPECT_TRUE(wall->GetGameObject()->ActiveSelf());

    // The flag is set before the actors are told, so a handler that reads it while reacting sees
    // the new world. The way back below keeps the same order.
    twofold::GameDataController::GetInstance()->SetIsInside(true);
    twofold::ActorManager::GetInstance()->OnGameChangeToInsideWorld();
    EXPECT_FALSE(wall->GetGameObject()->ActiveSelf());
    EXPECT_EQ(ground->GetImageMaterial(), grey);
    EXPECT_TRUE(BoxOf(ground)->IsEnabled()) << "ground is solid in both worlds";

    twofold::GameDataController::GetInstance()->SetIsInside(false);
    twofold::ActorManager::GetInstance()->OnGameChangeToOutsideWorld();
    EXPECT_TRUE(wall->GetGameObject()->ActiveSelf());
    // Outside, the material is null again rather than some other one, so the grey leaves nothing
    // behind.
    EXPECT_EQ(ground->GetImageMaterial(), nullptr);
}

TEST_F(TilesTest, ThornsTakeThePlayersPointOnlyOnAFirstTouchDuringPlay) {
    constexpr int MAP = 2;
    // The map file and the next map id have to be in place before the controller is created, since
    // it loads the level from them on its way to the playing state.
    t.WriteAsset("Map/2.json", twofold::MapUtils::ToFileText(Map(MAP, {Cell("thorn", 0, 4, -60)})));
    twofold::SceneHelper::SetNextMapID(MAP);
    auto* controller =
        GameObject::Create("GameController")->AddComponent<twofold::GameController>();
    t.RunFrames(2);
    ASSERT_TRUE(controller->IsInState(twofold::GameControllerStatePlaying::GetInstance()));
    twofold::Player* player = controller->GetPlayer();
    ASSERT_NE(player, nullptr);
    auto* health = player->EnsureAbility<twofold::Health>(AbilityType::HEALTH);
    auto* playerBody = player->GetGameObject()->EnsureComponent<engine::BoxCollider2D>();
    Actor* thornActor = nullptr;
    // The thorn is found by name because a tile's game object keeps the name of its placed sprite.
    for (const auto& image : page->GetImagesList()) {
        if (image && image->GetGameObject()->GetName() == "thorn")
            thornActor = image->GetGameObject()->GetComponent<Actor>();
    }
    ASSERT_NE(thornActor, nullptr);
    auto* boxBody = GameObject::Create("box")->AddComponent<engine::BoxCollider2D>();
    auto* thorn = thornActor->GetAbility<twofold::Hurt>(AbilityType::HURT);
    auto isHurt = [&] { return player->IsInState(twofold::PlayerStateHurt::GetInstance()); };

    // The overlap handler is called directly from here on, so each guard is tested alone: first
    // the pause, then a body that is not the player's, then a player already hurt, then one
    // without health.
    controller->TryGamePause();
    thorn->OnOverlapEnter(playerBody);
    EXPECT_EQ(health->GetHealth(), 1) << "paused";
    controller->TryPlaying();
    player->TryIdle();
    thorn->OnOverlapEnter(boxBody);
    EXPECT_EQ(health->GetHealth(), 1) << "another body";

    // The one touch that passes all guards: the health drops from 1 to 0 and the player enters the
    // hurt state.
    thorn->OnOverlapEnter(playerBody);
    EXPECT_EQ(health->GetHealth(), 0);
    EXPECT_TRUE(isHurt());

    // Refilling the health leaves the player in the hurt state, so only that state can explain why
    // the next touch costs nothing.
    health->SetFullHealth();
    thorn->OnOverlapEnter(playerBody);
    EXPECT_EQ(health->GetHealth(), 1) << "already hurt";

    player->TryIdle();
    // Takes the single point away without the thorn. The TryIdle after it drops any state the loss
    // may have caused, so a hurt state after the touch could only come from the thorn.
    health->DoDelta(-1);
    player->TryIdle();
    thorn->OnOverlapEnter(playerBody);
    EXPECT_FALSE(isHurt()) << "no health left";
}

}  // namespace
