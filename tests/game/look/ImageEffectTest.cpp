/*
 * Drives the camera effects and the image corner effect through real frames, then checks their
 * public fields and the drawn pixels. The mosaic and flicker tests call the effects directly and
 * run time forward to check step counts, the return to rest and the behaviour at time scale 0. The
 * frame tests draw a coloured canvas once without effects and compare later draws with that copy.
 * Effects read the material library's support flag, so a test that switches support off does so
 * before adding them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "game/content/MapData.h"
#include "game/core/TimeHelper.h"
#include "game/flow/GameController.h"
#include "game/frontend/UIPageMain.h"
#include "game/level_ui/UIPageScene.h"
#include "game/look/ImageEffect_Mosaic.h"
#include "game/look/PixelCornerEffect.h"
#include "game/look/RenderTextureEffect.h"
#include "game/look/RenderTextureSnowEffect.h"
#include "game/ui/UIRootMain.h"
#include "tests/engine/render/RenderFixture.h"
#include "tests/support/LevelScene.h"
#include "tests/support/TestEngine.h"

using engine::Color32;
using engine::GameObject;
using engine::MaterialLibrary;
using twofold::ImageEffect_Mosaic;
using twofold::RenderTextureEffect;
using twofold::RenderTextureSnowEffect;
using twofold::test::RenderFixture;
using twofold::test::TestEngine;

namespace {

// Copies the pixels out, so that a frame kept here can still be compared after later draws. The
// width is widened to size_t before the multiplication, which keeps the product out of int range
// limits.
std::vector<Color32> Pixels(const engine::Texture& frame) {
    return {frame.Pixels(), frame.Pixels() + static_cast<size_t>(frame.Width()) * frame.Height()};
}

// The start scene's UI root with the main page and its touch blocker, hidden.
GameObject* BuildMenuBlocker() {
    // The blocker is reached through the root's page, so SetPage and imageAgainstTouch must both
    // be filled in. It starts hidden, so finding it active later shows that the mosaic switched it
    // on.
    GameObject* rootObject = GameObject::CreateUI("UIRootMain");
    auto* page =
        GameObject::CreateUI("UIPageMain", rootObject)->AddComponent<twofold::UIPageMain>();
    GameObject* blocker = GameObject::CreateUI("ImageAgainstTouch", page->GetGameObject());
    page->imageAgainstTouch = blocker->AddComponent<engine::Image>();
    blocker->SetActive(false);
    rootObject->AddComponent<twofold::UIRootMain>()->SetPage(page);
    return blocker;
}

// A mosaic on a main camera that has begun.
ImageEffect_Mosaic* MosaicOnCamera(TestEngine& t) {
    GameObject* eye = GameObject::Create("Main Camera");
    eye->AddComponent<engine::Camera>();
    auto* mosaic = eye->AddComponent<ImageEffect_Mosaic>();
    // Without this frame the mosaic would not yet have begun, and its turning itself off at rest
    // could not be seen.
    t.RunFrames(1);
    return mosaic;
}

// Follows one mosaic through a full exit, a full enter, an enter from half way, long frames, a
// pause and a clear. The parts share the object and its state, so their order matters.
TEST(ImageEffectMosaic, ExitAndEnterStepOnceAFrameAndDriveTheMenusTouchBlocker) {
    TestEngine t;
    GameObject* blocker = BuildMenuBlocker();
    ImageEffect_Mosaic* mosaic = MosaicOnCamera(t);
    EXPECT_FALSE(mosaic->IsEnabled()) << "at rest it turns itself off";

    // The returned time is the steps to go times 0.01 s: from 0 to 200 in steps of 20 is 10 steps,
    // hence 0.1 s.
    EXPECT_FLOAT_EQ(mosaic->OnExitAnimate(true), 0.1f);
    EXPECT_TRUE(blocker->ActiveSelf());
    for (int step = 1; step <= 10; ++step) {
        t.RunFrames(1);
        EXPECT_EQ(mosaic->MosaicSize, 20 * step);
    }
    t.RunFrames(5);
    EXPECT_EQ(mosaic->MosaicSize, 200) << "fully pixelated stays so";
    EXPECT_TRUE(mosaic->IsEnabled());
    EXPECT_TRUE(blocker->ActiveSelf());

    EXPECT_FLOAT_EQ(mosaic->OnEnterAnimate(true), 0.1f);
    // Ten steps bring the size from 200 to 0, but the effect and the blocker stay on for that
    // frame. The frame after it finds nothing left to do and switches both off, so the two are
    // checked on either side of it.
    t.RunFrames(10);
    EXPECT_EQ(mosaic->MosaicSize, 0);
    EXPECT_TRUE(mosaic->IsEnabled());
    EXPECT_TRUE(blocker->ActiveSelf());
    t.RunFrames(1);
    EXPECT_FALSE(mosaic->IsEnabled());
    EXPECT_FALSE(blocker->ActiveSelf());

    // From half way, without jumping to the start: half the time, five steps.
    mosaic->MosaicSize = 100;
    // From 100 there are 100 / 20 = 5 steps left, and 5 * 0.01 s is 0.05 s. The argument false
    // keeps the current size as the starting point.
    EXPECT_FLOAT_EQ(mosaic->OnEnterAnimate(false), 0.05f);
    EXPECT_TRUE(mosaic->IsEnabled());
    t.RunFrames(5);
    EXPECT_EQ(mosaic->MosaicSize, 0);

    // Long frames still take one step each: the time over is dropped.
    t.SetFrameDelta(0.05);
    mosaic->OnExitAnimate(true);
    // A frame of 0.05 s would have room for five steps of 0.01 s, so catching up would reach 200
    // within three frames. One step a frame gives 3 * 20 = 60.
    t.RunFrames(3);
    EXPECT_EQ(mosaic->MosaicSize, 60);
    // Paused, nothing moves.
    twofold::TimeHelper::SetTimeScale(0.0f);
    t.RunFrames(3);
    EXPECT_EQ(mosaic->MosaicSize, 60);
    // The time scale is set by a static call and not on the mosaic, so it has to be put back to 1
    // before anything else here can move.
    twofold::TimeHelper::SetTimeScale(1.0f);

    mosaic->ClearMosaicEffect();
    EXPECT_EQ(mosaic->MosaicSize, 0);
    // The target has to be cleared along with the size: with a target of 200 left over from the
    // exit, the size would have somewhere to step to again.
    EXPECT_EQ(mosaic->_targetMosaicSize, 0);
}

TEST(ImageEffectMosaic, TurnsItselfOffWithoutImageEffectsAndMakesItsMaterialAgainAfterHiding) {
    {
        TestEngine t;
        // Support is switched off before the mosaic's first frame, since that is when the effect
        // finds out whether it can work. The inner block ends this engine before the second one is
        // built, and the second one makes a material again.
        MaterialLibrary::Current().SetSupportsImageEffects(false);
        ImageEffect_Mosaic* mosaic = MosaicOnCamera(t);
        EXPECT_FALSE(mosaic->IsEnabled());
        EXPECT_EQ(mosaic->material(), nullptr);
    }
    TestEngine t;
    ImageEffect_Mosaic* mosaic = MosaicOnCamera(t);
    const auto first = mosaic->material();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(mosaic->material(), first);  // made once
    mosaic->GetGameObject()->SetActive(false);
    // Reads the field and not material(), because the getter would make a new material and hide
    // the fact that the old one was dropped.
    EXPECT_EQ(mosaic->MosaicMaterial, nullptr);
    mosaic->GetGameObject()->SetActive(true);
    EXPECT_NE(mosaic->material(), nullptr);
}

// The counts fit steps 0.1 s apart: two after 0.25 s and four by 0.5 s, after which the flicker
// ends by itself.
TEST(ImageEffectSnow, FlickersFourStepsAFifthOfASecondApartAndRestarts) {
    TestEngine t;
    auto* snow = GameObject::Create("Main Camera")->AddComponent<RenderTextureSnowEffect>();
    t.RunFrames(3);
    EXPECT_EQ(snow->flashCount, 0) << "idle until played";

    snow->Play();
    t.RunSeconds(0.25);
    EXPECT_TRUE(snow->isPlay);
    EXPECT_EQ(snow->flashCount, 2);
    EXPECT_GT(snow->offset, 0.001f);
    // While playing, the interval is drawn from 0 to 9. Play() itself sets it to 10, a value
    // outside that range, which is how the restart further down can be told from a step.
    EXPECT_TRUE(snow->interval >= 0 && snow->interval <= 9);
    t.RunSeconds(0.25);
    EXPECT_FALSE(snow->isPlay);
    EXPECT_EQ(snow->flashCount, 4);
    const float offset = snow->offset;
    // Each step adds between 0.001 and 0.002 to a start of 0.001, so four steps end between 0.005
    // and 0.009. The 1e-6 allows for rounding in the float sums.
    EXPECT_GE(offset, 0.001f + 4 * 0.001f - 1e-6f);
    EXPECT_LE(offset, 0.001f + 4 * 0.002f + 1e-6f);
    t.RunSeconds(0.5);
    EXPECT_EQ(snow->flashCount, 4);

    // Played again mid-way, it starts over with four fresh steps.
    snow->Play();
    t.RunSeconds(0.25);
    snow->Play();
    // No frame runs between Play() and these checks, so the reset happens inside the call and not
    // on the next step.
    EXPECT_EQ(snow->flashCount, 0);
    EXPECT_EQ(snow->interval, 10);
    EXPECT_FLOAT_EQ(snow->offset, 0.001f);
    twofold::TimeHelper::SetTimeScale(0.0f);
    // Half a second would be enough for all four steps, yet none is taken at time scale 0. Once
    // the scale is back at 1 the same wait yields all four.
    t.RunSeconds(0.5);
    EXPECT_EQ(snow->flashCount, 0);
    twofold::TimeHelper::SetTimeScale(1.0f);
    t.RunSeconds(0.5);
    EXPECT_EQ(snow->flashCount, 4);

    snow->Play();
    // Ended before its first step, the flicker must not take any later, so the count stays at the
    // 0 that Play() set.
    snow->OnPlayEnd();
    t.RunSeconds(0.5);
    EXPECT_EQ(snow->flashCount, 0);
}

TEST(ImageEffectSnow, TheGameScenesStoryTextFlashPlaysItOnTheCamera) {
    TestEngine t;
    twofold::MapData map;
    map.mapID = 5;
    map.memoryCount = 1;
    twofold::test::OpenGameScene(t, map, 3);
    twofold::UIPageScene* page = twofold::GameController::GetUIPageScene();
    ASSERT_NE(page, nullptr);
    const engine::Camera* camera = engine::Camera::Main();
    ASSERT_NE(camera, nullptr);
    // The effect is looked up and not added, so the test also shows that opening the game scene
    // puts it on the main camera.
    auto* snow = camera->GetGameObject()->GetComponent<RenderTextureSnowEffect>();
    ASSERT_NE(snow, nullptr);
    page->ShowStroyTextFlash();
    EXPECT_TRUE(snow->isPlay);
    // 0.15 s lies between the first step at 0.1 s and the second at 0.2 s, so the count is exactly
    // 1 and the flicker is still running when it is stopped.
    t.RunSeconds(0.15);
    EXPECT_EQ(snow->flashCount, 1);
    page->StopStroyTextFlash();
    EXPECT_FALSE(snow->isPlay);
}

// A camera-drawn canvas of four colour blocks, so that every effect changes the frame.
class EffectFrameTest : public ::testing::Test {
  protected:
    void SetUp() override {
        camera = GameObject::Create("Main Camera");
        camera->AddComponent<engine::Camera>();
        engine::Canvas* canvas = f.MakeCanvas();
        // The canvas has to be drawn by the camera, because the effects sit on that camera and
        // change what it draws.
        canvas->SetRenderMode(engine::Canvas::RenderMode::ScreenSpaceCamera);
        RenderFixture::MakeImage(canvas, {-480, 270}, {960, 540}, {1, 0, 0, 1});
        RenderFixture::MakeImage(canvas, {480, 270}, {960, 540}, {0, 1, 0, 1});
        RenderFixture::MakeImage(canvas, {-480, -270}, {960, 540}, {0, 0, 1, 1});
        RenderFixture::MakeImage(canvas, {480, -270}, {960, 540}, {1, 1, 1, 1});
        // The four blocks of 960 by 540, centred at 480 and 270 either side of the middle, fill
        // 1920 by 1080. This square lies over the point where they meet and adds a colour that is
        // neither pure nor white.
        RenderFixture::MakeImage(canvas, {0, 0}, {300, 300}, {0.5f, 0.2f, 0.8f, 1});
        // Drawn before a test adds an effect, which makes it the reference for all later
        // comparisons.
        plain = Pixels(f.Draw());
    }
    // Every camera effect at work: the mosaic fully pixelated, the flicker playing and a dark,
    // grey, flat colour pass.
    void AddEveryEffect() {
        auto* mosaic = camera->AddComponent<ImageEffect_Mosaic>();
        // Size and target are set to the same value, so the mosaic has no step to take and stays
        // at 200 from the first draw on.
        mosaic->MosaicSize = 200;
        mosaic->_targetMosaicSize = 200;
        camera->AddComponent<RenderTextureSnowEffect>()->Play();
        auto* colour = camera->AddComponent<RenderTextureEffect>();
        colour->brightness = 0.5f;
        colour->saturation = 0.0f;
        colour->contrast = 0.5f;
    }

    RenderFixture f;
    GameObject* camera = nullptr;
    std::vector<Color32> plain;
};

// After the mosaic and again after the flicker the frame is back to plain before the next effect
// is added, so a difference can be put down to the one effect at work.
TEST_F(EffectFrameTest, EachEffectChangesTheFrameOnlyWhileAtWork) {
    auto* mosaic = camera->AddComponent<ImageEffect_Mosaic>();
    EXPECT_EQ(Pixels(f.Draw()), plain) << "mosaic size 0";
    mosaic->OnExitAnimate(true);
    // Each draw moves the mosaic one step, so ten draws bring it to 10 * 20 = 200.
    for (int i = 0; i < 10; ++i)
        f.Draw();
    ASSERT_EQ(mosaic->MosaicSize, 200);
    EXPECT_NE(Pixels(f.Draw()), plain);
    mosaic->OnEnterAnimate(true);
    // Ten draws step the size down to 0 and one more turns the effect off; the twelfth is to
    // spare.
    for (int i = 0; i < 12; ++i)
        f.Draw();
    EXPECT_EQ(Pixels(f.Draw()), plain);

    auto* snow = camera->AddComponent<RenderTextureSnowEffect>();
    EXPECT_EQ(Pixels(f.Draw()), plain) << "idle flicker";
    snow->Play();
    EXPECT_NE(Pixels(f.Draw()), plain);
    snow->OnPlayEnd();
    EXPECT_EQ(Pixels(f.Draw()), plain);

    auto* colour = camera->AddComponent<RenderTextureEffect>();
    EXPECT_EQ(Pixels(f.Draw()), plain) << "brightness, saturation and contrast 1";
    colour->brightness = 0.0f;
    colour->contrast = 1.0f;
    const std::vector<Color32> dark = Pixels(f.Draw());
    // The point is the centre of the white block. Brightness 0 takes its colour from 255 to 0
    // while alpha stays 255.
    EXPECT_EQ(f.AtCanvas(480, -270), (Color32{0, 0, 0, 255}));
    EXPECT_NE(dark, plain);
}

TEST_F(EffectFrameTest, WithoutImageEffectSupportTheFrameIsThePlainOne) {
    MaterialLibrary::Current().SetSupportsImageEffects(false);
    AddEveryEffect();
    EXPECT_EQ(Pixels(f.Draw()), plain);
    // A second draw would show a change that came only after the effects' first frame.
    EXPECT_EQ(Pixels(f.Draw()), plain);
}

// Counterpart of the test above: without it, that one would also pass if AddEveryEffect() had no
// visible result at all.
TEST_F(EffectFrameTest, WithSupportTheSameEffectsChangeTheFrame) {
    AddEveryEffect();
    EXPECT_NE(Pixels(f.Draw()), plain);
}

TEST(PixelCornerEffect, GivesItsImageAMaterialToldItsRectangleAndScale) {
    TestEngine t;
    GameObject* canvas = GameObject::CreateUI("Canvas");
    canvas->AddComponent<engine::Canvas>();
    GameObject* picture = GameObject::CreateUI("Picture", canvas);
    picture->GetRectTransform()->SetSizeDelta({120.0f, 80.0f});
    auto* image = picture->AddComponent<engine::Image>();
    auto* corner = picture->AddComponent<twofold::PixelCornerEffect>();
    // Set before the first frame, so that the material gets 3. The raw image's effect is left as
    // it is and passes on its default of 1.
    corner->Scale = 3;
    GameObject* raw = GameObject::CreateUI("Raw", canvas);
    raw->GetRectTransform()->SetSizeDelta({40.0f, 30.0f});
    auto* rawImage = raw->AddComponent<engine::RawImage>();
    raw->AddComponent<twofold::PixelCornerEffect>();
    t.RunFrames(1);

    ASSERT_NE(corner->GetShader(), nullptr);
    EXPECT_EQ(corner->GetShader(), MaterialLibrary::FindShader("Shader/PixelCorner"));
    const auto& material = image->GetMaterial();
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material, corner->GetMaterial());
    EXPECT_EQ(material->GetFloat("_Width"), 120.0f);
    EXPECT_EQ(material->GetFloat("_Height"), 80.0f);
    EXPECT_EQ(material->GetInt("_Scale"), 3);
    ASSERT_NE(rawImage->GetMaterial(), nullptr);
    // With a shared material the second rectangle would overwrite the first, and the picture would
    // get a width of 40 in place of 120.
    EXPECT_NE(rawImage->GetMaterial(), material) << "one material per effect";
    EXPECT_EQ(rawImage->GetMaterial()->GetFloat("_Width"), 40.0f);
    EXPECT_EQ(rawImage->GetMaterial()->GetInt("_Scale"), 1);
}

}  // namespace
