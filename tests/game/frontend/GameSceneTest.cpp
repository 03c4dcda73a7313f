/*
 * Opens the registered game scene on a test engine with a small map file and checks that the
 * camera, the flow controller, the UI pages, the drawing bands and the side walls are in place,
 * and that map records turn into actors. The GameScene helper names the next map and registers the
 * scenes when constructed; the test then writes the map file and calls Open. That order matters,
 * because the level flow reads the file by itself in the first frames after the scene opens.
 */
#include "game/frontend/GameSceneBuilder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/content/MapUtils.h"
#include "game/content/ReadMapUtils.h"
#include "game/core/Actor.h"
#include "game/flow/GameController.h"
#include "game/flow/SceneHelper.h"
#include "game/frontend/GameScenes.h"
#include "game/level_ui/UIPagePhonePart.h"
#include "game/level_ui/UIPageScene.h"
#include "game/player/CameraConreoller.h"
#include "game/ui/UIRoot.h"
#include "game/ui/UIUtils.h"
#include "tests/support/LevelScene.h"
#include "tests/support/TestEngine.h"

using engine::GameObject;
using twofold::MapData;
using twofold::SpriteData;
using twofold::UIPageScene;
using twofold::test::Placed;
using twofold::test::TestEngine;

namespace {

// Editor template ids: maps the catalogue knows and gives no rules of their own.
constexpr int FIXTURE_MAP = 98;
// Its content equals that of the first map apart from the id, so a map read by hand can be told
// from the one the flow opened.
constexpr int OTHER_MAP = 99;

// A small level: a floor, a box on it, the exit.
MapData FixtureMap(int id) {
    MapData m;
    m.mapID = id;
    m.memoryCount = 1;
    // The order of the records counts: the tests take the box from index 3 of the page's image
    // list. The floor pieces stand 108 apart (-906, -798, -690), and the box at y -108 is one such
    // step above the middle piece at -216.
    m.spriteDatas = std::vector<SpriteData>{
        Placed("l", -906, -216, -56), Placed("m", -798, -216, -56), Placed("r", -690, -216, -56),
        Placed("box_a", -798, -108, -57), Placed("entrance_r", -690, -102, -58)};
    return m;
}

// The registered game scene opened on a headless engine.
struct GameScene {
    // The next map id is static state that the scene picks up when it opens, so it is set before
    // Open is called.
    explicit GameScene(int mapID) {
        twofold::SceneHelper::SetNextMapID(mapID);
        twofold::RegisterGameScenes(t.Get());
    }
    // Kept apart from the constructor because ASSERT cannot be used there, and because the tests
    // write their map files in between. The active scene is checked only after a frame has run.
    void Open() {
        ASSERT_TRUE(t.Get().Scenes().LoadScene(twofold::SceneHelper::SCENE_GAME));
        t.RunFrames(1);
        ASSERT_EQ(t.Get().Scenes().ActiveSceneIndex(), twofold::SceneHelper::SCENE_GAME);
    }
    engine::Scene* Scene() { return t.Get().Scenes().ActiveScene(); }
    UIPageScene* Page() { return twofold::GameController::GetUIPageScene(); }

    TestEngine t;
};

TEST(GameScene, BuildsTheCameraTheFlowAndTheLevelPage) {
    GameScene s(FIXTURE_MAP);
    s.t.WriteAsset("Map/98.json", twofold::MapUtils::ToFileText(FixtureMap(FIXTURE_MAP)));
    s.Open();
    s.t.RunFrames(1);  // the pages have begun: the bands are in the move part
    engine::Scene* scene = s.Scene();
    std::vector<std::string> roots;
    for (GameObject* o : scene->Roots())
        roots.push_back(o->GetName());
    // Looked up by name, so neither the order of the roots nor additional ones matter.
    for (const char* name : {"Main Camera", "GameController", "UIRoot"})
        EXPECT_NE(std::find(roots.begin(), roots.end(), name), roots.end()) << name;
    GameObject* cameraObject = scene->FindRoot("Main Camera");
    EXPECT_NE(cameraObject->GetComponent<engine::Camera>(), nullptr);
    EXPECT_NE(twofold::GameController::GetInstance(), nullptr);
    // The level camera sits on the camera's own object and drives that camera.
    auto* camera = twofold::CameraConreoller::GetInstance();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->GetGameObject(), cameraObject);
    EXPECT_EQ(camera->GetCamera(), cameraObject->GetComponent<engine::Camera>());

    GameObject* uiRoot = scene->FindRoot("UIRoot");
    auto* root = uiRoot->GetComponent<twofold::UIRoot>();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(twofold::UIRoot::GetInstance(), root);
    ASSERT_NE(root->GetPage<twofold::UIPageScene>(), nullptr);
    EXPECT_NE(root->GetPageFindingAgain<twofold::UIPagePhonePart>(), nullptr);

