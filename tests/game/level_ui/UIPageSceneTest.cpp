/*
 * Builds maps from hand-written sprite records, passes them to the level view's ShowMap on a
 * headless engine, and checks the scene that comes out. Each record gets one slot in the page's
 * image list, in record order, and the Actor on that image leads to the name, layer, angle, config
 * and abilities under test. Destroyed objects last until the end of the frame, so tests run a
 * frame before they count survivors. The actor manager, the camera, the memory cells and the eagle
 * flag are reached through statics, so they are not tied to one page. Later tests cover set-up's
 * field lookups and where the bands hang.
 */
#include "game/level_ui/UIPageScene.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/GameSetting.h"
#include "game/content/MapDataUtils.h"
#include "game/core/Actor.h"
#include "game/core/ActorManager.h"
#include "game/core/MathUtil.h"
#include "game/frontend/GameSceneBuilder.h"
#include "game/look/Background.h"
#include "game/objects/Collision.h"
#include "game/player/CameraConreoller.h"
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
using twofold::MapData;
using twofold::SpriteData;
using twofold::UIPageScene;
using twofold::UIUtils;
using twofold::test::Placed;
using twofold::test::TestEngine;

namespace {

// A memoryCount of -1 is the default here and is reported by the page as 0, so tests that don't
// care about memories can leave it out.
MapData Map(int id, std::vector<SpriteData> records, int memoryCount = -1) {
    MapData m;
    m.mapID = id;
    m.memoryCount = memoryCount;
    m.spriteDatas = std::move(records);
    return m;
}

// A Ref turns false once its object has been destroyed, and slots of refused or replaced objects
// do that while still listed. The check must come before the dereference, so a dead slot gives
// null instead of a crash.
Actor* ActorOf(const engine::Ref<engine::Image>& image) {
    return image ? image->GetGameObject()->GetComponent<Actor>() : nullptr;
}

// Actors of the page's backdrop: its images and the copies its scrolling layers made.
size_t BackdropActorCount(const UIPageScene& page) {
    // The backdrop is counted at run time because the scrolling layers decide how many copies they
    // make; a fixed number would tie the tests to that choice.
    size_t count = 0;
    for (const auto& image : page.GetImageBackGrounds()) {
        Actor* actor = ActorOf(image);
        if (!actor) continue;
        ++count;
        // An image without the BACKGROUND ability adds just itself. One that has it also adds the
        // actors it spawned, which GetImageBackGrounds does not list.
        if (const auto* layer = actor->GetAbility<twofold::Background>(AbilityType::BACKGROUND))
            count += layer->creatCloudActor.size();
    }
    return count;
}

// The game scene's UI tree and level camera on a headless engine.
class UIPageSceneTest : public ::testing::Test {
  protected:
    // The page pointer is borrowed from the scene opened on t. GoogleTest makes a new fixture
    // object for each test, so a map shown in one test is not on the page of the next.
    void SetUp() override { page = twofold::test::OpenLevelPage(t); }

    // Names of the band and the numbered container holding the object.
    static std::pair<std::string, std::string> Place(const GameObject* o) {
        // Walks two steps up: object to numbered container, then container to band. An object hung
        // too high gives a pair of empty strings, which matches no expected place, so the test
        // fails on a comparison rather than on a null parent.
        const GameObject* container = o->GetParent();
        if (!container || !container->GetParent()) return {"", ""};
        return {container->GetParent()->GetName(), container->GetName()};
    }
    // Dead slots are skipped, so positions in the result can differ from record indices. Code that
    // must pair an actor with its record indexes GetImagesList instead.
    std::vector<Actor*> LiveActors() {
        std::vector<Actor*> out;
        for (const auto& image : page->GetImagesList()) {
            if (Actor* a = ActorOf(image)) out.push_back(a);
        }
        return out;
    }

