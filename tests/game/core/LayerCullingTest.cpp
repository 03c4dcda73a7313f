// The level's layers draw only what is near the screen: a busy shipped level looks the same, pixel
// for pixel, with that culling and without it, from one end to the other and in both worlds.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/device/Device.h"
#include "engine/io/Files.h"
#include "engine/render/CullGrid.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "game/content/GameData.h"
#include "game/content/LevelSource.h"
#include "game/flow/GameController.h"
#include "game/player/CameraConreoller.h"
#include "tests/support/LevelScene.h"
#include "tests/support/ProcessState.h"
#include "tests/support/TestEngine.h"

namespace {

TEST(LayerCulling, ABusyShippedLevelLooksTheSameWithAndWithoutCulling) {
#ifndef TWOFOLD_SPRITE_ATLAS_DIR
    GTEST_SKIP() << "the build makes no sprite atlases";
#else
    const std::filesystem::path file = std::filesystem::path(TWOFOLD_LEVELS_DIR) / "219.lvl";
    const std::optional<std::string> text = engine::Files::ReadText(file);
    ASSERT_TRUE(text);
    twofold::MapFileError error;
    const auto map = twofold::LevelSource::Parse(*text, file.filename().string(), &error);
    ASSERT_TRUE(map) << error.Message();

    // The flag is set after the reset, so the reset cannot undo it, and before the scene opens.
    twofold::test::ResetGameProcessState();
    twofold::GameData::isFinishAllTutorial = true;
    twofold::test::TestEngine t;
    // The atlases must lie in this engine's own assets folder before the scene opens and looks for
    // its sprites.
    std::filesystem::copy(TWOFOLD_SPRITE_ATLAS_DIR, t.AssetsFolder() / "SpriteAtlas",
                          std::filesystem::copy_options::recursive);
    t.Get().GetDevice().SetScreenSize(960, 540);
    twofold::test::OpenGameScene(t, *map, 5);
    twofold::CameraConreoller* camera = twofold::CameraConreoller::GetInstance();
    ASSERT_NE(camera, nullptr);
    camera->SetIsFreeze(true);
    engine::Renderer& renderer = t.Get().System<engine::Renderer>();

    int views = 0, differing = 0;
    // The outside pass runs first and the world changes once, at the start of the second pass.
    // Nine x positions, two heights and two worlds make 36 views.
    for (const bool inside : {false, true}) {
        if (inside) twofold::GameController::GetInstance()->TryChangeToInsideWorld();
        // Across the level and up and down, a few frames of play between views.
        for (float x = -1200.0f; x <= 6000.0f; x += 900.0f) {
            for (const float y : {0.0f, 700.0f}) {
                camera->SetPosition(x, y, true);
                t.RunFrames(3);
                renderer.Render();
                const engine::Texture& frame = renderer.Frame();
                const size_t pixels = static_cast<size_t>(frame.Width()) * frame.Height();
                // The pixels are copied because frame is a reference to the renderer's own
                // texture, which the second Render draws over. Without the copy the picture would
                // be compared with itself.
                const std::vector<engine::Color32> culled(frame.Pixels(), frame.Pixels() + pixels);
                engine::CullGrid::SetEnabled(false);
                // Only Render is called between the two pictures, with no RunFrames, so no game
                // time passes that could move something and look like a culling error.
                renderer.Render();
                // The switch is static and outlives this view, so it goes back on before any check
                // and the next view's frames run with culling.
                engine::CullGrid::SetEnabled(true);
                ++views;
                if (std::memcmp(culled.data(), frame.Pixels(), pixels * sizeof(engine::Color32)) !=
                    0) {
                    // ADD_FAILURE does not end the test, so the remaining views are still drawn
                    // and the final count covers the whole level.
                    ++differing;
                    ADD_FAILURE() << "the view at (" << x << ", " << y << ")"
                                  << (inside ? " inside" : " outside") << " differs";
                }
            }
        }
    }
    EXPECT_EQ(differing, 0) << "of " << views << " views";
#endif
}

}  // namespace
