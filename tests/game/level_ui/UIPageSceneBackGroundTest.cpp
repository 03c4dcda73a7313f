/*
 * Tests the backdrop that the level page builds around a map: scrolling layers chosen by world or
 * theme, and rows of floating debris that show in the inside world. Most tests hand ShowMap a
 * small made-up map, then sort the page's background images by the ability their actors carry. The
 * x of the rightmost object decides how many debris pieces a row gets, so the maps differ mainly
 * in that number. Actors are listed in the shared ActorManager, and a replaced build stays listed
 * until its frame ends, which is why several tests build twice without running a frame. Random
 * draws place the pieces, so tests that need fixed numbers seed the generator just before
 * building.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "game/content/GameDataController.h"
#include "game/content/MapData.h"
#include "game/content/MapDataUtils.h"
#include "game/core/Actor.h"
#include "game/core/ActorManager.h"
#include "game/editor/UIPageEditorPhone.h"
#include "game/level_ui/UIPageScene.h"
#include "game/look/Background.h"
#include "game/objects/HideAtInside.h"
#include "game/ui/UIRoot.h"
#include "game/ui/UIUtils.h"
#include "tests/support/LevelScene.h"
#include "tests/support/TestEngine.h"

using engine::GameObject;
using engine::Vector2;
using twofold::AbilityType;
using twofold::Actor;
using twofold::MapData;
using twofold::SpriteData;
using twofold::UIPageScene;
using twofold::UIUtils;
using twofold::test::Placed;
using twofold::test::TestEngine;

namespace {

// The records are taken by value and moved in, so a caller can pass a braced list without a second
// copy.
MapData Map(int id, std::vector<SpriteData> records, int32_t topic = 0) {
    MapData m;
    m.mapID = id;
    m.topic = topic;
    m.spriteDatas = std::move(records);
    return m;
}

// A map whose rightmost solid object (a ground tile) stands at x.
MapData MapReaching(int id, int64_t x, int32_t topic = 0) {
    // The left tile is always at -906, so x alone moves the right edge. When x is smaller than
    // -906, the fixed tile becomes the rightmost one.
    return Map(id, {Placed("m", -906, -486, -56), Placed("m", x, -486, -56)}, topic);
}

// A null image gives a null actor, and so does an object without an Actor component. Backdrop
// relies on this to skip such entries.
Actor* ActorOf(const engine::Ref<engine::Image>& image) {
    return image ? image->GetGameObject()->GetComponent<Actor>() : nullptr;
}

// The backdrop images carrying `type`, in creation order.
std::vector<Actor*> Backdrop(const UIPageScene& page, AbilityType type) {
    // Creation order matters to the callers: they index the result as row times pieces per row
    // plus column.
    std::vector<Actor*> out;
    for (const auto& image : page.GetImageBackGrounds()) {
        Actor* actor = ActorOf(image);
        if (actor && actor->IsExistAbility(type)) out.push_back(actor);
    }
    return out;
}

std::vector<std::string> LayerNames(const UIPageScene& page) {
    std::vector<std::string> names;
    for (Actor* layer : Backdrop(page, AbilityType::BACKGROUND))
        names.push_back(layer->GetGameObject()->GetName());
    return names;
}

std::string SpriteOf(Actor* actor) {
    const auto& sprite = actor->GetImage()->GetSprite();
    return sprite ? sprite->name : "";
}

// The star layer as every backdrop ends, after its world's or theme's layers.
std::vector<std::string> WithStars(std::vector<std::string> names) {
    // Seven names are added, so a world with five layers of its own gives twelve in all, one with
    // three gives ten and one with two gives nine.
    for (const char* star :
         {"star_a", "star_b", "star_c", "star_a", "star_b", "star_c", "shadow_star"})
        names.push_back(star);
    return names;
}

// The game scene's level page over Scene-atlas sprites of the debris families 0, 1 and 7 and
// two backdrop layers (one a strip to stretch).
class BackdropTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The number in the prefix is one above the family's index: family 7 reads w8_bb_1 to
        // w8_bb_20. The counts differ, so each family wraps at its own length.
        for (const auto& [prefix, count] :
             {std::pair{"w1_bb_", 18}, std::pair{"w2_bb_", 17}, std::pair{"w8_bb_", 20}}) {
            for (int n = 1; n <= count; ++n)
                t.WriteSpritePng("Scene", prefix + std::to_string(n), 3, 3, {90, 80, 150, 255});
        }
        // This sprite is 2 px wide, under the stretching limit of 4 px, while the next is 40 px
        // wide and keeps its size.
        t.WriteSpritePng("Scene", "e_clound_c", 2, 8, {200, 220, 255, 255});
        t.WriteSpritePng("Scene", "c_building_b", 40, 10, {60, 70, 90, 255});
        page = twofold::test::OpenLevelPage(t);
    }

    TestEngine t;
    UIPageScene* page = nullptr;
};

TEST_F(BackdropTest, ALevelShowsItsWorldsLayersThenTheStarsEachAScrollingLayer) {
    page->GetLevelView().ShowMap(MapReaching(5, 100));  // world 0
    EXPECT_EQ(LayerNames(*page), WithStars({"e_clound_c", "d_clound_b", "c_building_b",
                                            "b_building_a", "a_clound_a"}));
    const std::vector<Actor*> layers = Backdrop(*page, AbilityType::BACKGROUND);
    // Five layers of the world and seven of the stars.
    ASSERT_EQ(layers.size(), 12u);
    for (Actor* layer : layers) {
        SCOPED_TRACE(layer->GetGameObject()->GetName());
        engine::RectTransform* rect = layer->GetRectTransform();
        EXPECT_EQ(rect->GetPivot(), (Vector2{0.0f, 0.0f}));
        EXPECT_FALSE(layer->GetImage()->IsRaycastTarget());
        const auto* scrolling = layer->GetAbility<twofold::Background>(AbilityType::BACKGROUND);
        ASSERT_NE(scrolling, nullptr);
        EXPECT_EQ(scrolling->creatCloudActor.size(), 4u);
        // The layer's own container in the band of its layer.
        const GameObject* container = layer->GetGameObject()->GetParent();
        ASSERT_NE(container, nullptr);
        // Layers below -60 hang under LayerBackGround and the rest, such as the last star layer at
        // 0, under LayerPlayer. The name is read two levels up because each image has a container
        // of its own.
        EXPECT_EQ(container->GetParent()->GetName(),
                  layer->GetLayer() < -60 ? "LayerBackGround" : "LayerPlayer");
    }
    // With the pivot at (0, 0) a position is the image's lower left corner, so all three layers
    // start at the same left edge and differ in height.
    EXPECT_EQ(UIUtils::GetPosition(layers[0]->GetRectTransform()), (Vector2{-960.0f, 540.0f}));
    EXPECT_EQ(UIUtils::GetPosition(layers[1]->GetRectTransform()), (Vector2{-960.0f, -540.0f}));
    EXPECT_EQ(UIUtils::GetPosition(layers[5]->GetRectTransform()), (Vector2{-960.0f, 1080.0f}));
    EXPECT_EQ(layers[11]->GetLayer(), 0);
    // A sprite under 4 px wide is stretched over the backdrop; others keep their size.
    EXPECT_EQ(UIUtils::GetSize(layers[0]->GetRectTransform()), (Vector2{945.0f, 540.0f}));
    EXPECT_EQ(UIUtils::GetSize(layers[2]->GetRectTransform()), (Vector2{40.0f, 10.0f}));
    // The reported width is four times the image's own: 4 * 945 = 3780.
    EXPECT_EQ(layers[0]->GetRectTansformWidth(), 3780.0f);
}

TEST_F(BackdropTest, DebrisRowsStartFourSpritesFurtherOnAndWrapInTheirFamily) {
    // 7000 / 350: twenty pieces a row, more than the eighteen sprites of family 0.
    page->GetLevelView().ShowMap(MapReaching(2, 7000));
    const std::vector<Actor*> debris = Backdrop(*page, AbilityType::BROKENTHING);
    // Eight rows of twenty pieces.
    ASSERT_EQ(debris.size(), 160u);
    std::vector<std::string> row0, row1;
    for (int k = 0; k < 20; ++k) {
        row0.push_back(SpriteOf(debris[k]));
        row1.push_back(SpriteOf(debris[20 + k]));
    }
    // Piece k of row r shows sprite (4r + k) mod 18 + 1. Row 0 reaches 18 at k = 17 and wraps to 1
    // at k = 18; row 1 starts at 5, reaches 18 at k = 13 and wraps at k = 14.
    EXPECT_EQ(row0[0], "w1_bb_1");
    EXPECT_EQ(row0[17], "w1_bb_18");
    EXPECT_EQ(row0[18], "w1_bb_1");
    EXPECT_EQ(row1[0], "w1_bb_5");
    EXPECT_EQ(row1[13], "w1_bb_18");
    EXPECT_EQ(row1[14], "w1_bb_1");
    EXPECT_EQ(SpriteOf(debris[7 * 20]), "w1_bb_11");  // row 7 starts at 28 mod 18 + 1
}

TEST_F(BackdropTest, ANarrowLevelBuiltAfterAWideOneInTheSameFrameIsBoundedByItsOwnObjects) {
    twofold::ActorManager& manager = *twofold::ActorManager::GetInstance();
    // No frame is run between the two builds of this test, so the second one starts with the first
    // one's objects still in the manager's lists.
    page->GetLevelView().ShowMap(
        Map(2, {Placed("m", -906, -486, -56), Placed("m", 7000, -486, -56)}));
    ASSERT_EQ(Backdrop(*page, AbilityType::BROKENTHING).size(), 160u);
    // Reading both bounds here also proves that they were found for the wide build, so the later
    // values must come from a new search.
    ASSERT_EQ(UIUtils::GetPosition(manager.GetRightestActor()->GetRectTransform()).x, 7000.0f);
    ASSERT_EQ(UIUtils::GetPosition(manager.GetLeftestActor()->GetRectTransform()).x, -906.0f);

    // The wide build's objects are still listed until the frame ends.
    page->GetLevelView().ShowMap(
        Map(2, {Placed("m", -500, -486, -56), Placed("m", 1400, -486, -56)}));
    // Counting the old object at 7000 would give 20 a row instead of 4.
    EXPECT_EQ(Backdrop(*page, AbilityType::BROKENTHING).size(), 8u * 4u) << "1400 / 350 a row";
    for (Actor* bound :
         {manager.GetRightestActor(), manager.GetLeftestActor(), manager.GetTopestActor()}) {
        ASSERT_NE(bound, nullptr);
        // A bound that is about to be destroyed would leave the manager pointing at an object that
        // is gone after the frame.
        EXPECT_FALSE(bound->GetGameObject()->IsDestroyPending());
    }
    EXPECT_EQ(UIUtils::GetPosition(manager.GetRightestActor()->GetRectTransform()).x, 1400.0f);
    EXPECT_EQ(UIUtils::GetPosition(manager.GetLeftestActor()->GetRectTransform()).x, -500.0f);
}

// Old entries leaving the lists before the frame ends must not hide the new build's first ones.
TEST_F(BackdropTest, TheNewBuildsFirstObjectBoundsItEvenAfterOldEntriesLeaveTheList) {
    twofold::ActorManager& manager = *twofold::ActorManager::GetInstance();
    page->GetLevelView().ShowMap(Map(2, {Placed("m", -906, -486, -56), Placed("m", 7000, -486, -56),
                                         Placed("m", 3000, -486, -56)}));
    // The objects are noted before the second build, because the page's image list then changes.
    std::vector<engine::GameObject*> wide;
    for (const engine::Ref<engine::Image>& image : page->GetImagesList())
        wide.push_back(image->GetGameObject());
    ASSERT_EQ(wide.size(), 3u);

    // The object at 1400 is listed first and is also the rightmost, so skipping one entry too many
    // would lose exactly the bound that is checked.
    page->GetLevelView().ShowMap(
        Map(2, {Placed("m", 1400, -486, -56), Placed("m", -500, -486, -56)}));
    // Two of the wide build's objects go at once, out of order: the lists drop their entries.
    engine::DestroyImmediate(wide[2]);
    engine::DestroyImmediate(wide[0]);
    manager.RemoveNullActors();
    // Clearing the remembered bounds makes the getters search the shortened lists again instead of
    // returning an earlier answer.
    manager.actorRightest = nullptr;
    manager.actorLeftest = nullptr;
    ASSERT_NE(manager.GetRightestActor(), nullptr);
    EXPECT_EQ(UIUtils::GetPosition(manager.GetRightestActor()->GetRectTransform()).x, 1400.0f);
    EXPECT_EQ(UIUtils::GetPosition(manager.GetLeftestActor()->GetRectTransform()).x, -500.0f);
}

// The count is x / 350 rounded down, never below 0: 349 gives 0, 350 gives 1 and 3000 gives 8. The
// town map doubles it and halves the step. The cap of 64 comes after the doubling: 15000 / 350 is
// 42, doubled 84, cut to 64.
TEST(BackdropDebris, PiecesPerRowFollowTheRightmostObjectUpToTheCap) {
    const struct {
        const char* what;
        int mapID;
        int64_t x;
        int perRow;
        int step;  // px between pieces of a row
        bool isCapped;
    } cases[] = {
        {"x 349", 5, 349, 0, 600, false},
        {"left of the origin", 5, -2000, 0, 600, false},
        {"x 350", 5, 350, 1, 600, false},
        {"x 3000", 5, 3000, 8, 600, false},
        {"x 3000 on the town map", twofold::MapDataUtils::GetTownMapID(), 3000, 16, 300, false},
        {"a community level's object at a huge x", 0, 4000000000LL, 64, 600, true},
        {"the town map doubled past the cap", twofold::MapDataUtils::GetTownMapID(), 15000, 64, 300,
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own engine, so no actors or listed bounds carry over from the case
        // before.
        TestEngine t;
        UIPageScene* page = twofold::test::OpenLevelPage(t);
        std::vector<std::string> warnings;
        // Warnings are filtered by the word debris, so unrelated ones raised while the map is
        // built do not count.
        const int listener =
            engine::Log::Subscribe([&](engine::LogKind kind, const std::string& m) {
                if (kind == engine::LogKind::Warning && m.find("debris") != std::string::npos)
                    warnings.push_back(m);
            });
        page->GetLevelView().ShowMap(MapReaching(c.mapID, c.x));
        // The listener holds a reference to the local warnings list, so it has to go before that
        // list does at the end of the case.
        engine::Log::Unsubscribe(listener);
        const std::vector<Actor*> debris = Backdrop(*page, AbilityType::BROKENTHING);
        ASSERT_EQ(debris.size(), static_cast<size_t>(8 * c.perRow));
        EXPECT_EQ(warnings.size(), c.isCapped ? 1u : 0u);
        for (size_t i = 0; i < debris.size(); ++i) {
            // With 0 pieces a row the list is empty and the loop body never runs, so the division
            // by perRow is never reached with 0.
            const int r = static_cast<int>(i) / c.perRow, k = static_cast<int>(i) % c.perRow;
            const Vector2 pos = UIUtils::GetPosition(debris[i]->GetRectTransform());
            // The grid place before the random shift. With 8 a row, piece 9 is row 1, column 1: x
            // 600 - 960 = -360 and y 160 + 200 = 360.
            const float x0 = static_cast<float>(c.step * k - 960);
            const float y0 = static_cast<float>(160 + 200 * r);
            // The shift is a whole number from -50 to 49 on each axis, which is why the upper
            // bound is one less and x has no fraction.
            EXPECT_TRUE(pos.x >= x0 - 50 && pos.x <= x0 + 49) << i << ": x " << pos.x;
            EXPECT_TRUE(pos.y >= y0 - 50 && pos.y <= y0 + 49) << i << ": y " << pos.y;
            EXPECT_EQ(pos.x, std::trunc(pos.x));
            GameObject* object = debris[i]->GetGameObject();
            EXPECT_EQ(debris[i]->GetLayer(), -95);
            EXPECT_EQ(object->GetParent()->GetParent()->GetName(), "LayerBackGround");
            EXPECT_EQ(object->GetName(), "GameObject");  // no name of its own
            EXPECT_FALSE(debris[i]->GetImage()->IsRaycastTarget());
            const auto* hide =
                debris[i]->GetAbility<twofold::HideAtInside>(AbilityType::HIDEATINSIDE);
            ASSERT_NE(hide, nullptr);
            // The ability normally hides its actor in the inside world; reversed, it hides the
            // debris in the outside world.
            EXPECT_TRUE(hide->GetIsReverse());
            EXPECT_FALSE(object->ActiveSelf()) << "debris shows in the inside world only";
        }
    }
}

TEST_F(BackdropTest, TheLastWorldShowsItsFirstLayerAndOneOfTheNextTwo) {
    std::set<std::string> seconds;
    // Sixteen seeds are enough for both choices to turn up. The set then proves that both occur
    // and that no third one does.
    for (uint64_t seed = 1; seed <= 16; ++seed) {
        engine::Random::InitState(seed);
        page->GetLevelView().ShowMap(MapReaching(20, 100));
        const std::vector<std::string> names = LayerNames(*page);
        // Two world layers and seven star layers; the star at index 2 shows that just one of the
        // two candidates was taken.
        ASSERT_EQ(names.size(), 9u);
        EXPECT_EQ(names[0], "w4_clound");
        seconds.insert(names[1]);
        EXPECT_EQ(names[2], "star_a");
    }
    EXPECT_EQ(seconds, (std::set<std::string>{"w4_bg_a", "w4_bg_d"}));

    page->GetLevelView().ShowMap(MapReaching(32, 100));
    EXPECT_EQ(LayerNames(*page), WithStars({"w4_clound", "w4_bg_08"}));
    // Map 32 draws too: the next build's numbers are those of a map 20 build.
    engine::Random::InitState(5);
    page->GetLevelView().ShowMap(MapReaching(32, 100));
    const uint64_t afterMap32 = engine::Random::Shared().NextU64();
    engine::Random::InitState(5);
    page->GetLevelView().ShowMap(MapReaching(20, 100));
    // Both builds start from the same seed, and an object at x 100 gives no debris. An equal next
    // number means that map 32, whose second layer is fixed, still used up the same draws as map
    // 20.
    EXPECT_EQ(engine::Random::Shared().NextU64(), afterMap32);

    // A theme of one layer on such a map: the second layer would lie past the list's end.
    page->ShowBackGroundForTopic(2);
    EXPECT_EQ(LayerNames(*page), WithStars({"w3_a"}));
}

TEST_F(BackdropTest, ACommunityLevelTakesItsThemeAndTellsTheEditor) {
    page->GetLevelView().ShowMap(MapReaching(0, 1000, 7));
    EXPECT_EQ(LayerNames(*page), WithStars({"w8_c", "w8_a"}));
    const std::vector<Actor*> debris = Backdrop(*page, AbilityType::BROKENTHING);
    // 1000 / 350 gives 2 a row, times eight rows.
    ASSERT_EQ(debris.size(), 16u);
    EXPECT_EQ(SpriteOf(debris[0]), "w8_bb_1");
    twofold::UIPageEditorPhone* editor =
        twofold::UIRoot::GetInstance()->GetPage<twofold::UIPageEditorPhone>();
    ASSERT_NE(editor, nullptr);
    // Building the map also passes the theme on to the editor page, although that page was not
    // opened here.
    EXPECT_EQ(editor->GetTopicIndex(), 7);

    // A downloaded theme outside 0..9 reads as the first theme.
    page->GetLevelView().ShowMap(MapReaching(0, 1000, 42));
    // Theme 42 is read as 0, for the layers as well as for the debris family below.
    EXPECT_EQ(LayerNames(*page), WithStars({"w1_c", "w1_b", "w1_a"}));
    EXPECT_EQ(SpriteOf(Backdrop(*page, AbilityType::BROKENTHING).at(0)), "w1_bb_1");
}

TEST_F(BackdropTest, ARebuildLeavesOnlyTheNewBackdropAndARestartKeepsIt) {
    // Counts over everything the manager lists and not just over the page's images, so leftovers
    // of an earlier build would show up. Entries that are not live are skipped, and each ability
    // test adds 0 or 1.
    const auto countShown = [] {
        size_t layers = 0, copies = 0, debris = 0;
        for (const auto& entry : *twofold::ActorManager::GetInstance()->GetAllActors()) {
            if (!twofold::ActorManager::IsLive(entry)) continue;
            layers += entry->IsExistAbility(AbilityType::BACKGROUND);
            copies += entry->IsExistAbility(AbilityType::BACKGROUNDAPPEND);
            debris += entry->IsExistAbility(AbilityType::BROKENTHING);
        }
        return std::vector<size_t>{layers, copies, debris};
    };
    page->GetLevelView().ShowMap(MapReaching(1, 930));
    t.RunFrames(1);
    // This is a copy, because the page's own list is replaced by the rebuild. Its references read
    // as empty once their objects are destroyed, which the last loop depends on.
    const std::vector<engine::Ref<engine::Image>> first = page->GetImageBackGrounds();
    // Map 1 has three layers of its own and seven of stars. Each of the ten has four copies,
    // giving 40, and 930 / 350 gives 2 pieces in each of eight rows.
    EXPECT_EQ(countShown(), (std::vector<size_t>{10, 40, 16}));

    page->RefreshMap();
    t.RunFrames(1);
    // The same references mean that a restart reuses the images and does not build equal ones
    // again.
    EXPECT_EQ(page->GetImageBackGrounds(), first);

    page->GetLevelView().ShowMap(MapReaching(1, 930));
    t.RunFrames(1);
    EXPECT_EQ(countShown(), (std::vector<size_t>{10, 40, 16}));
    for (const auto& image : first)
        EXPECT_FALSE(image) << "the first build's backdrop is gone";
}

TEST_F(BackdropTest, DebrisBobsAlongTheSamePathsFrameAfterFrame) {
    // The seed fixes places and bobs alike, so a change in the number or order of draws during the
    // build alters the recorded values below.
    engine::Random::InitState(7);
    page->GetLevelView().ShowMap(MapReaching(2, 7000));  // 160 pieces
    const std::vector<Actor*> debris = Backdrop(*page, AbilityType::BROKENTHING);
    ASSERT_EQ(debris.size(), 160u);
    const struct {
        int frame;  // 0.02 s each; the longest bob lasts 12 s
        size_t piece;
        // Frame 0 shows the shifted grid places. Piece 77 is row 3, column 17: its grid place is
        // (9240, 760), and the shift of (26, 17) makes it (9266, 777). In later rows x stays the
        // same, because the bob moves y alone.
        float x, y;  // local position, recorded from one run of this seed; each bob turns
    } cases[] = {
        {0, 0, -916.0f, 184.0f},           {0, 77, 9266.0f, 777.0f},
        {0, 159, 10472.0f, 1513.0f},       {1, 0, -916.0f, 184.177811f},
        {1, 77, 9266.0f, 776.597351f},     {1, 159, 10472.0f, 1512.55408f},
        {2, 0, -916.0f, 184.355637f},      {2, 77, 9266.0f, 776.194641f},
        {2, 159, 10472.0f, 1512.10815f},   {50, 0, -916.0f, 192.890823f},
        {50, 77, 9266.0f, 756.866333f},    {50, 159, 10472.0f, 1490.70386f},
        {151, 0, -916.0f, 210.850266f},    {151, 77, 9266.0f, 716.196289f},
        {151, 159, 10472.0f, 1445.66565f}, {400, 0, -916.0f, 255.126526f},
        {400, 77, 9266.0f, 775.161133f},   {400, 159, 10472.0f, 1474.06653f},
        {601, 0, -916.0f, 289.048676f},    {601, 77, 9266.0f, 697.901489f},
        {601, 159, 10472.0f, 1502.1283f},  {1200, 0, -916.0f, 185.464142f},
        {1200, 77, 9266.0f, 771.483459f},  {1200, 159, 10472.0f, 1490.36487f},
    };
    int frame = 0;
    for (const auto& c : cases) {
        // The rows are sorted by frame, so the difference is never negative. It is 0 for the
        // second and third piece of a frame.
        t.RunFrames(c.frame - frame);
        frame = c.frame;
        SCOPED_TRACE(testing::Message() << "frame " << c.frame << ", piece " << c.piece);
        const engine::Vector3 pos = debris[c.piece]->GetTransform()->GetLocalPosition();
        EXPECT_EQ(pos.x, c.x);
        EXPECT_EQ(pos.y, c.y);
    }
}

// What the player sees of the debris as the worlds switch: shown and bobbing inside only, and a
// restart keeps it so in either world.
TEST_F(BackdropTest, DebrisShowsAndBobsInTheInsideWorldOnlyAcrossARestart) {
    twofold::GameDataController& data = *twofold::GameDataController::GetInstance();
    twofold::ActorManager& manager = *twofold::ActorManager::GetInstance();
    // The world is chosen before the build, because the debris takes its first visibility from it.
    data.SetIsInside(false);
    engine::Random::InitState(3);
    page->GetLevelView().ShowMap(MapReaching(2, 1400));
    const std::vector<Actor*> debris = Backdrop(*page, AbilityType::BROKENTHING);
    ASSERT_EQ(debris.size(), 32u);
    // The count uses the state in the hierarchy, so a piece under a hidden parent is not taken as
    // shown.
    const auto shown = [&debris] {
        size_t n = 0;
        for (Actor* piece : debris)
            n += piece->GetGameObject()->ActiveInHierarchy();
        return n;
    };
    const auto heights = [&debris] {
        std::vector<float> ys;
        for (Actor* piece : debris)
            ys.push_back(piece->GetTransform()->GetLocalPosition().y);
        return ys;
    };
    t.RunFrames(1);
    EXPECT_EQ(shown(), 0u) << "hidden in the outside world";

    // The flag is set first and the manager told afterwards, so whatever reacts to the change
    // already reads the new world.
    data.SetIsInside(true);
    manager.OnGameChangeToInsideWorld();
    EXPECT_EQ(shown(), debris.size());
    // Heights are compared piece by piece over the same ten frames, so one piece standing still is
    // enough to fail.
    const std::vector<float> before = heights();
    t.RunFrames(10);
    const std::vector<float> after = heights();
    for (size_t i = 0; i < debris.size(); ++i)
        EXPECT_NE(after[i], before[i]) << "piece " << i << " bobs while shown";

    manager.OnGameStateEnterRestart();
    EXPECT_EQ(shown(), debris.size()) << "a restart inside keeps the debris shown";
    data.SetIsInside(false);
    manager.OnGameChangeToOutsideWorld();
    EXPECT_EQ(shown(), 0u);
    manager.OnGameStateEnterRestart();
    EXPECT_EQ(shown(), 0u) << "a restart outside keeps it hidden";
    // Here the flag changes without the manager being told. The restart alone has to read it and
    // bring the debris back.
    data.SetIsInside(true);
    manager.OnGameStateEnterRestart();
    EXPECT_EQ(shown(), debris.size()) << "a restart follows the world shown now";
}

}  // namespace
