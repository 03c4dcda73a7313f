// The world scene as its builder makes it: every part the world page names, a map that fills the
// screen whichever pad is centred, a list whose every row can be scrolled into view, touches that
// reach the back button and the rows, and pictures from the atlases.
#include "game/frontend/WorldSceneBuilder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/content/GameData.h"
#include "game/content/MapDataUtils.h"
#include "game/core/ActorManager.h"
#include "game/flow/CommonLoading.h"
#include "game/flow/SceneHelper.h"
#include "game/frontend/GameScenes.h"
#include "game/frontend/Level.h"
#include "game/frontend/UIPageWorld.h"
#include "game/look/AtlasHelper.h"
#include "game/look/FrameAnimation.h"
#include "game/ui/MyButton.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using twofold::SceneHelper;
using twofold::UIPageWorld;
using twofold::test::TestEngine;

constexpr int LEVEL_COUNT = 32;
constexpr Vector2 HALF_SCREEN{960.0f, 540.0f};  // px

class WorldSceneBuilderTest : public ::testing::Test {
  protected:
    // The world scene, loaded as the game loads it; with the atlases the build makes when
    // `isWithAtlases`.
    void Open(bool isWithAtlases = false) {
        if (isWithAtlases) {
#ifdef TWOFOLD_SPRITE_ATLAS_DIR
            std::filesystem::copy(TWOFOLD_SPRITE_ATLAS_DIR, t.AssetsFolder() / "SpriteAtlas",
                                  std::filesystem::copy_options::recursive);
#endif
        }
        twofold::RegisterGameScenes(t.Get());
        t.Get().Scenes().LoadScene(SceneHelper::SCENE_WORLD);
        t.RunFrames(2);
        ASSERT_EQ(t.Get().Scenes().ActiveSceneIndex(), SceneHelper::SCENE_WORLD);
        root = t.Get().Scenes().ActiveScene()->FindRoot("UIRootWorld");
        ASSERT_NE(root, nullptr);
        page = root->GetComponentInChildren<UIPageWorld>();
        ASSERT_NE(page, nullptr);
    }

    // Where `object` stands from the screen's centre, in canvas px.
    Vector2 FromCentre(const GameObject* object) const {
        const engine::Vector3 at = object->GetTransform()->GetPosition();
        const engine::Vector3 centre = page->GetTransform()->GetPosition();
        return {at.x - centre.x, at.y - centre.y};
    }

    // Presses and releases a finger on `object`, where it stands on the screen.
    void Tap(const GameObject* object) {
        const engine::Vector3 at = object->GetTransform()->GetPosition();
        const Vector2 screen = page->GetCanvas()->GetRootCanvas()->CanvasToScreen({at.x, at.y});
        engine::Input::InjectTouch(1, engine::TouchPhase::Began, screen);
        t.RunFrames(1);
        engine::Input::InjectTouch(1, engine::TouchPhase::Ended, screen);
        t.RunFrames(1);
    }

    TestEngine t;
    GameObject* root = nullptr;
    UIPageWorld* page = nullptr;
};