    TestEngine t;
    UIPageScene* page = nullptr;
};

TEST_F(UIPageSceneTest, BuildsEachRecordIntoAnActorOnItsBandAndContainer) {
    const struct {
        // The records go into the map in this order, and the loop below pairs slot i with case i.
        // Moving a row is harmless except for the first, whose config is set and checked by index.
        SpriteData record;
        const char* band;
        // The container number is the final layer counted from the bottom of its band. In
        // LayerEntity -56 gives 4, -50 gives 10 and -45 gives 15, so that band starts at -60; in
        // LayerPlayer -16 gives 4, so it starts at -20.
        const char* container;
        int32_t layer;  // after the overrides
        AbilityType ability;
        // The expected anchored position after the build, which differs from the record for kinds
        // that shift themselves: the TV goes from (342, 54) to (396, 108) and the platform from
        // (450, 0) to (504, 27.5).
        Vector2 position;
    } cases[] = {
        {Placed("m", -906, -216, -56), "LayerEntity", "4", -56, AbilityType::GROUND, {-906, -216}},
        {Placed("bg_far", 0, 300, -100),
         "LayerBackGround",
         "0",
         -100,
         AbilityType::NULL_,
         {0, 300}},
        {Placed("cube_b_1", 18, -108, -58),
         "LayerEntity",
         "2",
         -58,
         AbilityType::STONE,
         {18, -108}},
        // PUSHABLE, BIRD and TV take their fixed layers whatever the map says.
        {Placed("box_a", 126, 54, -57), "LayerEntity", "15", -45, AbilityType::PUSHABLE, {126, 54}},
        {Placed("bird_stand_a_01", 234, 54, -58),
         "LayerPlayer",
         "4",
         -16,
         AbilityType::BIRD,
         {234, 54}},
        // The TV moves half a cell right and up, onto the corner of the four cells it covers.
        {Placed("tv_off_01", 342, 54, -56), "LayerEntity", "10", -50, AbilityType::TV, {396, 108}},
        // The platform stands half a unit below its record, then shifts itself by (54, 28)
        // when its ability is added.
        {Placed("lifts_platform", 450, 0, -59),
         "LayerEntity",
         "1",
         -59,
         AbilityType::ELEVATOR,
         {450 + 54, -0.5f + 28}},
        {Placed("laser_01", -500, 400, -57),
         "LayerEntity",
         "3",
         -57,
         AbilityType::LASER,
         {-500, 400}},
    };
    std::vector<SpriteData> records;
    for (const auto& c : cases)
        records.push_back(c.record);
    // Set before the map is built, since the actor's config is read back from the finished build.
    records[0].config = "7;left";
    page->GetLevelView().ShowMap(Map(5, records));

    // An ASSERT, because the loop below indexes the image list by case and would run past its end
    // if a slot were missing.
    ASSERT_EQ(page->GetImagesList().size(), std::size(cases));
    ASSERT_NE(ActorManager::GetInstance()->GetAllActors(), nullptr);
    // Besides the records' actors, only the backdrop's and the lift's two rail pieces.
    constexpr size_t RAIL_PIECES = 2;
    // The eight records include bg_far, which sits in the background band but is an ordinary
    // record with its own slot, so it counts among the eight and not in the backdrop's share.
    EXPECT_EQ(ActorManager::GetInstance()->GetAllActors()->size(),
              std::size(cases) + BackdropActorCount(*page) + RAIL_PIECES);
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(*c.record.spriteName);
        Actor* actor = ActorOf(page->GetImagesList()[i]);
        ASSERT_NE(actor, nullptr);
        GameObject* o = actor->GetGameObject();
        EXPECT_EQ(o->GetName(), *c.record.spriteName);
        EXPECT_EQ(Place(o), std::make_pair(std::string(c.band), std::string(c.container)));
        EXPECT_EQ(actor->GetLayer(), c.layer);
        // The page's own record takes the overridden layer too: box_a comes in at -57 and is
        // stored as -45. Code that reads the map data after a build therefore sees the same layer
        // as the actor.
        EXPECT_EQ((*page->GetMapData()->spriteDatas)[i].layer, c.layer) << "the record follows";
        EXPECT_EQ(UIUtils::GetPosition(o->GetRectTransform()), c.position);
        // A sprite of no known kind may have no ability collection or an empty one; both pass. The
        // null check has to come first.
        const auto* abilities = actor->GetAllAbilities();
        if (c.ability == AbilityType::NULL_) {
            EXPECT_TRUE(!abilities || abilities->empty());
        } else {
            EXPECT_TRUE(actor->IsExistAbility(c.ability));
        }
        EXPECT_FALSE(actor->GetImage()->IsRaycastTarget()) << "outside the editor";
    }
    EXPECT_EQ(ActorOf(page->GetImagesList()[0])->GetConfig(), "7;left");
    // Higher containers draw later inside a band.
    GameObject* entity = page->GetParentTransform(-56)->GetGameObject();
    ASSERT_EQ(entity->GetName(), "LayerEntity");
    // The records ask for containers 4, 2, 15, 10, 1 and 3 in that order, yet the siblings must
    // end up sorted by number. Comparing names as text would put 10 and 15 before 2 and fail here.
    std::vector<std::string> order;
    for (int i = 0; i < entity->ChildCount(); ++i)
        order.push_back(entity->GetChild(i)->GetName());
    EXPECT_EQ(order, (std::vector<std::string>{"1", "2", "3", "4", "10", "15"}));
}

// The drop is checked in three places: the stored record, the actor's angle and the transform. The
// neighbours 17 and 20 pin the range from both sides, and -18 and -19 show that the sign makes no
// difference.
TEST_F(UIPageSceneTest, AnglesOf18And19AreDroppedFromTheRecord) {
    const struct {
        int64_t angle;
        int64_t kept;
    } cases[] = {{18, 0}, {-18, 0}, {-19, 0}, {19, 0}, {17, 17}, {20, 20}, {-90, -90}};
    std::vector<SpriteData> records;
    for (const auto& c : cases)
        records.push_back(Placed("laser_01", 0, 0, -57, c.angle));
    page->GetLevelView().ShowMap(Map(5, records));
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].angle);
        Actor* actor = ActorOf(page->GetImagesList()[i]);
        EXPECT_EQ((*page->GetMapData()->spriteDatas)[i].angle, cases[i].kept);
        EXPECT_FLOAT_EQ(actor->GetAngle(), static_cast<float>(cases[i].kept));
        // Read back in (-360, 0]: 17 reads as -343.
        const float expected = -std::fmod(360.0f - static_cast<float>(cases[i].kept), 360.0f);
        // The expected value is minus the remainder of 360 less the angle: 20 gives -340, -90
        // gives 450 mod 360 and so -90, and 0 gives zero. A tolerance is needed because the
        // transform's angle has been through a float rotation.
        EXPECT_NEAR(UIUtils::GetAngle(actor->GetTransform()), expected, 1e-3f);
    }
}

