/*
 * Pins down what MapDataUtils answers for a map ID: its kind, chapter and level numbers, scene,
 * collectible count, memory cells, birth position and tutorial gates. Many answers depend on the
 * ID alone and are checked by tables that sit on the edges of the ID ranges. The others also read
 * shared state, such as the registered actors, the NetworkController flag, the level page and
 * static fields of GameData, Portal and the UI pages. Those tests set one condition at a time and
 * often put it back before the next check, so the order of their statements matters.
 */
#include "game/content/MapDataUtils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/content/GameData.h"
#include "game/content/GameSetting.h"
#include "game/core/Actor.h"
#include "game/core/ActorManager.h"
#include "game/editor/UIPageEditorPhone.h"
#include "game/level_ui/UIPageScene.h"
#include "game/objects/Portal.h"
#include "game/online/NetworkController.h"
#include "game/ui/UIRoot.h"
#include "game/ui/UIUtils.h"
#include "tests/support/LevelScene.h"
#include "tests/support/ProcessState.h"
#include "tests/support/TestEngine.h"

using engine::GameObject;
using engine::Vector2;
using twofold::AbilityType;
using twofold::Actor;
using twofold::ActorManager;
using twofold::GameData;
using twofold::GameSetting;
using twofold::MapDataUtils;
using twofold::NetworkController;
using twofold::Portal;
using twofold::UIPageEditorPhone;
using twofold::UIPageScene;
using twofold::test::ShowMapId;
using twofold::test::TestEngine;

namespace {

// std::span has no operator==, so the cells are copied into a vector that EXPECT_EQ can compare
// and print.
std::vector<Vector2> Cells(std::span<const Vector2> cells) {
    return {cells.begin(), cells.end()};
}

// A headless engine, with stand-in level pages and registered actors made on demand.
class MapDataUtilsTest : public ::testing::Test {
  protected:
    // A stand-in game scene: a UI root whose level page shows `mapID`.
    UIPageScene* OpenLevelPage(int mapID) {
        GameObject* root = GameObject::CreateUI("UIRoot");
        UIPageScene* page = GameObject::CreateUI("UIPageScene", root)->AddComponent<UIPageScene>();
        ShowMapId(page, mapID);
        root->AddComponent<twofold::UIRoot>();
        return page;
    }
    // A registered actor at anchored position `pos` carrying `type`.
    Actor* MakeActor(AbilityType type, Vector2 pos = {}) {
        GameObject* o = GameObject::CreateUI("actor");
        // The Image is part of what makes the actor live: MakeNullActor takes just this component
        // away again.
        o->AddComponent<engine::Image>();
        Actor* actor = o->AddComponent<Actor>();
        actor->AddAbility(type);
        twofold::UIUtils::SetPosition(actor->GetRectTransform(), pos);
        return actor;
    }
    // Still listed under its abilities, but IsNullActor.
    Actor* MakeNullActor(AbilityType type, Vector2 pos = {}) {
        Actor* actor = MakeActor(type, pos);
        // The Image goes after MakeActor has added the ability, so the actor is already listed
        // when it becomes null. Code that walks the list has to skip it.
        actor->GetGameObject()->RemoveComponent<engine::Image>();
        return actor;
    }
    void SetPlayNetworkMap(bool value) {
        // The flag belongs to the controller instance and not to the process, so it is lost when
        // that object is destroyed.
        NetworkController::GetInstance()->isPlayNetworkMap = value;
    }

