// The world map in a real window, on the fixed clock, with the pictures the build makes: one
// second after it opens at saved level index 1, the backdrop of that part of the story fills the
// window, map 2's pad stands at the centre and no row of the level list is drawn. Runs under the
// shared display (xvfb-run on machines without one).
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "game/content/GameData.h"
#include "game/flow/SceneHelper.h"
#include "game/frontend/GameScenes.h"
#include "game/frontend/Level.h"
#include "game/frontend/UIPageWorld.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::SdlPlatform;
using twofold::SceneHelper;
using twofold::UIPageWorld;
using twofold::test::TestEngine;

TEST(WorldSceneWindow, OpensOnTheSavedLevelWithItsBackdropAndNoList) {
#ifndef TWOFOLD_SPRITE_ATLAS_DIR
    GTEST_SKIP() << "the build makes no sprite atlases";
#else
    if (!SdlPlatform::DisplayAvailable()) GTEST_SKIP() << "no display reachable";
    TestEngine t(1.0 / 60.0);
    std::filesystem::copy(TWOFOLD_SPRITE_ATLAS_DIR, t.AssetsFolder() / "SpriteAtlas",
                          std::filesystem::copy_options::recursive);
    t.EnableDrawing();
    auto platform = SdlPlatform::Open(t.Get());
    ASSERT_TRUE(platform);
    // Level 1 cleared, the story going on: the map stands at index 1 (map 2).
    twofold::GameData::isLoaded = true;
    twofold::GameData::curLevel = 1;
    UIPageWorld::SetWorldCurLevel(-1);
    twofold::RegisterGameScenes(t.Get());
    t.Get().Scenes().LoadScene(SceneHelper::SCENE_WORLD);
    // The load takes effect at the end of the first frame; then a second of the map.
    for (int frame = 0; frame < 1 + 60 + 1; ++frame) {
        platform->PumpEvents(t.Get());
        t.RunFrames(1);
        platform->Present(t.Get());
    }
    ASSERT_EQ(t.Get().Scenes().ActiveSceneIndex(), SceneHelper::SCENE_WORLD);
    const auto shown = platform->ReadWindow();
    ASSERT_TRUE(shown);
    UIPageWorld* page = t.Get()
                            .Scenes()
                            .ActiveScene()
                            ->FindRoot("UIRootWorld")
                            ->GetComponentInChildren<UIPageWorld>();
    ASSERT_NE(page, nullptr);

    // The backdrop covers the window: not one pixel of the sky behind it shows.
    int sky = 0;
    for (int y = 0; y < shown->Height(); ++y) {
        for (int x = 0; x < shown->Width(); ++x) {
            const engine::Color32 c = shown->GetPixel(x, y);
            sky += c.r == 99 && c.g == 172 && c.b == 255 ? 1 : 0;
        }
    }
    EXPECT_EQ(sky, 0);
    ASSERT_FALSE(page->imageScene.empty());
    EXPECT_TRUE(page->imageScene[0]->GetGameObject()->ActiveInHierarchy());

    // Map 2's pad, the only one shown, has been brought to the centre.
    const twofold::Level* pad = page->levels[1].Get();
    ASSERT_TRUE(pad->GetGameObject()->ActiveInHierarchy());
    EXPECT_FALSE(page->levels[0]->GetGameObject()->ActiveInHierarchy());
    const engine::Vector3 at = pad->GetTransform()->GetPosition();
    const engine::Vector3 centre = page->GetTransform()->GetPosition();
    EXPECT_LT(std::fabs(at.x - centre.x), 2.0f);
    EXPECT_LT(std::fabs(at.y - centre.y), 2.0f);

    // The story goes on: the list is not drawn.
    for (const auto& row : page->imageLevelBGs)
        EXPECT_FALSE(row->GetGameObject()->ActiveInHierarchy());
#endif
}

}  // namespace