TEST_F(WorldSceneBuilderTest, EveryPartThePageNamesIsInTheScene) {
    Open();
    const GameObject* cameraObject = t.Get().Scenes().ActiveScene()->FindRoot("Main Camera");
    ASSERT_NE(cameraObject, nullptr);
    auto* camera = cameraObject->GetComponent<engine::Camera>();
    EXPECT_EQ(page->camera.Get(), camera);
    EXPECT_EQ(root->GetComponent<engine::Canvas>()->EffectiveCamera(), camera);
    const engine::Color sky = camera->GetBackgroundColor();
    EXPECT_NEAR(sky.r, 99.0f / 255.0f, 1e-6);
    EXPECT_NEAR(sky.g, 172.0f / 255.0f, 1e-6);
    EXPECT_EQ(sky.b, 1.0f);
    EXPECT_EQ(sky.a, 1.0f);

    // The map: the backdrops and the pads in one container at the image scale, in the part the
    // page pans.
    ASSERT_NE(page->transMovePart.Get(), nullptr);
    ASSERT_EQ(page->levels.size(), static_cast<size_t>(LEVEL_COUNT));
    const GameObject* map = page->levels[0]->GetGameObject()->GetParent();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->GetParent(), page->transMovePart->GetGameObject());
    EXPECT_EQ(map->GetTransform()->GetLocalScale().x, 4.0f);
    EXPECT_EQ(map->GetTransform()->GetLocalScale().y, 4.0f);
    std::set<std::pair<float, float>> places;
    for (int i = 0; i < LEVEL_COUNT; ++i) {
        twofold::Level* pad = page->levels[static_cast<size_t>(i)].Get();
        ASSERT_NE(pad, nullptr) << i;
        EXPECT_EQ(pad->GetGameObject()->GetName(), "Level" + std::to_string(i + 1));
        EXPECT_EQ(pad->GetGameObject()->GetParent(), map);
        const Vector2 at = pad->GetRectTransform()->GetAnchoredPosition();
        places.insert({at.x, at.y});
    }
    EXPECT_EQ(places.size(), static_cast<size_t>(LEVEL_COUNT)) << "each pad has a place of its own";
    ASSERT_EQ(page->imageScene.size(), 4u);
    for (size_t k = 0; k < page->imageScene.size(); ++k) {
        ASSERT_NE(page->imageScene[k].Get(), nullptr) << k;
        EXPECT_EQ(page->imageScene[k]->GetGameObject()->GetParent(), map);
    }

    // The list: its rows in the scroll view's content, each with the parts the page fills, and
    // wired to the page while they were shown.
    ASSERT_NE(page->scrollrect.Get(), nullptr);
    ASSERT_NE(page->rectScroll.Get(), nullptr);
    EXPECT_EQ(page->scrollrect->GetContent(), page->rectScroll.Get());
    ASSERT_EQ(page->imageLevelBGs.size(), static_cast<size_t>(LEVEL_COUNT));
    for (int i = 0; i < LEVEL_COUNT; ++i) {
        const std::string name = "ImageLevelBG" + std::to_string(i + 1);
        SCOPED_TRACE(name);
        const engine::Image* rowImage = page->imageLevelBGs[static_cast<size_t>(i)].Get();
        ASSERT_NE(rowImage, nullptr);
        const GameObject* row = rowImage->GetGameObject();
        EXPECT_EQ(row->GetName(), name);
        EXPECT_EQ(row->GetParent(), page->rectScroll->GetGameObject());
        EXPECT_EQ(page->GetButton(name), row->GetComponent<engine::Button>());
        EXPECT_NE(page->GetButton(name), nullptr);
        for (const char* part : {"ImageLevel1", "ImageLevel2"}) {
            const GameObject* child = row->FindChild(part);
            ASSERT_NE(child, nullptr) << part;
            EXPECT_NE(child->GetComponent<engine::Image>(), nullptr) << part;
        }
        const GameObject* count = row->FindChild("TextCollectCount");
        ASSERT_NE(count, nullptr);
        EXPECT_NE(count->GetComponent<engine::Text>(), nullptr);
    }

    const twofold::MyButton* back = page->GetMyButton("ButtonBack");
    ASSERT_NE(back, nullptr);
    EXPECT_NE(page->imageEagle.Get(), nullptr);
    ASSERT_NE(page->imageMask.Get(), nullptr);
    EXPECT_EQ(page->imageMask->GetColor().a, 0.0f) << "the mask waits clear";
    // The page's messages: a panel over the page, waiting hidden.
    const GameObject* panel = root->Find("Waiting/CommonLoading");
    ASSERT_NE(panel, nullptr);
    EXPECT_NE(panel->GetComponent<twofold::CommonLoading>(), nullptr);
    EXPECT_FALSE(panel->ActiveSelf());

    // The pads animate as actors, but none is one of the game's actors.
    const auto* actors = twofold::ActorManager::IsInstanceNull()
                             ? nullptr
                             : twofold::ActorManager::GetInstance()->GetAllActors();
    if (actors) {
        for (const engine::Ref<twofold::Actor>& actor : *actors)
            EXPECT_EQ(dynamic_cast<twofold::Level*>(actor.Get()), nullptr)
                << actor->GetGameObject()->GetName();
    }
}

TEST_F(WorldSceneBuilderTest, WhicheverPadIsCentredTheMapFillsTheScreen) {
    Open();
    engine::RectTransform* movePart = page->transMovePart.Get();
    for (int i = 0; i < LEVEL_COUNT; ++i) {
        SCOPED_TRACE("level index " + std::to_string(i));
        // The page's pan: the pad's place at the map's scale plus the map's own place.
        twofold::Level* pad = page->levels[static_cast<size_t>(i)].Get();
        const GameObject* map = pad->GetGameObject()->GetParent();
        const Vector2 p = pad->GetRectTransform()->GetAnchoredPosition() * 4.0f +
                          map->GetRectTransform()->GetAnchoredPosition();
        movePart->SetLocalPosition({-p.x, -p.y, 0.0f});
        const Vector2 padAt = FromCentre(pad->GetGameObject());
        EXPECT_NEAR(padAt.x, 0.0f, 0.01f);
        EXPECT_NEAR(padAt.y, 0.0f, 0.01f);
        for (const auto& backdrop : page->imageScene) {
            const Vector2 centre = FromCentre(backdrop->GetGameObject());
            const engine::Vector3 scale = backdrop->GetTransform()->GetLossyScale();
            const Vector2 half = backdrop->GetGameObject()->GetRectTransform()->GetSize() * 0.5f;
            EXPECT_GE(half.x * scale.x - std::abs(centre.x), HALF_SCREEN.x);
            EXPECT_GE(half.y * scale.y - std::abs(centre.y), HALF_SCREEN.y);
        }
    }
}