    const struct {
        const char* band;
        int order;
    } bands[] = {{"LayerBackGround", -100}, {"LayerEntity", -60}, {"LayerPlayer", -20}};
    // The orders rise from back to front: background at -100, entities at -60, player at -20. The
    // effective order is compared, which is what the canvas really draws with.
    for (const auto& b : bands) {
        GameObject* o = uiRoot->Find(std::string("UIPageMovePart/MovePart/") + b.band);
        ASSERT_NE(o, nullptr) << b.band;
        EXPECT_EQ(o->GetComponent<engine::Canvas>()->EffectiveSortingOrder(), b.order);
    }
    // Besides returning the position, this checks that the wall carries a collider.
    auto wallX = [&](const char* name) {
        GameObject* o = uiRoot->Find(std::string("UIPageScene/") + name);
        EXPECT_NE(o->GetComponent<engine::BoxCollider2D>(), nullptr);
        return o->GetRectTransform()->GetAnchoredPosition().x;
    };
    // The walls may stand further out but not closer in, which leaves at least 1920 units between
    // their anchored positions.
    EXPECT_LE(wallX("ColliderLeft"), -960.0f);
    EXPECT_GE(wallX("ColliderRight"), 960.0f);
    GameObject* dialog = uiRoot->Find("UIPageScene/UICommonPart/ImageDialog");
    ASSERT_NE(dialog, nullptr);
    // Looks at the dialog's own flag, so a hidden parent could not make this pass.
    EXPECT_FALSE(dialog->ActiveSelf());
}

// Map 98 is shown by the flow, then 99 is read directly over it. The list holding exactly five
// images afterwards shows that reading replaces the earlier map's entries instead of adding to
// them.
TEST(GameScene, ReadsAMapFileIntoActorsOnThePageBands) {
    GameScene s(FIXTURE_MAP);
    s.t.WriteAsset("Map/98.json", twofold::MapUtils::ToFileText(FixtureMap(FIXTURE_MAP)));
    s.t.WriteAsset("Map/99.json", twofold::MapUtils::ToFileText(FixtureMap(OTHER_MAP)));
    s.Open();
    s.t.RunFrames(2);  // the level flow has shown its own map
    UIPageScene* page = s.Page();
    ASSERT_NE(page, nullptr);

    // Takes effect within the call: the id, the memory count and the image list are checked before
    // another frame runs.
    ASSERT_TRUE(twofold::ReadMapUtils::ReadMap(OTHER_MAP));
    EXPECT_EQ(page->GetCurMapID(), OTHER_MAP);
    EXPECT_EQ(page->GetCurMapMemoryCount(), 1);
    // Read before a frame runs: the box's body snaps it to its row's centre afterwards.
    ASSERT_EQ(page->GetImagesList().size(), 5u);
    // Copies the position out before the next frame moves the box; the comparison further down
    // uses this copy.
    const engine::Vector2 boxPos = twofold::UIUtils::GetPosition(
        page->GetImagesList()[3]->GetGameObject()->GetRectTransform());
    s.t.RunFrames(1);
    const auto& images = page->GetImagesList();
    ASSERT_EQ(images.size(), 5u);
    GameObject* entity = s.Scene()->FindRoot("UIRoot")->Find("UIPageMovePart/MovePart/LayerEntity");
    for (const auto& image : images) {
        ASSERT_TRUE(image);
        GameObject* o = image->GetGameObject();
        EXPECT_TRUE(o->IsChildOf(entity)) << o->GetName();
        EXPECT_TRUE(o->ActiveInHierarchy()) << o->GetName();
    }
    EXPECT_EQ(boxPos, (engine::Vector2{-798, -108}));
    // Entry 3 is the record placed as box_a, so this shows that the actor's abilities are set up
    // from the sprite record.
    EXPECT_TRUE(images[3]->GetGameObject()->GetComponent<twofold::Actor>()->IsExistAbility(
        twofold::AbilityType::PUSHABLE));
    // A missing level shows nothing and keeps the shown one.
    EXPECT_FALSE(twofold::ReadMapUtils::ReadMap(73));
    // No file was written for map 73, so the read returns false and the page stays on 99.
    EXPECT_EQ(page->GetCurMapID(), OTHER_MAP);
}

// Nothing here calls ReadMap; the map comes from the id given to SceneHelper before the scene
// opened. The list has one image more than after a read by hand, 5 + 1 = 6, because the eagle
// belongs to the level start and not to the map file.
TEST(GameScene, TheLevelFlowShowsTheNextMapWhenTheSceneOpens) {
    GameScene s(FIXTURE_MAP);
    s.t.WriteAsset("Map/98.json", twofold::MapUtils::ToFileText(FixtureMap(FIXTURE_MAP)));
    s.Open();
    s.t.RunFrames(2);
    ASSERT_NE(s.Page(), nullptr);
    EXPECT_EQ(s.Page()->GetCurMapID(), FIXTURE_MAP);
    // The fixture's five records and the eagle the level start makes, which lists its image.
    EXPECT_EQ(s.Page()->GetImagesList().size(), 6u);
}

}  // namespace
