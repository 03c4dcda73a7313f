/*
 * Checks how canvases turn screen sizes into canvas units and back, and what a canvas draws in two
 * special cases. The scaler is first tested on its own by its arithmetic, then through a canvas
 * that is drawn and asked to map points both ways. The pixel tests draw a frame with the shared
 * fixture and read its pixels, once for each thread count.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Text.h"
#include "tests/engine/render/RenderFixture.h"

using engine::Camera;
using engine::Canvas;
using engine::CanvasScaler;
using engine::Color;
using engine::GameObject;
using engine::Vector2;
using namespace twofold::test;

TEST(CanvasScaler, HeightMatchedWidthFollowsTheAspect) {
    CanvasScaler scaler;
    struct Case {
        int w, h;
        float factor;
        Vector2 size;
    };
    const Case cases[] = {
        {1920, 1080, 1.0f, {1920, 1080}},
        {1024, 768, 768.0f / 1080.0f, {1440, 1080}},    // 4:3
        {2520, 1080, 1.0f, {2520, 1080}},               // 21:9
        {3440, 1440, 1440.0f / 1080.0f, {2580, 1080}},  // 21:9 at another size
    };
    // The factor is the screen height over 1080 and the canvas is the screen divided by it. For
    // 1024 x 768 that is 0.7111, and 1024 / 0.7111 gives a width of 1440.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        EXPECT_NEAR(scaler.ScaleFactorFor(c.w, c.h), c.factor, 1e-5f);
        EXPECT_TRUE(Vector2::Approximately(scaler.CanvasSizeFor(c.w, c.h), c.size, 1e-4f));
    }
    // The factor now comes from the width: 1024 / 1920 = 0.5333, and 768 / 0.5333 = 1440.
    scaler.SetMatchWidthOrHeight(0.0f);  // width matched: 4:3 shows 1920 x 1440
    EXPECT_TRUE(Vector2::Approximately(scaler.CanvasSizeFor(1024, 768), {1920, 1440}, 1e-3f));
    scaler.SetScaleMode(CanvasScaler::ScaleMode::ConstantPixelSize);
    EXPECT_EQ(scaler.ScaleFactorFor(1024, 768), 1.0f);
}

TEST(Canvas, RootRectFollowsTheScreenAndMapsPointsBothWays) {
    RenderFixture f;
    f.Engine().GetDevice().SetScreenSize(400, 300);  // 4:3
    Canvas* canvas = f.MakeCanvas();
    canvas->GetGameObject()->AddComponent<CanvasScaler>();
    f.Draw();
    EXPECT_TRUE(Vector2::Approximately(canvas->CanvasSize(), {1440, 1080}, 1e-3f));
    EXPECT_TRUE(Vector2::Approximately(canvas->GetGameObject()->GetRectTransform()->GetSize(),
                                       {1440, 1080}, 1e-3f));

    // A full-stretch child fills the screen, so its corner sits at the screen's corner.
    GameObject* panel = GameObject::CreateUI("Panel", canvas->GetGameObject());
    auto* rt = panel->GetRectTransform();
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({1, 1});
    rt->SetSizeDelta({0, 0});
    EXPECT_TRUE(Vector2::Approximately(rt->GetSize(), {1440, 1080}, 1e-3f));
    // The rectangle is centred on its pivot, so its lower-left corner is (-720, -540) in canvas
    // units, which must land on screen pixel (0, 0).
    const Vector2 corner = panel->GetTransform()->TransformPoint(rt->GetRect().Min()).XY();
    EXPECT_TRUE(Vector2::Approximately(canvas->CanvasToScreen(corner), {0, 0}, 1e-3f));

    // The canvas object's own transform does not move the picture.
    canvas->GetTransform()->SetLocalPosition({500, -200, 0});
    const Vector2 world = canvas->ScreenToCanvas({100, 75});
    // The factor is 300 / 1080, so (100, 75) is (360, 270) units from the corner and (-360, -270)
    // from the centre of the 1440 x 1080 canvas. The object's position is added, giving (140,
    // -470).
    EXPECT_TRUE(Vector2::Approximately(world, {500 - 360, -200 - 270}, 1e-3f));
    EXPECT_TRUE(Vector2::Approximately(canvas->CanvasToScreen(world), {100, 75}, 1e-3f));

    // Nested canvases map through their root.
    auto* nested = panel->AddComponent<Canvas>();
    EXPECT_FALSE(nested->IsRootCanvas());
    EXPECT_EQ(nested->GetRootCanvas(), canvas);
    EXPECT_TRUE(Vector2::Approximately(nested->ScreenToCanvas({100, 75}), world, 1e-3f));
    // The nested canvas has no scaler of its own and reports the factor of its root.
    EXPECT_NEAR(nested->ScaleFactor(), 300.0f / 1080.0f, 1e-6f);
}

// Each test below runs with one drawing thread and with four, and must pass with both.
class CanvasPixels : public twofold::test::DrawThreads {};
INSTANTIATE_TEST_SUITE_P(Threads, CanvasPixels, ::testing::Values(1, 4),
                         twofold::test::ThreadsName);

TEST_P(CanvasPixels, CameraModesWithoutACameraDrawLikeOverlays) {
    RenderFixture f;
    Canvas* canvas = f.MakeCanvas();
    canvas->SetRenderMode(Canvas::RenderMode::WorldSpace);  // no camera to pin it to
    f.MakeImage(canvas, {300, 200}, {100, 100}, Color(1, 0, 0));
    f.Draw();
    EXPECT_EQ(canvas->EffectiveCamera(), nullptr);
    EXPECT_EQ(f.AtCanvas(300, 200), RED);
}

TEST_P(CanvasPixels, TextIsDrawnTintedInItsRectangle) {
    RenderFixture f;
    Canvas* canvas = f.MakeCanvas();
    GameObject* o = GameObject::CreateUI("Label", canvas->GetGameObject());
    o->GetRectTransform()->SetSizeDelta({1800, 1000});
    auto* text = o->AddComponent<engine::Text>();
    text->SetText("HHHH");
    text->SetFontSize(600);
    text->SetColor(Color(0, 1, 0));
    // Without a font there is no texture and nothing to count, so the test skips instead of
    // failing.
    if (!text->RenderedTexture()) GTEST_SKIP() << "no usable font on this machine";
    f.Draw();
    int green = 0, other = 0;
    const auto& frame = f.Renderer().Frame();
    for (int y = 0; y < frame.Height(); ++y) {
        for (int x = 0; x < frame.Width(); ++x) {
            const auto c = frame.GetPixel(x, y);
            // Glyph edges may be blended to a darker green, so any green counts as long as red and
            // blue are zero. A tint that leaked into other channels would show up in the second
            // count.
            if (c.g > 0 && c.r == 0 && c.b == 0) ++green;
            if (c.r != 0 || c.b != 0) ++other;
        }
    }
    EXPECT_GT(green, 200);
    EXPECT_EQ(other, 0);
}