// A record's world angle is the record's whatever the band above it is turned by, and on the
// next build of an unturned band too.
TEST_F(UIPageSceneTest, RecordAnglesHoldUnderATurnedBand) {
    // Layer -57 is the layer of all the records below, so this is the band they are built under
    // and turning it affects each of them.
    engine::Transform* band = page->GetParentTransform(-57);
    ASSERT_NE(band, nullptr);
    const int64_t angles[] = {0, -90, 45};
    std::vector<SpriteData> records;
    for (const int64_t a : angles)
        records.push_back(Placed("laser_01", 0, 0, -57, a));
    // The turned pass comes first on purpose: the second build then shows that no correction made
    // for the 90 degree band is left over once the band is straight.
    for (const float turn : {90.0f, 0.0f}) {
        SCOPED_TRACE(turn);
        // Must precede ShowMap, because the build has to allow for the band's turn at that moment.
        // Under a band at 90, a record of 45 needs a local angle of -45 to face 45 in the world.
        band->SetLocalEulerAngles({0.0f, 0.0f, turn});
        page->GetLevelView().ShowMap(Map(5, records));
        for (size_t i = 0; i < std::size(angles); ++i) {
            SCOPED_TRACE(angles[i]);
            Actor* actor = ActorOf(page->GetImagesList()[i]);
            ASSERT_NE(actor, nullptr);
            // Same reading range as for the unturned case: 45 gives -(315), so -315 is expected
            // for both turns of the band.
            const float expected = -std::fmod(360.0f - static_cast<float>(angles[i]), 360.0f);
            EXPECT_NEAR(UIUtils::GetAngle(actor->GetTransform()), expected, 1e-3f);
        }
    }
}

// Names of one length and the same end letters are told apart on every record.
TEST_F(UIPageSceneTest, AlikeNamesAlternatingInABuildKeepTheirOwnKinds) {
    std::vector<SpriteData> records;
    // Even slots are cube_a_1, which is GROUND, and odd ones cube_b_1, which is STONE. Alternating
    // them means a kind remembered from the previous record, or looked up by length and ending
    // alone, would show up at once.
    for (int i = 0; i < 6; ++i)
        records.push_back(Placed(i % 2 ? "cube_b_1" : "cube_a_1", 108 * i, 0, -58));
    page->GetLevelView().ShowMap(Map(5, records));
    ASSERT_EQ(page->GetImagesList().size(), records.size());
    for (size_t i = 0; i < records.size(); ++i) {
        SCOPED_TRACE(i);
        Actor* actor = ActorOf(page->GetImagesList()[i]);
        ASSERT_NE(actor, nullptr);
        EXPECT_EQ(actor->GetGameObject()->GetName(), *records[i].spriteName);
        // Both abilities are checked on both names, so an actor that was given the two kinds
        // together fails as well.
        EXPECT_EQ(actor->IsExistAbility(AbilityType::STONE), i % 2 == 1);
        EXPECT_EQ(actor->IsExistAbility(AbilityType::GROUND), i % 2 == 0);
    }
}

// A record no reader bounded (an editor's, a test's): cells and containers saturate.
TEST_F(UIPageSceneTest, ARecordFarOffTheCanvasIsPlacedWithoutOverflow) {
    // The coordinates are beyond 32 bits, the layer is the largest int32 and the angle the
    // smallest int64. The second, ordinary record gives the grid checks something near to measure
    // from.
    page->GetLevelView().ShowMap(Map(
        5,
        {Placed("m", 300000000000, -300000000000, INT32_MAX, INT64_MIN), Placed("m", 0, 0, -56)}));
    const std::vector<Actor*> actors = LiveActors();
    ASSERT_EQ(actors.size(), 2u);
    Actor* far = actors[0];
    EXPECT_EQ(UIUtils::GetPosition(far->GetRectTransform()), (Vector2{3e11f, -3e11f}));
    // Layers above the player band's start stay in LayerPlayer. Its container number is the layer
    // plus 20, which does not fit in an int32 here, so it stops at 2147483647 instead of wrapping
    // to a negative name.
    EXPECT_EQ(Place(far->GetGameObject()),
              std::make_pair(std::string("LayerPlayer"), std::to_string(INT32_MAX)));
    // The smallest int64 is minus two to the 63rd, a power of two that a float holds exactly, so
    // plain equality is right.
    EXPECT_EQ(far->GetAngle(), static_cast<float>(INT64_MIN));
    // Column 8 and row 5 of the near one; the far cell is the saturated (INT_MAX, INT_MIN).
    EXPECT_EQ(twofold::MathUtil::GetGirdOffsetX(far, actors[1]), INT32_MAX - 8);
    // The row difference is the smallest int32 minus 5, which would wrap to a large positive
    // number; it must stay at the minimum. The column difference above fits, so it is exact.
    EXPECT_EQ(twofold::MathUtil::GetGirdOffsetY(far, actors[1]), INT32_MIN);
    EXPECT_FALSE(twofold::MathUtil::IsNeighbor(far, actors[1]));
}