TEST_F(WorldSceneBuilderTest, EveryRowScrollsIntoViewAndTheListStaysAtItsEnds) {
    Open();
    // Past the page's own opening moves of the list.
    t.RunSeconds(0.6);
    engine::RectTransform* content = page->rectScroll.Get();
    // The content heights the page scrolls the list to for the row of each level index.
    const auto target = [](int index) {
        if (index > 27) return 3270.0f;
        if (index < 4) return 0.0f;
        return 135.0f * static_cast<float>(index) - 477.5f;
    };
    for (int i = 0; i < LEVEL_COUNT; ++i) {
        content->SetAnchoredPosition({content->GetAnchoredPosition().x, target(i)});
        const GameObject* row = page->imageLevelBGs[static_cast<size_t>(i)]->GetGameObject();
        const float y = FromCentre(row).y;
        const float half = row->GetRectTransform()->GetSize().y * 0.5f;
        EXPECT_LE(y + half, HALF_SCREEN.y) << "row " << i + 1;
        EXPECT_GE(y - half, -HALF_SCREEN.y) << "row " << i + 1;
    }
    // Left at either end, the scroll view keeps the list there.
    for (const float end : {0.0f, 3270.0f}) {
        content->SetAnchoredPosition({content->GetAnchoredPosition().x, end});
        t.RunSeconds(0.3);
        EXPECT_NEAR(content->GetAnchoredPosition().y, end, 0.5f);
    }
}

TEST_F(WorldSceneBuilderTest, TouchesReachTheBackButtonAndTheRowsOverTheMapAndTheMask) {
    // The finished story's map, which shows its rows and back button.
    twofold::GameData::isForbidAutoEnterLevel = true;
    Open();
    t.RunSeconds(0.6);
    int backPresses = 0;
    page->GetMyButton("ButtonBack")->m_OnClick.AddListener([&backPresses] { ++backPresses; });
    int rowClicks = 0;
    engine::Button* row = page->GetButton("ImageLevelBG1");
    row->OnClick().AddListener([&rowClicks] { ++rowClicks; });
    Tap(row->GetGameObject());
    EXPECT_EQ(rowClicks, 1);
    Tap(page->GetMyButton("ButtonBack")->GetGameObject());
    EXPECT_EQ(backPresses, 1);
}

TEST_F(WorldSceneBuilderTest, TheListsOwnMoveChoosesNoOtherLevel) {
    // The finished story: a row near either end moves the list to that end; when the scroll
    // view is back on, its report of that move leaves the level as chosen.
    twofold::GameData::isForbidAutoEnterLevel = true;
    Open();
    t.RunSeconds(0.6);
    for (const int row : {32, 2, 30}) {
        SCOPED_TRACE(row);
        Tap(page->GetButton("ImageLevelBG" + std::to_string(row))->GetGameObject());
        t.RunSeconds(1.0);
        EXPECT_EQ(twofold::UIPageWorld::GetWorldCurLevel(), row - 1);
        EXPECT_FALSE(page->IsIgnoreInput()) << "moving the list chooses nothing";
    }
}

TEST_F(WorldSceneBuilderTest, TheSceneDrawsOnlyAtlasPictures) {
#ifndef TWOFOLD_SPRITE_ATLAS_DIR
    GTEST_SKIP() << "the build makes no sprite atlases";
#else
    Open(true);
    t.EnableDrawing();
    t.RunSeconds(1.0);
    EXPECT_EQ(engine::SpriteAtlas::MissingSprites(), std::vector<std::string>{});
    // Only the clear parts and the number images the page fills are without a picture.
    const std::set<std::string> bare = {"ScrollView", "ImageMask", "ImageLevel1", "ImageLevel2"};
    for (const engine::Image* image :
         page->GetGameObject()->GetComponentsInChildren<engine::Image>(true)) {
        if (!bare.count(image->GetGameObject()->GetName())) {
            EXPECT_NE(image->GetSprite(), nullptr) << image->GetGameObject()->GetName();
        }
    }

    // What the page asks of the scene atlas: the numbers of every story level's chapter and
    // place in it, and the pad's frames.
    twofold::AtlasHelper& atlas = *twofold::AtlasHelper::GetInstance();
    for (int mapID = 1; mapID <= LEVEL_COUNT; ++mapID) {
        for (const int number : {twofold::MapDataUtils::GetBigLevelFromMapID(mapID),
                                 twofold::MapDataUtils::GetSmallLevelFromMapID(mapID)}) {
            EXPECT_TRUE(atlas.IsExistSprite(twofold::AtlasTpye::UICommon,
                                            "stage_nb_" + std::to_string(number)))
                << "map " << mapID;
        }
    }
    std::string builder;
    std::vector<std::string> frames;
    twofold::FrameAnimation::AppendFrameNames(
        atlas.GetUICommonAtlas(), page->levels[0]->strCurrentAniamtionName, builder, frames);
    EXPECT_GE(frames.size(), 2u) << "the current pad pulses";
#endif
}

}  // namespace