    // googletest builds a new fixture object for each test, so each test runs with its own engine.
    TestEngine engine;
};

TEST_F(MapDataUtilsTest, ClassifiesEveryKindOfMapID) {
    using Test = bool (*)(int);
    // Position n - 1 holds the test for pack n, and the hub array below follows the same order.
    // The helper turns the position into the pack number, so the order must not change.
    const Test packTests[] = {MapDataUtils::IsDLC1, MapDataUtils::IsDLC2, MapDataUtils::IsDLC3,
                              MapDataUtils::IsDLC4, MapDataUtils::IsDLC5, MapDataUtils::IsDLC6,
                              MapDataUtils::IsDLC7, MapDataUtils::IsDLC8, MapDataUtils::IsDLC9};
    const Test hubTests[] = {
        MapDataUtils::IsToDLCMap1, MapDataUtils::IsToDLCMap2, MapDataUtils::IsToDLCMap3,
        MapDataUtils::IsToDLCMap4, MapDataUtils::IsToDLCMap5, MapDataUtils::IsToDLCMap6,
        MapDataUtils::IsToDLCMap7, MapDataUtils::IsToDLCMap8, MapDataUtils::IsToDLCMap9};
    // The one pack (hub) test that holds, 0 for none.
    auto which = [](const Test(&tests)[9], int id) {
        // Walks through all nine tests instead of stopping at the first hit, so that overlapping
        // ranges are noticed. For ID 240 just the fourth test holds and the result is 4.
        int found = 0;
        for (int n = 1; n <= 9; ++n) {
            if (!tests[n - 1](id)) continue;
            EXPECT_EQ(found, 0) << "id " << id << " is in two packs";
            found = n;
        }
        return found;
    };

    struct Case {
        int id;
        bool network, main, last, video, dlc;
        // Numbers from 1 to 9, with 0 for an ID that belongs to no pack or no hub.
        int pack, hub;
        bool eagle;
    };
    // The rows come in pairs around each edge: 200 and 201, 210 and 211, 290 and 291, 400 and 401,
    // 409 and 410. A pack spans ten IDs from 201 on, so 241 opens pack 5. IDs 291 to 400 still
    // count as DLC although no pack test holds for them, while the hubs 401 to 409 do not count as
    // DLC.
    const Case cases[] = {
        {-1, false, false, false, false, false, 0, 0, true},
        {0, true, false, false, false, false, 0, 0, true},
        {1, false, true, false, false, false, 0, 0, true},
        {6, false, true, false, true, false, 0, 0, true},
        {7, false, true, false, false, false, 0, 0, true},
        {12, false, true, false, true, false, 0, 0, true},
        {19, false, true, false, true, false, 0, 0, true},
        {25, false, true, false, true, false, 0, 0, true},
        {31, false, true, false, false, false, 0, 0, true},
        {32, false, true, true, true, false, 0, 0, true},
        {33, false, false, false, false, false, 0, 0, false},
        {34, false, false, false, false, false, 0, 0, true},
        {41, false, false, false, false, false, 0, 0, true},
        {43, false, false, false, false, false, 0, 0, true},
        {91, false, false, false, false, false, 0, 0, true},
        {100, false, false, false, false, false, 0, 0, true},
        {200, false, false, false, false, false, 0, 0, true},
        {201, false, false, false, false, true, 1, 0, true},
        {210, false, false, false, false, true, 1, 0, true},
        {211, false, false, false, false, true, 2, 0, true},
        {240, false, false, false, false, true, 4, 0, true},
        {241, false, false, false, false, true, 5, 0, true},
        {290, false, false, false, false, true, 9, 0, true},
        {291, false, false, false, false, true, 0, 0, true},
        {300, false, false, false, false, true, 0, 0, true},
        {400, false, false, false, false, true, 0, 0, true},
        {401, false, false, false, false, false, 0, 1, true},
        {404, false, false, false, false, false, 0, 4, true},
        {409, false, false, false, false, false, 0, 9, true},
        {410, false, false, false, false, false, 0, 0, true},
        {600, false, false, false, false, false, 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("id " + std::to_string(c.id));
        EXPECT_EQ(MapDataUtils::IsNetworkMap(c.id), c.network);
        EXPECT_EQ(MapDataUtils::IsMainLevel(c.id), c.main);
        EXPECT_EQ(MapDataUtils::IsLastLevel(c.id), c.last);
        EXPECT_EQ(MapDataUtils::IsVideoMap(c.id), c.video);
        EXPECT_EQ(MapDataUtils::IsDLC(c.id), c.dlc);
        EXPECT_EQ(which(packTests, c.id), c.pack);
        EXPECT_EQ(which(hubTests, c.id), c.hub);
        // The general hub test has to agree with the nine single ones, so its expected value is
        // derived from the hub column.
        EXPECT_EQ(MapDataUtils::IsToDLCMap(c.id), c.hub != 0);
        EXPECT_EQ(MapDataUtils::IsShowEagle(c.id), c.eagle);
    }
}

TEST_F(MapDataUtilsTest, ChapterAndLevelNumbersAndStageLabels) {
    struct Story {
        int id, big, small;
    };
    // Chapters start at maps 1, 7, 13, 20 and 26, and the small number counts from there: 19 is 19
    // - 13 + 1 = 7 in chapter 3. Nothing is clamped. Map 33 becomes level 8 of chapter 5, and IDs
    // below 1 give chapter 2 with the ID itself as the level.
    const Story story[] = {{-3, 2, -3}, {0, 2, 0},  {1, 1, 1},  {6, 1, 6},  {7, 2, 1},
                           {12, 2, 6},  {13, 3, 1}, {19, 3, 7}, {20, 4, 1}, {25, 4, 6},
                           {26, 5, 1},  {32, 5, 7}, {33, 5, 8}};
    for (const Story& c : story) {
        SCOPED_TRACE("id " + std::to_string(c.id));
        EXPECT_EQ(MapDataUtils::GetBigLevelFromMapID(c.id), c.big);
        EXPECT_EQ(MapDataUtils::GetSmallLevelFromMapID(c.id), c.small);
    }

    struct Pack {
        int id, big, small;
    };
    // Counting starts at 201 with ten levels to a pack: for 290, 89 / 10 + 1 = 9 and 89 % 10 + 1 =
    // 10. The formula has no upper end, so hub 405 gives 204 / 10 + 1 = 21 and 204 % 10 + 1 = 5.
    // ID 200 gives -1 for both.
    const Pack packs[] = {{200, -1, -1}, {201, 1, 1},  {209, 1, 9}, {210, 1, 10},
                          {211, 2, 1},   {290, 9, 10}, {405, 21, 5}};
    for (const Pack& c : packs) {
        SCOPED_TRACE("id " + std::to_string(c.id));
        EXPECT_EQ(MapDataUtils::GetBigLevelFromMapID_DLC(c.id), c.big);
        EXPECT_EQ(MapDataUtils::GetSmallLevelFromMapID_DLC(c.id), c.small);
    }

    struct Label {
        int id;
        const char* label;
    };
    // The label joins the two numbers with a dash, using the story pair for 1 to 33 and the pack
    // pair for 200 to 599. ID 200 is inside the pack range although both its numbers are -1, hence
    // "-1--1". The IDs tested outside these ranges give "0-0".
    const Label labels[] = {{1, "1-1"},    {12, "2-6"},   {19, "3-7"},    {32, "5-7"},
                            {33, "5-8"},   {201, "1-1"},  {210, "1-10"},  {290, "9-10"},
                            {405, "21-5"}, {599, "40-9"}, {200, "-1--1"}, {0, "0-0"},
                            {34, "0-0"},   {199, "0-0"},  {600, "0-0"},   {-5, "0-0"}};
    for (const Label& c : labels) {
        EXPECT_EQ(MapDataUtils::GetMainAndDLCStage(c.id), c.label) << "id " << c.id;
    }
}

TEST_F(MapDataUtilsTest, GalleryPiecesOfEachChapterFillItsPicture) {
    // Indexes here start at 0, one below the map ID. Each chapter ends where the next one starts,
    // and the closing 32 ends the fifth.
    const int chapterFirstIndex[] = {0, 6, 12, 19, 25, 32};
    for (int chapter = 0; chapter < 5; ++chapter) {
        std::vector<int> slots;
        for (int i = chapterFirstIndex[chapter]; i < chapterFirstIndex[chapter + 1]; ++i)
            slots.push_back(MapDataUtils::GetCGInBGPos(i));
        // This has to be read before the sort, which would bring slot 1 to the front wherever it
        // stood.
        EXPECT_EQ(slots.front(), 1) << "chapter " << chapter + 1 << " opens with its first piece";
        std::sort(slots.begin(), slots.end());
        std::vector<int> all(slots.size());
        std::iota(all.begin(), all.end(), 1);
        // Equality with 1, 2, ... n after sorting proves that no slot is used twice and none is
        // left open.
        EXPECT_EQ(slots, all) << "chapter " << chapter + 1;
    }
    EXPECT_EQ(MapDataUtils::GetCGInBGPos(1), 3);
    EXPECT_EQ(MapDataUtils::GetCGInBGPos(31), 3);
    // Slots start at 1, so 0 can stand for an index that has no piece.
    EXPECT_EQ(MapDataUtils::GetCGInBGPos(-1), 0);
    EXPECT_EQ(MapDataUtils::GetCGInBGPos(32), 0);
}

TEST_F(MapDataUtilsTest, WorldMapIndexesStandForMapsOneToThirtyFour) {
    // The index wraps around the 34 maps in both directions: 67 % 34 = 33 gives map 34, and -1
    // steps back from the first map to the last.
    const int pairs[][2] = {{0, 1}, {31, 32}, {32, 33}, {33, 34}, {34, 1}, {67, 34}, {-1, 34}};
    for (const auto& [index, id] : pairs) {
        EXPECT_EQ(MapDataUtils::GetMapIDFromLevelIndex(index), id) << "index " << index;
    }
    for (int id = 1; id <= 34; ++id)
        EXPECT_EQ(MapDataUtils::GetLevelIndexFromMapID(id), id - 1);
    // IDs off the world map give -1. Callers must test for it before converting back, because
    // GetMapIDFromLevelIndex(-1) is a valid call that answers 34.
    for (int id : {0, 35, 41, 201, -1})
        EXPECT_EQ(MapDataUtils::GetLevelIndexFromMapID(id), -1) << "id " << id;
}

TEST_F(MapDataUtilsTest, SceneIndexOfEachMap) {
    // A hub shares the scene of its pack: 403 and 221 both give 7, 408 and 271 both give 9. In the
    // story the scene mostly changes with the chapter up to map 25; from 26 to 32 it changes from
    // map to map. Several IDs outside these ranges give 0, but 0, 34, 41 and 43 give 1.
    const int pairs[][2] = {
        {0, 1},   {1, 1},   {2, 0},   {6, 0},   {7, 1},   {12, 1},  {13, 2},  {19, 2},  {20, 3},
        {25, 3},  {26, 1},  {27, 2},  {28, 3},  {29, 0},  {30, 3},  {31, 2},  {32, 3},  {33, 0},
        {34, 1},  {35, 0},  {41, 1},  {42, 0},  {43, 1},  {91, 0},  {200, 0}, {201, 5}, {210, 5},
        {211, 4}, {221, 7}, {231, 6}, {241, 2}, {251, 6}, {261, 8}, {271, 9}, {281, 5}, {290, 5},
        {291, 0}, {400, 0}, {401, 5}, {402, 4}, {403, 7}, {404, 6}, {405, 2}, {406, 6}, {407, 8},
        {408, 9}, {409, 5}, {410, 0}, {500, 0}, {501, 0}, {-1, 0}};
    for (const auto& [id, scene] : pairs) {
        EXPECT_EQ(MapDataUtils::GetSceneIndex(id), scene) << "id " << id;
        // The last-map scene is scene 3 and nothing else, so the check covers story maps such as
        // 20, 28 and 32 without a column of its own.
        EXPECT_EQ(MapDataUtils::IsLastMapScene(id), scene == 3) << "id " << id;
    }
}

TEST_F(MapDataUtilsTest, CollectTotalsComeFromTheTableOrTheLevel) {
    const int pairs[][2] = {{1, 2}, {3, 7}, {23, 8}, {32, 5}, {33, 0}, {34, 1}, {201, 1}};
    for (const auto& [id, count] : pairs) {
        EXPECT_EQ(MapDataUtils::GetCollectTotalCount(id), count) << "id " << id;
    }
    int storyTotal = 0;
    for (int id = 1; id <= 32; ++id)
        storyTotal += MapDataUtils::GetCollectTotalCount(id);
    // The sum guards the rows that are not listed above: a changed count in one story map shows up
    // here.
    EXPECT_EQ(storyTotal, 183) << "every collectible of the story";

    // Below 1 the level itself is counted, its live collectibles only.
    EXPECT_EQ(MapDataUtils::GetCollectTotalCount(0), 0);
    // This must run before the first MakeActor call, since registering an actor needs the registry
    // to exist.
    EXPECT_TRUE(ActorManager::IsInstanceNull()) << "asking must not make a registry";
    MakeActor(AbilityType::COLLECT);
    MakeActor(AbilityType::COLLECT);
    MakeNullActor(AbilityType::COLLECT);
    MakeActor(AbilityType::EAGLE);
    // Three collectibles are listed, but one is a null actor, and the eagle has another ability,
    // which leaves 2.
    EXPECT_EQ(MapDataUtils::GetCollectTotalCount(0), 2);
    EXPECT_EQ(MapDataUtils::GetCollectTotalCount(-7), 2);
    EXPECT_EQ(MapDataUtils::GetCollectTotalCount(1), 2) << "story maps keep their table";
}

TEST_F(MapDataUtilsTest, MemoryCellsOfStoryAndPackMaps) {
    // Rows are padded with (0, 0) to three cells, so the size of the span does not tell how many
    // cells a level has: map 1 has two, map 17 has three and map 201 has one.
    const std::vector<Vector2> map1{{15, 10}, {18, 6}, {0, 0}};
    const std::vector<Vector2> map17{{15, 4}, {23, 8}, {27, 6}};
    const std::vector<Vector2> map201{{18, 9}, {0, 0}, {0, 0}};
    const std::vector<Vector2> map262{{22, 11}, {20, 11}, {22, 7}};
    const std::vector<Vector2> map290{{11, 5}, {0, 0}, {0, 0}};
    EXPECT_EQ(Cells(MapDataUtils::GetMemoryGirdByMapID(1)), map1);
    EXPECT_EQ(Cells(MapDataUtils::GetMemoryGirdByMapID(17)), map17);
    EXPECT_EQ(Cells(MapDataUtils::GetMemoryGirdByMapID(201)), map201);
    EXPECT_EQ(Cells(MapDataUtils::GetMemoryGirdByMapID(262)), map262);
    EXPECT_EQ(Cells(MapDataUtils::GetMemoryGirdByMapID(290)), map290);
    EXPECT_EQ(MapDataUtils::GetMemoryGirdByMapID(5).data(),
              MapDataUtils::GetMemoryGirdByMapID(5).data())
        << "the table's own row, not a copy";

    // Every row: three cells, the level's own first, then only (0, 0).
    std::vector<int> covered;
    for (int id = 1; id <= 32; ++id)
        covered.push_back(id);
    for (int id = 201; id <= 290; ++id)
        covered.push_back(id);
    // The 32 story maps and the 90 pack maps are checked by the same rule, so a new row that
    // breaks the padding fails here.
    for (int id : covered) {
        SCOPED_TRACE("id " + std::to_string(id));
        const std::span<const Vector2> cells = MapDataUtils::GetMemoryGirdByMapID(id);
        // An ASSERT, because indexing cells[0] on an empty span would be undefined behaviour.
        ASSERT_EQ(cells.size(), 3u);
        EXPECT_NE(cells[0], Vector2{}) << "every level has a memory cell";
        // Turns true at the first (0, 0). A real cell after that point would be missed by a reader
        // that stops at the padding.
        bool filled = false;
        for (const Vector2& cell : cells) {
            if (cell == Vector2{})
                filled = true;
            else
                EXPECT_FALSE(filled) << "a cell after the fill";
        }
    }

    // No row covers these outside community play.
    for (int id : {0, 33, 34, 41, 91, 291, 401, -1})
        EXPECT_TRUE(MapDataUtils::GetMemoryGirdByMapID(id).empty()) << "id " << id;
}

TEST_F(MapDataUtilsTest, CommunityLevelMemoryCellsFallBackToNineFixedCells) {
    SetPlayNetworkMap(true);
    // The fallback is the group (14, 9), (20, 9), (0, 0) three times over. Here (0, 0) also stands
    // between real cells, so the rule that padding comes last does not hold for this list.
    const std::vector<Vector2> nine{{14, 9}, {20, 9}, {0, 0},  {14, 9}, {20, 9},
                                    {0, 0},  {14, 9}, {20, 9}, {0, 0}};
    EXPECT_EQ(Cells(MapDataUtils::GetMemoryGirdByMapID(0)), nine);
    EXPECT_EQ(Cells(MapDataUtils::GetMemoryGirdByMapID(7)), nine)
        << "the story table is skipped during community play";

    // A list set here takes the place of the nine cells and is returned as it is, without padding
    // to three.
    MapDataUtils::netMapMemoryGridPoss = {{3, 4}, {5, 6}};
    EXPECT_EQ(Cells(MapDataUtils::GetMemoryGirdByMapID(0)), MapDataUtils::netMapMemoryGridPoss);
    EXPECT_EQ(Cells(MapDataUtils::GetMemoryGirdByMapID(201)),
              (std::vector<Vector2>{{18, 9}, {0, 0}, {0, 0}}))
        << "pack maps keep their table";

    SetPlayNetworkMap(false);
    // The list set above is still filled, so the empty answer shows that the flag is what opens
    // it.
    EXPECT_TRUE(MapDataUtils::GetMemoryGirdByMapID(0).empty());
}

TEST_F(MapDataUtilsTest, CommunityPlayEndsWithTheGameServerClient) {
    SetPlayNetworkMap(true);
    ASSERT_EQ(MapDataUtils::GetMemoryGirdByMapID(0).size(), 9u);

    // The flag is left on when its owner is destroyed. The two checks that follow must come before
    // GetInstance, which makes a new client.
    engine::DestroyImmediate(NetworkController::GetInstance()->GetGameObject());
    EXPECT_FALSE(NetworkController::IsPlayingNetworkMap());
    EXPECT_TRUE(MapDataUtils::GetMemoryGirdByMapID(0).empty()) << "the level reads no stale flag";
    EXPECT_FALSE(NetworkController::GetInstance()->GetIsPlayNetworkMap())
        << "a new client starts outside a community level";
}

TEST_F(MapDataUtilsTest, BirthPositionByFirstMatchingRule) {
    // The position given when no rule applies. Map 33 has a fixed position of its own.
    const Vector2 fallback{-600, -52};
    EXPECT_EQ(MapDataUtils::GetBornPos(1), fallback);
    EXPECT_EQ(MapDataUtils::GetBornPos(33), (Vector2{220, -160}));

    // The eagle's arrival point wins over everything, home included.
    UIPageScene::IsBornEaglePos = true;
    EXPECT_EQ(MapDataUtils::GetBornPos(33), (Vector2{1032, 380}));
    EXPECT_EQ(MapDataUtils::GetBornPos(0), (Vector2{1032, 380}));
    // Cleared again because this rule stands above the others and would hide them in the checks
    // below.
    UIPageScene::IsBornEaglePos = false;

    // Editor test play and community play: 188 px below the first live eagle.
    MakeNullActor(AbilityType::EAGLE, {-900, -900});
    MakeActor(AbilityType::EAGLE, {300, 400});
    MakeActor(AbilityType::EAGLE, {-300, 0});
    EXPECT_EQ(MapDataUtils::GetBornPos(0), fallback) << "an eagle alone is not enough";
    UIPageEditorPhone::IsPlayingFromEditor = true;
    // The eagle at (300, 400) gives 400 - 188 = 212. The second live eagle at (-300, 0) would have
    // given (-300, -188).
    EXPECT_EQ(MapDataUtils::GetBornPos(0), (Vector2{300, 212}));
    EXPECT_EQ(MapDataUtils::GetBornPos(33), (Vector2{220, -160})) << "home comes first";
    UIPageEditorPhone::IsPlayingFromEditor = false;
    SetPlayNetworkMap(true);
    // Community play leads to the same rule. The editor flag was cleared first, so this result
    // rests on the network flag alone.
    EXPECT_EQ(MapDataUtils::GetBornPos(0), (Vector2{300, 212}));
    SetPlayNetworkMap(false);
}

TEST_F(MapDataUtilsTest, HubBirthUsesTheRememberedPortalPositionOnce) {
    Portal::PlayerPos = {500, -200};
    // The position is stored together with the hub it belongs to, and both the ID and the
    // coordinates are checked before it is used.
    Portal::PlayerPosMapID = 404;
    EXPECT_EQ(MapDataUtils::GetBornPos(5), (Vector2{-600, -52})) << "only hub maps take it";
    EXPECT_EQ(Portal::PlayerPos, (Vector2{500, -200}));
    EXPECT_EQ(MapDataUtils::GetBornPos(410), (Vector2{-600, -52}));
    EXPECT_EQ(MapDataUtils::GetBornPos(401), (Vector2{-600, -52})) << "another hub's birth";
    EXPECT_EQ(Portal::PlayerPos, (Vector2{500, -200})) << "kept for its own hub";

    // The first match uses the position up: the call returns it and writes (-1000, -1000) back, so
    // asking again for the same hub gives the fallback. GetBornPos therefore changes state, and a
    // caller that needs the value twice has to keep it.
    EXPECT_EQ(MapDataUtils::GetBornPos(404), (Vector2{500, -200}));
    EXPECT_EQ(Portal::PlayerPos, (Vector2{-1000, -1000}));
    EXPECT_EQ(MapDataUtils::GetBornPos(404), (Vector2{-600, -52}));

    // Both components must lie above -1000.
    for (Vector2 kept : {Vector2{-1000, 50}, Vector2{50, -1000}}) {
        Portal::PlayerPos = kept;
        Portal::PlayerPosMapID = 401;
        EXPECT_EQ(MapDataUtils::GetBornPos(401), (Vector2{-600, -52}));
        // A position that was not used is left as it was, even when one of its coordinates is at
        // the limit.
        EXPECT_EQ(Portal::PlayerPos, kept);
    }
    // One above the limit in both coordinates is enough to count as a remembered position.
    Portal::PlayerPos = {-999, -999};
    Portal::PlayerPosMapID = 409;
    EXPECT_EQ(MapDataUtils::GetBornPos(409), (Vector2{-999, -999}));
}

TEST_F(MapDataUtilsTest, AbilityTutorialGates) {
    using Gate = bool (*)();
    struct Case {
        const char* name;
        Gate gate;
        // Value of indexOfPlayFromTutorial that selects this gate in a menu replay. It is
        // unrelated to the map ID in the next field.
        int replayIndex;
        int storyMap;
        // Points at the static flag of GameData, so the loop can set and clear it without knowing
        // which tutorial it is on.
        bool* finished;
    };
    const Case cases[] = {
        {"ReadScene", MapDataUtils::IsCanDoReadSceneTutorial, 2, 2,
         &GameData::isFinishReadSceneTuorial},
        {"Bubble", MapDataUtils::IsCanDoBubbleTutorial, 4, 5, &GameData::isFinishBubbleTuorial},
        {"Boom", MapDataUtils::IsCanDoBoomTutorial, 5, 6, &GameData::isFinishBoomTuorial},
        {"DamageableOutside", MapDataUtils::IsCanDoDamageableOutsideTutorial, 6, 11,
         &GameData::isFinishDamageableOutsideTuorial},
        {"DamageableInside", MapDataUtils::IsCanDoDamageableInsideTutorial, 7, 16,
         &GameData::isFinishDamageableInsideTuorial},
        {"Nogravity", MapDataUtils::IsCanDoNogravityTutorial, 8, 22,
         &GameData::isFinishNongravityTuorial},
        {"TV", MapDataUtils::IsCanDoTVTutorial, 9, 24, &GameData::isFinishTVTuorial},
    };
    // These checks need the state before OpenLevelPage. With no page there is no map to compare,
    // and the gates must answer false.
    EXPECT_FALSE(MapDataUtils::IsCurMap(1)) << "no level page, no current map";
    for (const Case& c : cases)
        EXPECT_FALSE(c.gate()) << c.name << " without a level page";

    UIPageScene* page = OpenLevelPage(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each round ends with isPlayFromTutorial still set, and with an index that may fit the
        // next gate. After Bubble the index is 4 + 1 = 5, which is Boom's own, so without the
        // reset Boom would open by replay and its story path would go untested.
        twofold::test::ResetGameProcessState();
        ShowMapId(page, c.storyMap);
        EXPECT_TRUE(MapDataUtils::IsCurMap(c.storyMap));
        EXPECT_TRUE(c.gate());
        // Another gate's story map does not open this one.
        ShowMapId(page, c.storyMap + 1);
        // For Bubble the next map is 6, where Boom opens. For the others it is a map that no gate
        // in the table uses.
        EXPECT_FALSE(c.gate());
        ShowMapId(page, c.storyMap);
        GameSetting::IS_HIDE_ALL_TUTORIAL = true;
        EXPECT_FALSE(c.gate());
        // Put back before the finished flag is set, so that each of the two conditions is seen to
        // close the gate alone.
        GameSetting::IS_HIDE_ALL_TUTORIAL = false;
        *c.finished = true;
        EXPECT_FALSE(c.gate());

        // A menu replay decides by its index alone: map, finished flag and hiding ignored.
        GameData::isPlayFromTutorial = true;
        GameData::indexOfPlayFromTutorial = c.replayIndex;
        GameSetting::IS_HIDE_ALL_TUTORIAL = true;
        // Everything that closes the story path now holds at once: a foreign map, hidden
        // tutorials, and the finished flag still set from above.
        ShowMapId(page, 41);
        EXPECT_TRUE(c.gate());
        // Picks an index that is not this gate's own; for TV it goes to 1 instead of on to 10.
        GameData::indexOfPlayFromTutorial = c.replayIndex == 9 ? 1 : c.replayIndex + 1;
        ShowMapId(page, c.storyMap);
        *c.finished = false;
        GameSetting::IS_HIDE_ALL_TUTORIAL = false;
        // Map, finished flag and hiding are all back to what opened the gate at the start of the
        // round. It stays closed because a replay of another tutorial does not fall through to the
        // story rule.
        EXPECT_FALSE(c.gate());
    }
}

}  // namespace