TEST_F(UIPageSceneTest, OnlyTheFirstOfOneUniqueTypeOnACellSurvives) {
    // Sixty cells with two boxes each: more taken cells than a build's first table holds.
    std::vector<SpriteData> crowded;
    std::vector<std::string> crowdedFirsts;
    for (int k = 0; k < 60; ++k) {
        // Cells are 108 wide and counted from the canvas's lower left corner at (-960, -540). For
        // k = 0, x = -950 is 10 into column 0 and y = 10 is 10 into row 5, so the second box, 20
        // right and 30 up, stays in the same cell.
        const int64_t x = -950 + 108 * (k % 10), y = 10 + 108 * (k / 10);
        crowded.push_back(Placed("box_a", x, y, -57, 0, std::to_string(k)));
        crowded.push_back(Placed("box_a", x + 20, y + 30, -57, 0, "again"));
        crowdedFirsts.push_back(std::to_string(k));
    }
    // Uniqueness goes by type and cell together: differing types may share a cell, and one type
    // may fill neighbouring cells. At y = 10, x = -870 is still in column 0 (90 of 108), while
    // -842 is in column 1 (118 of 108).
    const struct {
        const char* what;
        std::vector<SpriteData> records;
        // The sprites within a case often have the same name, so the config string is what tells
        // the first box from the refused one.
        std::vector<std::string> survivors;  // configs
    } cases[] = {
        {"two boxes, one cell (different pixels)",
         {Placed("box_a", -950, 10, -57, 0, "first"), Placed("box_a", -870, 40, -57, 0, "second")},
         {"first"}},
        {"three boxes, one cell",
         {Placed("box_a", 10, 10, -57, 0, "a"), Placed("box_a", 10, 10, -57, 0, "b"),
          Placed("box_a", 10, 10, -57, 0, "c")},
         {"a"}},
        {"box and laser share a cell",
         {Placed("box_a", 10, 10, -57, 0, "box"), Placed("laser_01", 10, 10, -57, 0, "laser")},
         {"box", "laser"}},
        {"portal and box share a cell",
         {Placed("space_cracks_01", 10, 10, -58, 0, "portal"),
          Placed("box_a", 10, 10, -57, 0, "box")},
         {"portal", "box"}},
        {"boxes on neighbouring cells",
         {Placed("box_a", -950, 10, -57, 0, "left"), Placed("box_a", -842, 10, -57, 0, "right")},
         {"left", "right"}},
        {"two chips, one cell",
         {Placed("chip_a_01", 10, 10, -59, 0, "x"), Placed("chip_a_01", 10, 10, -59, 0, "y")},
         {"x"}},
        {"two boxes on each of sixty cells", crowded, crowdedFirsts},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // One page serves all the cases, so the game's process-wide state is reset before each
        // build to keep actors of the previous case from taking cells in this one.
        twofold::test::ResetGameProcessState();
        page->GetLevelView().ShowMap(Map(5, c.records));
        EXPECT_EQ(page->GetImagesList().size(), c.records.size()) << "dead slots stay listed";
        // Refused actors are destroyed at the end of the frame. Without this step they would still
        // be alive and LiveActors would report them as survivors.
        t.RunFrames(1);
        std::vector<std::string> configs;
        for (Actor* a : LiveActors())
            configs.push_back(a->GetConfig());
        EXPECT_EQ(configs, c.survivors);
    }
}

