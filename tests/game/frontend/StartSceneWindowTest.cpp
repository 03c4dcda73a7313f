// The launch in a real window, on the fixed clock, with the pictures the build makes: the
// start-up picture, then the offline notice board with its offline button, then, after that
// choice, the menu faded in and opaque. Runs under the shared display (xvfb-run on machines
// without one).
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/device/Device.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/flow/SceneHelper.h"
#include "game/frontend/GameScenes.h"
#include "game/frontend/UIPageMain.h"
#include "game/ui/UIRootMain.h"
#include "game/ui/UIUtils.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::SdlPlatform;
using engine::TouchPhase;
using twofold::SceneHelper;
using twofold::test::TestEngine;

// The offline button's centre on the 1920 x 1080 canvas, as a fraction of the window from its
// top-left corner.
constexpr engine::Vector2 OFFLINE_BUTTON{0.5f + 460.0f / 1920.0f, 0.5f + 250.0f / 1080.0f};

// Share of the window's pixels that differ between two pictures of it.
double Changed(const engine::Texture& a, const engine::Texture& b) {
    int changed = 0;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            changed += a.GetPixel(x, y) != b.GetPixel(x, y) ? 1 : 0;
    return static_cast<double>(changed) / (a.Width() * a.Height());
}

// Share of the window's pixels that are not black.
double Lit(const engine::Texture& picture) {
    int lit = 0;
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            const engine::Color32 c = picture.GetPixel(x, y);
            lit += c.r + c.g + c.b > 0 ? 1 : 0;
        }
    }
    return static_cast<double>(lit) / (picture.Width() * picture.Height());
}

class StartSceneWindow : public testing::Test {
  protected:
    void SetUp() override {
#ifndef TWOFOLD_SPRITE_ATLAS_DIR
        GTEST_SKIP() << "the build makes no sprite atlases";
#else
        if (!SdlPlatform::DisplayAvailable()) GTEST_SKIP() << "no display reachable";
        std::filesystem::copy(TWOFOLD_SPRITE_ATLAS_DIR, t.AssetsFolder() / "SpriteAtlas",
                              std::filesystem::copy_options::recursive);
        t.EnableDrawing();
        platform = SdlPlatform::Open(t.Get());
        ASSERT_TRUE(platform);
        // No game server: the offline board.
        t.Get().GetDevice().SetReachabilityOverride(engine::Reachability::None);
        twofold::RegisterGameScenes(t.Get());
        t.Get().Scenes().LoadScene(SceneHelper::SCENE_LOADING);
#endif
    }

    // Runs the game up to frame `frame` (counted from the launch) and returns what the window
    // shows then.
    std::shared_ptr<engine::Texture> ShownAt(int frame) {
        while (frames < frame) {
            platform->PumpEvents(t.Get());
            t.RunFrames(1);
            platform->Present(t.Get());
            ++frames;
        }
        return platform->ReadWindow();
    }

    int ActiveScene() {
        return t.Get().Scenes().ActiveSceneIndex();
    }

    // One frame at 60 a second, as the game runs.
    TestEngine t{1.0 / 60.0};
    std::unique_ptr<SdlPlatform> platform;
    int frames = 0;
};

TEST_F(StartSceneWindow, ShowsTheStartUpPictureThenTheOfflineBoardThenTheMenu) {
    const auto startUp = ShownAt(60);
    ASSERT_TRUE(startUp);
    EXPECT_EQ(ActiveScene(), SceneHelper::SCENE_LOADING);
    EXPECT_GT(Lit(*startUp), 0.9) << "the start-up picture fills the window";

    const auto board = ShownAt(180);
    ASSERT_TRUE(board);
    ASSERT_EQ(ActiveScene(), SceneHelper::SCENE_START);
    twofold::UIPageMain* page = twofold::UIRootMain::GetInstance()->GetuiUIPageMain();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->imageNoticeAndLogin->GetGameObject()->ActiveInHierarchy());
    EXPECT_TRUE(page->GetButton("ButtonOffLineLogin")->GetGameObject()->ActiveInHierarchy());
    EXPECT_FALSE(page->goImageLoginGP->ActiveInHierarchy()) << "offline: no login choice";
    EXPECT_GT(Changed(*startUp, *board), 0.5) << "the board replaces the start-up picture";

    // The offline choice: the board closes and, a second later, the menu fades in.
    platform->PushFinger(1, TouchPhase::Began, OFFLINE_BUTTON);
    ShownAt(181);
    platform->PushFinger(1, TouchPhase::Ended, OFFLINE_BUTTON);
    const auto chosen = ShownAt(183);
    ASSERT_TRUE(chosen);
    EXPECT_FALSE(page->imageNoticeAndLogin->GetGameObject()->ActiveSelf());

    const auto menu = ShownAt(183 + 60 + 25);
    ASSERT_TRUE(menu);
    for (const auto& image : page->imageChangeAlpha)
        EXPECT_FLOAT_EQ(twofold::UIUtils::GetAlpha(image.Get()), 1.0f);
    EXPECT_FALSE(page->imageAgainstTouch->GetGameObject()->ActiveSelf())
        << "the menu takes touches";
    EXPECT_GT(Changed(*chosen, *menu), 0.5) << "the menu shows where nothing was";
    const auto later = ShownAt(183 + 60 + 35);
    ASSERT_TRUE(later);
    EXPECT_EQ(Changed(*menu, *later), 0.0) << "the fade is over: the menu stays as it is";
}

}  // namespace