TEST_F(UIPageSceneTest, RefreshMapPutsObjectsBackAndSkipsDeadSlots) {
    // The boxes at (10, 10) and (-20, 30) both fall in column 8, row 5, so the second is refused
    // and leaves a dead slot between live ones. The box at x = 300 is in column 11 and stays.
    page->GetLevelView().ShowMap(
        Map(5, {Placed("box_a", 10, 10, -57, 0, "a"), Placed("box_a", -20, 30, -57),
                Placed("box_a", 300, 10, -57, 0, "b"), Placed("m", -600, -432, -56),
                Placed("lifts_platform", 500, 100, -59)}));
    t.RunFrames(1);  // the refused duplicate is gone: slot 1 is dead
    // Held by reference, so the size checks below follow what AddImagesList and RemoveImagesList
    // do to the page's own list.
    auto& images = page->GetImagesList();
    ASSERT_EQ(images.size(), 5u);
    ASSERT_FALSE(images[1]);

    // A later image (the eagle's, say) beyond the records is left alone.
    engine::Image* extra = UIUtils::CreatImage();
    UIUtils::SetPosition(extra->GetGameObject()->GetRectTransform(), 7.0f, 7.0f);
    page->AddImagesList(extra);
    page->AddImagesList(extra);
    EXPECT_EQ(images.size(), 6u) << "an image is listed once";
    page->AddImagesList(images[4].Get());
    EXPECT_EQ(images.size(), 6u) << "an image the build listed is not listed again";

    // Slot 1 is left out because its image is gone and dereferencing it would crash. Slot 3 is
    // hidden instead of moved, to test the other half of the restore.
    for (size_t i : {0u, 2u, 4u})
        UIUtils::SetPosition(images[i]->GetGameObject()->GetRectTransform(), 999.0f, 999.0f);
    ActorOf(images[3])->HideGameObject();

    page->RefreshMap();
    // Dereferences the slot without a check, so it must not be called with 1, the dead one.
    auto pos = [&](size_t i) {
        return UIUtils::GetPosition(images[i]->GetGameObject()->GetRectTransform());
    };
    EXPECT_EQ(pos(0), (Vector2{10, 10}));
    // Records and slots are matched by index. Closing the gap while walking the list would hand
    // this box the refused duplicate's record and put it at (-20, 30).
    EXPECT_EQ(pos(2), (Vector2{300, 10})) << "the slot after the dead one keeps its record";
    EXPECT_EQ(pos(3), (Vector2{-600, -432}));
    EXPECT_TRUE(images[3]->GetGameObject()->ActiveSelf()) << "hidden objects show again";
    EXPECT_EQ(pos(4), (Vector2{500, 100})) << "no half-unit shift on a restart";
    EXPECT_EQ(pos(5), (Vector2{7, 7}));

    page->GetLevelView().RemoveImagesList(extra);
    // Back to five and not four: the dead slot still counts, which keeps the later slots lined up
    // with their records.
    EXPECT_EQ(images.size(), 5u);
}

TEST_F(UIPageSceneTest, ANewMapReplacesTheOldBuild) {
    page->GetLevelView().ShowMap(Map(5, {Placed("m", 0, 0, -56), Placed("r", 108, 0, -56)}));
    // A copy, because ShowMap refills the page's list. The copied Refs still point at the old
    // images and turn false when those are destroyed.
    std::vector<engine::Ref<engine::Image>> old = page->GetImagesList();
    page->GetLevelView().ShowMap(Map(6, {Placed("l", 0, 0, -56), Placed("box_a", 0, 108, -57)}));
    t.RunFrames(1);
    EXPECT_FALSE(old[0]);
    EXPECT_FALSE(old[1]);
    ASSERT_EQ(LiveActors().size(), 2u);
    EXPECT_EQ(page->GetCurMapID(), 6);

    // Rebuilt from the page's own record in one frame: the old box, still listed until the end
    // of the frame, does not refuse the new one on its cell.
    page->GetLevelView().ShowMap(*page->GetMapData());
    t.RunFrames(1);
    EXPECT_EQ(LiveActors().size(), 2u);
    EXPECT_EQ(page->GetCurMapID(), 6);
}

TEST_F(UIPageSceneTest, AnswersQuestionsAboutTheShownMap) {
    // Before any map is shown the page answers as map 1 with no memories, and OnEditorClear at the
    // end brings it back to that id.
    EXPECT_FALSE(page->IsExistMapData());
    EXPECT_EQ(page->GetCurMapID(), 1);
    EXPECT_EQ(page->GetCurMapMemoryCount(), 0);
    EXPECT_EQ(page->GetSceneIndex(), twofold::MapDataUtils::GetSceneIndex(1));

    const struct {
        int id;
        int memoryCount;
        int shownCount;
        bool home;
        bool town;
    } cases[] = {{12, -1, 0, false, false},
                 {12, 3, 3, false, false},
                 {33, 2, 2, true, false},
                 {34, 0, 0, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // A map with no records still counts as shown: the id, the memory count and the home and
        // town answers come from the map's own fields.
        page->GetLevelView().ShowMap(Map(c.id, {}, c.memoryCount));
        EXPECT_EQ(page->GetCurMapID(), c.id);
        EXPECT_EQ(page->GetCurMapMemoryCount(), c.shownCount);
        EXPECT_EQ(page->IsCurMapIsHome(), c.home);
        EXPECT_EQ(page->IsCurIsTownMap(), c.town);
        EXPECT_EQ(page->GetSceneIndex(), twofold::MapDataUtils::GetSceneIndex(c.id));
    }
    page->OnEditorClear();
    EXPECT_EQ(page->GetCurMapID(), 1);
}

TEST_F(UIPageSceneTest, TheHomeMapOpensInsideTheHomeUnlessThePlayerComesByEagle) {
    auto* camera = twofold::CameraConreoller::GetInstance();
    ASSERT_NE(camera, nullptr);
    // Map 33 is the home and freezes the camera. The ordinary map 12 that follows must release it,
    // otherwise the freeze would carry over into the level.
    page->GetLevelView().ShowMap(Map(33, {}));
    EXPECT_TRUE(camera->GetIsFreeze());
    page->GetLevelView().ShowMap(Map(12, {}));
    EXPECT_FALSE(camera->GetIsFreeze());

    // A static flag on the class, so it has to be set before ShowMap, which reads it while opening
    // the home.
    UIPageScene::IsBornEaglePos = true;
    page->GetLevelView().ShowMap(Map(33, {}));
    EXPECT_FALSE(camera->GetIsFreeze());
}

// The home lets the player walk through its stones and the ground of row 6; a level leaves it.
TEST_F(UIPageSceneTest, TheHomeTurnsStonesAndRowSixGroundIntoTriggersAndALevelTurnsThemBack) {
    // One ground on row 6, one on row 5 and one stone on row 2. The row matters for ground but not
    // for stone, hence true, false, true in the home.
    const std::vector<SpriteData> records = {twofold::test::Cell("m", 3, 6, -56),
                                             twofold::test::Cell("m", 4, 5, -56),
                                             twofold::test::Cell("cube_b_1", 5, 2, -58)};
    const auto triggers = [this] {
        std::vector<bool> out;
        for (Actor* actor : LiveActors()) {
            const auto* collision = actor->GetAbility<twofold::Collision>(AbilityType::COLLISION);
            // An actor without a COLLISION ability reads as false, so it still takes its place in
            // the result and the order stays that of the records.
            out.push_back(collision && collision->IsTrigger());
        }
        return out;
    };
    page->GetLevelView().ShowMap(Map(33, records));
    EXPECT_EQ(triggers(), (std::vector<bool>{true, false, true}));
    // No frame is run between the two builds. The image list already holds just the new one, so
    // three flags come back and not six.
    page->GetLevelView().ShowMap(Map(12, records));
    EXPECT_EQ(triggers(), (std::vector<bool>{false, false, false}));
}

TEST_F(UIPageSceneTest, AUserLevelSetsTheMemoryCells) {
    // Map id 0 marks a user level here. Its cells come as two parallel arrays paired by index: x
    // {3, 7} and y {4, 2} become (3, 4) and (7, 2).
    MapData map = Map(0, {});
    map.memoryGridPositionsX = std::vector<int32_t>{3, 7};
    map.memoryGridPositionsY = std::vector<int32_t>{4, 2};
    page->GetLevelView().ShowMap(map);
    EXPECT_EQ(twofold::MapDataUtils::netMapMemoryGridPoss,
              (std::vector<Vector2>{{3.0f, 4.0f}, {7.0f, 2.0f}}));
    // A built-in level leaves them as they are.
    page->GetLevelView().ShowMap(Map(5, {}));
    EXPECT_EQ(twofold::MapDataUtils::netMapMemoryGridPoss.size(), 2u);
}

TEST_F(UIPageSceneTest, SideCollidersSwitchTogether) {
    ASSERT_NE(page->GetColliderRight(), nullptr);
    // The right collider has a getter on the page, while the left one is looked up by its object
    // name, so renaming that object breaks this test.
    auto* left = page->GetGameObject()->Find("ColliderLeft")->GetComponent<engine::BoxCollider2D>();
    page->SetSideColliderTirgger(true);
    EXPECT_TRUE(page->GetColliderRight()->IsTrigger());
    EXPECT_TRUE(left->IsTrigger());
    page->SetSideColliderTirgger(false);
    EXPECT_FALSE(page->GetColliderRight()->IsTrigger());
    EXPECT_FALSE(left->IsTrigger());
}

// A field of the level page that set-up fills, read as the component it holds.
using FieldOf = std::function<engine::Component*(const UIPageScene&)>;

// Wraps a pointer to member in one common function type, so fields of different component classes
// can share a table. The Ref is read when the function is called, not when the row is made, and a
// Ref that is not set comes back as null.
template <class T>
FieldOf Field(engine::Ref<T> UIPageScene::*field) {
    return [field](const UIPageScene& p) -> engine::Component* { return (p.*field).Get(); };
}

// The same for a field that is an array of Refs, with the index captured beside the pointer to
// member. The index is zero-based and unchecked, so callers keep it below N.
template <class T, size_t N>
FieldOf Field(std::array<engine::Ref<T>, N> UIPageScene::*field, size_t i) {
    return [field, i](const UIPageScene& p) -> engine::Component* { return (p.*field)[i].Get(); };
}

TEST_F(UIPageSceneTest, SetUpFindsEachLayoutPathIntoItsFieldAndHidesTheOverlays) {
    using P = UIPageScene;
    struct Row {
        std::string path;  // under "UIPageScene/UICommonPart/"
        FieldOf field;
        // True asks for the object to be inactive. False makes no claim, as many such rows are
        // children of a hidden parent and keep their own active flag.
        bool isHidden;  // by the set-up
    };
    std::vector<Row> rows = {
        {"ImageEventBG", Field(&P::imageEventBG), true},
        {"ImageDialog/Text", Field(&P::textDialog), false},
        {"ImageTipParent/ImageTip", Field(&P::imageTip), true},
        {"ImageTipParent/ImageTip/Text", Field(&P::textTip), false},
        {"ImageTipParent/ImageTip/TextTip", Field(&P::textTipTip), false},
        {"ImageDataBG", Field(&P::imageDataBG), true},
        {"ImageDataBG/TextCollectCount", Field(&P::textCollectCount), false},
        {"ImageDataBG/ImageLevel1", Field(&P::imageLevel1), false},
        {"ImageDataBG/ImageLevel2", Field(&P::imageLevel2), false},
        {"ImageDataBG/ImageLevel3", Field(&P::imageLevel3), false},
        {"ImageDataBG/ImageLevel4", Field(&P::imageLevel4), false},
        {"ImageDataBG/ImageMemory1", Field(&P::imageDataBG_Memory1), false},
        {"ImageDataBG/ImageMemory2", Field(&P::imageDataBG_Memory2), false},
        {"ImageDataBG/ImageMemory3", Field(&P::imageDataBG_Memory3), false},
        {"ImageDataBG/ImageMemoryNull1", Field(&P::imageDataBG_MemoryNull1), false},
        {"ImageDataBG/ImageMemoryNull2", Field(&P::imageDataBG_MemoryNull2), false},
        {"ImageDataBG/ImageMemoryNull3", Field(&P::imageDataBG_MemoryNull3), false},
        {"ImageDataBG/ImageHead", Field(&P::imageDataBG_Head), false},
        {"ImageDataBG/ImageMask", Field(&P::imageDataBG_Mask), false},
        {"ImageDataBG/ImageR", Field(&P::imageDataBG_R), false},
        {"ImageDataBG/ImageKeyBG/ImageKey", Field(&P::imageDataBG_Key), false},
        {"ImageDataBG/ImageReadSceneItem", Field(&P::imageDataBG_ReadSceneItem), false},
        {"ImageDataBGUGC", Field(&P::imageDataBGUGC), true},
        {"ImageDataBGUGC/TextCollectCount", Field(&P::textCollectCountUGC), false},
        {"ImageDataBGUGC/TextMemoryCount", Field(&P::textMemoryCountUGC), false},
        {"ImageDataBGUGC/ImageHead", Field(&P::imageDataBGUGC_Head), false},
        {"ImageDataBGUGC/ImageMask", Field(&P::imageDataBGUGC_Mask), false},
        {"ImageDataBGUGC/ImageR", Field(&P::imageDataBGUGC_R), false},
        {"ImageDataBGUGC/ImageKeyBG/ImageKey", Field(&P::imageDataBGUGC_Key), false},
        {"ImageDataBGUGC/ImageReadSceneItem", Field(&P::imageDataBGUGC_ReadSceneItem), false},
        {"ImageMovieUpLine", Field(&P::imageMovieUpLine), true},
        {"ImageMovieDownLine", Field(&P::imageMovieDownLine), true},
        {"ImageStroyTextBG", Field(&P::imageStroyTextBG), true},
        {"ImageStroyTextBG/Text", Field(&P::textStroy), false},
        {"ImageMask", Field(&P::imageMask), true},
        {"ImageMask/Text", Field(&P::textMask), false},
        {"ImageMask/TextEndingTip", Field(&P::textEndingTip), false},
        {"ImageMask/TextTalk1", Field(&P::textEndingTalk1), false},
        {"ImageMask/TextTalk2", Field(&P::textEndingTalk2), false},
        {"ImageMask/TextTalk3", Field(&P::textEndingTalk3), false},
        {"ImageCGBG", Field(&P::imageCGBG), true},
        {"ButtonCheckPointSave", Field(&P::buttonCheckPointSave), true},
        {"ButtonCheckPointSave/TextCheckPointCount", Field(&P::textCheckPointCount), false},
        {"ButtonCheckPointSave/TextCheckPointCount/ImageAdd", Field(&P::imageAddCheckPointCount),
         false},
        {"ButtonSoulTip", Field(&P::buttonSoulTip), true},
        {"ButtonSoulTip/TextSoulTipCount", Field(&P::textSoulTipCount), false},
        {"ButtonSoulTip/TextSoulTipCount/ImageAdd", Field(&P::imageAddSoulTipCount), false},
    };
    // Object names count from 1 and array slots from 0, so slot 2 must hold ImageTutorialArrow3.
    for (size_t i = 0; i < 5; ++i) {
        const std::string n = std::to_string(i + 1);
        rows.push_back({"ImageTutorialArrow" + n, Field(&P::imageTutorialArrow, i), true});
        rows.push_back({"ImageTutorialLock" + n, Field(&P::imageTutorialLock, i), true});
    }
    for (size_t i = 0; i < 13; ++i)
        rows.push_back({"ImageCGBG/" + std::to_string(i + 1), Field(&P::imageCGs, i), false});

    GameObject* common = page->GetGameObject()->FindChild("UICommonPart");
    ASSERT_NE(common, nullptr);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.path);
        // Looks the object up by path on its own, then compares it with the owner of the component
        // in the field. A field filled from a sibling of the same type, such as ImageLevel2 in
        // place of ImageLevel1, fails here.
        GameObject* object = common->Find(row.path);
        ASSERT_NE(object, nullptr);
        engine::Component* found = row.field(*page);
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->GetGameObject(), object);
        if (row.isHidden) {
            EXPECT_FALSE(object->ActiveSelf());
        }
    }
    EXPECT_FALSE(page->IsShowingCG());

    // Showing the page again hides the overlays and the board, not the data panel.
    for (GameObject* shown :
         {common->Find("ImageEventBG"), common->Find("ImageTutorialArrow3"),
          common->Find("ImageMask"), common->Find("ImageCGBG"), common->Find("ImageDataBG")})
        shown->SetActive(true);
    page->ShowCG(false);
    page->Close();
    page->Show();
    for (const char* path : {"ImageEventBG", "ImageTutorialArrow3", "ImageMask", "ImageCGBG"})
        EXPECT_FALSE(common->Find(path)->ActiveSelf()) << path;
    EXPECT_FALSE(page->IsShowingCG());
    EXPECT_TRUE(common->Find("ImageDataBG")->ActiveSelf());
}

// The bands live in the move part once the pages have begun, whether a map was built on them
// before that or after; the objects keep their places and their bodies stay under them.
TEST(UIPageSceneBands, MoveIntoTheMovePartForAMapBuiltBeforeOrAfterTheFirstFrame) {
    for (const bool isBuiltFirst : {true, false}) {
        SCOPED_TRACE(isBuiltFirst ? "built before the first frame" : "built after it");
        TestEngine t;
        // The actor manager outlives the engine made for one pass, so it is cleared before the
        // scene is built and again at the end of the pass.
        ActorManager::OnDestroyed();
        GameObject::Create("CameraConreoller")->AddComponent<twofold::CameraConreoller>();
        GameObject* root = twofold::BuildGameUIRoot();
        auto* page = root->GetComponent<twofold::UIRoot>()->GetPage<twofold::UIPageScene>();
        const MapData map = Map(5, {twofold::test::Cell("m", 9, 2, -56)});
        // The two branches differ just in which side of the first frame the build falls on. That
        // frame is when the pages begin and the bands move, so a map built earlier has to travel
        // with them.
        if (isBuiltFirst) page->GetLevelView().ShowMap(map);
        t.RunFrames(1);
        if (!isBuiltFirst) page->GetLevelView().ShowMap(map);
        // Runs in both cases, so that a map built after the first frame also gets one before its
        // positions and physics body are checked.
        t.RunFrames(1);

        GameObject* movePart = root->Find("UIPageMovePart/MovePart");
        ASSERT_NE(movePart, nullptr);
        // One layer from each of the three bands: background, entity and player.
        for (int layer : {-100, -56, -20}) {
            engine::Transform* band = page->GetParentTransform(layer);
            ASSERT_NE(band, nullptr) << layer;
            EXPECT_EQ(band->GetGameObject()->GetParent(), movePart) << layer;
        }
        ASSERT_EQ(page->GetImagesList().size(), 1u);
        GameObject* block = page->GetImagesList()[0]->GetGameObject();
        EXPECT_TRUE(block->IsChildOf(movePart));
        const Vector2 at = UIUtils::GetPosition(block->GetRectTransform());
        // Cell (9, 2) has its centre at 9 * 108 - 960 + 54 = 66 and 2 * 108 - 540 + 54 = -270.
        EXPECT_EQ(at, (Vector2{9 * 108 - 960 + 54, 2 * 108 - 540 + 54}));
        const Vector2 world = UIUtils::GetWorldPosition(block->GetTransform());
        EXPECT_EQ(world, at) << "the move part stands where the page does";
        // Physics works in units of 100 canvas units, so (66, -270) is probed at (0.66, -2.7). A
        // body left behind when the bands moved would not be found there.
        EXPECT_EQ(engine::Physics2D::Get().OverlapPoint(world / 100.0f),
                  block->GetComponent<engine::BoxCollider2D>())
            << "the body sits under its image";
        ActorManager::OnDestroyed();
    }
}

TEST(UIPageSceneWithoutBands, BuildsObjectsAsSceneRoots) {
    TestEngine t;
    // Just the page component on a bare object, with none of the UI tree around it, so no band
    // exists and GetParentTransform answers null.
    auto* page = GameObject::CreateUI("UIPageScene")->AddComponent<UIPageScene>();
    EXPECT_EQ(page->GetParentTransform(-56), nullptr);
    page->GetLevelView().ShowMap(Map(5, {Placed("box_a", 40, 50, -57)}));
    ASSERT_EQ(page->GetImagesList().size(), 1u);
    GameObject* o = page->GetImagesList()[0]->GetGameObject();
    // With no band to hang on, the object is still built, as a root with its record's position.
    // The fixed layer of a pushable box applies as well: -57 becomes -45.
    EXPECT_EQ(o->GetParent(), nullptr);
    EXPECT_EQ(UIUtils::GetPosition(o->GetRectTransform()), (Vector2{40, 50}));
    EXPECT_EQ(o->GetComponent<Actor>()->GetLayer(), -45);
}

}  // namespace
