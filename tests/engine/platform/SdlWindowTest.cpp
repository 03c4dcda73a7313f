/*
 * Drives the SDL platform layer through a real window and checks both directions: drawn frames
 * going out to the screen and device events coming in. Tests push synthetic events, then call
 * Frame, which pumps them into the engine, runs one engine frame and presents it. Results are read
 * from Input, the Device callbacks or the window's own pixels. The window tests skip when no
 * display can be reached, while the key table test needs no window.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/io/Files.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "tests/support/TestEngine.h"

using engine::Input;
using engine::SdlPlatform;
using engine::TouchPhase;
using engine::Vector2;
namespace KeyCode = engine::KeyCode;
using twofold::test::TestEngine;

// Letters map to their lower-case ASCII codes, so "A" gives 97. Two keys may share a code, as
// Return and Keypad Enter do with 13, and a name without a mapping gives 0.
TEST(SdlKeys, MapToTheGamesKeyCodes) {
    const struct {
        const char* name;
        int code;
    } keys[] = {
        {"A", 97},          {"D", 100},         {"J", 106},          {"K", 107},
        {"L", 108},         {"P", 112},         {"R", 114},          {"I", 105},
        {"1", 49},          {"2", 50},          {"Return", 13},      {"Keypad Enter", 13},
        {"Escape", 27},     {"AC Back", 27},    {"Space", 32},       {"Backspace", 8},
        {"Right Alt", 307}, {"Left Alt", 308},  {"Left Shift", 304}, {"Right Ctrl", 305},
        {"Left", 276},      {"Up", 273},        {"F1", 282},         {"F12", 293},
        {"Home", 0},        {"no such key", 0},
    };
    for (const auto& k : keys)
        EXPECT_EQ(SdlPlatform::KeyCodeFromName(k.name), k.code) << k.name;
}

namespace {

bool HasDisplay() {
    // The static keeps the first answer, so the display is probed once for the whole run.
    static const bool available = SdlPlatform::DisplayAvailable();
    return available;
}

// The real window on the display (run under xvfb-run on machines without one).
class SdlWindow : public testing::Test {
  protected:
    void SetUp() override {
        // A skip or a fatal failure in SetUp keeps the test body from running, so the bodies can
        // use platform_ without checking it.
        if (!HasDisplay()) GTEST_SKIP() << "no display reachable";
        t_.EnableDrawing();
        platform_ = SdlPlatform::Open(t_.Get());
        ASSERT_TRUE(platform_);
    }

    // Events have to be pumped before the engine frame that should see them. One-frame states such
    // as GetKeyDown can then be read after this returns, until the next call.
    void Frame() {
        platform_->PumpEvents(t_.Get());
        t_.RunFrames(1);
        platform_->Present(t_.Get());
    }

    // Window points (top-left origin) to what Input reports (pixels, bottom-left origin).
    Vector2 Screen(float x, float y) const {
        // The window is 1280 points wide, and a high-density display can have more pixels than
        // points. With 1280 x 720 pixels the scale is 1 and the point (100, 200) becomes (100, 720
        // - 1 - 200) = (100, 519).
        const float scale = platform_->DrawableWidth() / 1280.0f;
        return {x * scale, platform_->DrawableHeight() - 1 - y * scale};
    }

    TestEngine t_;
    // Declared after t_, so it is destroyed first, while the engine it was opened with still
    // exists.
    std::unique_ptr<SdlPlatform> platform_;
};

}  // namespace

TEST_F(SdlWindow, PresentsTheDrawnFrameAndReadsItBackAsPng) {
    engine::Device& device = t_.Get().GetDevice();
    EXPECT_EQ(device.ScreenWidth(), platform_->DrawableWidth());
    EXPECT_EQ(device.ScreenHeight(), platform_->DrawableHeight());
    // Cross-multiplied to compare with 16:9 in whole numbers, without rounding.
    EXPECT_EQ(platform_->DrawableWidth() * 720, platform_->DrawableHeight() * 1280);

    // Blue background, a red image over the top-left quarter.
    engine::GameObject::Create("camera")->AddComponent<engine::Camera>()->SetBackgroundColor(
        {0, 0, 1, 1});
    engine::GameObject* ui = engine::GameObject::CreateUI("ui");
    ui->AddComponent<engine::Canvas>();
    engine::GameObject* quarter = engine::GameObject::CreateUI("quarter", ui);
    // Anchors have y pointing up, so 0 to 0.5 across and 0.5 to 1 upwards is the top-left quarter.
    // The zero size delta makes the rectangle exactly that of its anchors.
    quarter->GetRectTransform()->SetAnchorMin({0.0f, 0.5f});
    quarter->GetRectTransform()->SetAnchorMax({0.5f, 1.0f});
    quarter->GetRectTransform()->SetSizeDelta({0, 0});
    quarter->AddComponent<engine::Image>()->SetColor({1, 0, 0, 1});
    const engine::Renderer& renderer = t_.Get().System<engine::Renderer>();
    Frame();
    Frame();

    const engine::Texture& frame = renderer.Frame();
    ASSERT_EQ(frame.Width(), platform_->DrawableWidth());
    ASSERT_EQ(frame.Height(), platform_->DrawableHeight());
    // Read from the window and not from the renderer, so the comparison below also covers Present.
    // The trip through a PNG file covers encoding, writing and decoding as well.
    const auto shown = platform_->ReadWindow();
    ASSERT_TRUE(shown);
    const auto png = shown->EncodePng();
    ASSERT_TRUE(png);
    const auto file = t_.DataFolder() / "window.png";
    ASSERT_TRUE(engine::Files::WriteAtomic(
        file, std::string_view(reinterpret_cast<const char*>(png->data()), png->size())));
    const auto bytes = engine::Files::ReadBytes(file);
    ASSERT_TRUE(bytes);
    const auto decoded = engine::Texture::Decode(*bytes);
    ASSERT_TRUE(decoded);
    ASSERT_EQ(decoded->Width(), frame.Width());
    ASSERT_EQ(decoded->Height(), frame.Height());

    const int w = frame.Width(), h = frame.Height();
    // Pixel rows count from the top here, unlike the anchors: in a 1280 x 720 frame (320, 180)
    // lies in the red quarter and (960, 540) in the blue background.
    EXPECT_EQ(decoded->GetPixel(w / 4, h / 4), (engine::Color32{255, 0, 0, 255}));
    EXPECT_EQ(decoded->GetPixel(3 * w / 4, 3 * h / 4), (engine::Color32{0, 0, 255, 255}));
    int mismatches = 0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            engine::Color32 want = frame.GetPixel(x, y);
            // Only the colours are compared; the picture read from the window is expected to be
            // opaque whatever alpha the frame holds.
            want.a = 255;
            // Counted instead of checked one by one, so a broken frame gives one failure and not
            // one for each pixel.
            if (decoded->GetPixel(x, y) != want) ++mismatches;
        }
    }
    EXPECT_EQ(mismatches, 0);

    platform_->PushQuit();
    Frame();
    EXPECT_TRUE(t_.Get().QuitRequested());
}

TEST_F(SdlWindow, AFingerAndTheMouseEachMakeOneTouchWhateverSdlEchoes) {
    // A finger, with the mouse press and drag SDL may make of it: only the finger's touch.
    platform_->PushFinger(42, TouchPhase::Began, {0.5f, 0.5f});
    // The last argument marks the event as SDL's echo of the finger. Both name the same spot:
    // fingers use fractions of the window, so 0.5 of 1280 x 720 is (640, 360) in mouse points.
    platform_->PushMouseButton(0, true, {640, 360}, true);
    Frame();
    ASSERT_EQ(Input::TouchCount(), 1);
    // Id 0 is kept for the mouse, so the first finger gets 1, whatever id SDL gave it.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
    EXPECT_FALSE(Input::GetMouseButton(0));
    platform_->PushFinger(42, TouchPhase::Moved, {0.6f, 0.5f});
    platform_->PushMouseMotion({768, 360}, true);
    // The move and the release arrive in the same frame and still make one touch, whose phase is
    // the later one, Ended.
    platform_->PushFinger(42, TouchPhase::Ended, {0.6f, 0.5f});
    platform_->PushMouseButton(0, false, {768, 360}, true);
    Frame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    // An ended touch is reported for one frame and is gone in the next.
    Frame();
    EXPECT_EQ(Input::TouchCount(), 0);

    // The left button, with the finger SDL may make of it: touch 0 alone, dragged and let go.
    platform_->PushMouseButton(0, true, {100, 200});
    // The roles are swapped: the finger is now marked as the echo, and the mouse press is the one
    // that counts.
    platform_->PushFinger(7, TouchPhase::Began, {100 / 1280.0f, 200 / 720.0f}, true);
    Frame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(0).position, Screen(100, 200));
    platform_->PushMouseMotion({300, 200});
    platform_->PushFinger(7, TouchPhase::Moved, {300 / 1280.0f, 200 / 720.0f}, true);
    Frame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).position, Screen(300, 200));
    platform_->PushMouseButton(0, false, {300, 200});
    platform_->PushFinger(7, TouchPhase::Ended, {300 / 1280.0f, 200 / 720.0f}, true);
    Frame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
}

TEST_F(SdlWindow, DeviceEventsReachInputAndTheLifecycle) {
    platform_->PushKey("J", true);
    platform_->PushKey("Right Alt", true);
    platform_->PushKey("J", true);  // a second down without an up: a held key
    Frame();
    EXPECT_TRUE(Input::GetKeyDown('j'));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::RightAlt));
    platform_->PushKey("J", false);
    Frame();
    EXPECT_TRUE(Input::GetKeyUp('j'));
    // Right Alt is never released by a key event in this test. It stays held until the focus loss
    // further down, which must let go of it.
    EXPECT_TRUE(Input::GetKey(KeyCode::RightAlt));

    // The mouse is touch 0, fingers count from 1; positions flip to a bottom-left origin.
    platform_->PushMouseButton(0, true, {10, 20});
    platform_->PushFinger(9001, TouchPhase::Began, {0.5f, 0.25f});
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::MousePosition(), Screen(10, 20));
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    const float w = static_cast<float>(platform_->DrawableWidth());
    const float h = static_cast<float>(platform_->DrawableHeight());
    // In a 1280 x 720 window this is (640, 720 - 1 - 180) = (640, 539).
    EXPECT_EQ(Input::GetTouch(1).position, Vector2(0.5f * w, h - 1 - 0.25f * h));
    platform_->PushMouseMotion({30, 20});
    platform_->PushFinger(9001, TouchPhase::Ended, {0.5f, 0.25f});
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Ended);

    // Text entry is switched on before the text is pushed. The string is two characters in three
    // bytes, so it also shows that UTF-8 comes through whole.
    Input::SetTextEntry(true);
    platform_->PushText("h\xC3\xA9");
    Frame();
    EXPECT_EQ(Input::InputString(), "h\xC3\xA9");

    // Alt+Return and F11 switch fullscreen and are not passed on as presses.
    platform_->PushKey("Left Alt", true);
    platform_->PushKey("Return", true);
    Frame();
    EXPECT_TRUE(platform_->IsFullscreen());
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Return));
    platform_->PushKey("Return", false);
    platform_->PushKey("Left Alt", false);
    platform_->PushKey("F11", true);
    Frame();
    EXPECT_FALSE(platform_->IsFullscreen());
    // The function key codes are consecutive, so F1 + 10 is F11.
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::F1 + 10));

    // Focus, minimise and close become the lifecycle events; losing focus lets go of keys.
    std::vector<bool> focus, pause;
    engine::Device& device = t_.Get().GetDevice();
    device.OnFocus([&](bool on) { focus.push_back(on); });
    device.OnPause([&](bool on) { pause.push_back(on); });
    // The four events are handled in one pump, and each change must still reach the callbacks in
    // order instead of cancelling out.
    platform_->PushWindowEvent(SdlPlatform::WindowEvent::FocusLost);
    platform_->PushWindowEvent(SdlPlatform::WindowEvent::Minimized);
    platform_->PushWindowEvent(SdlPlatform::WindowEvent::Restored);
    platform_->PushWindowEvent(SdlPlatform::WindowEvent::FocusGained);
    Frame();
    ASSERT_GE(focus.size(), 2u);
    // Extra focus reports before these are allowed, so only the last two are compared. The pause
    // list must match from its start.
    EXPECT_EQ(std::vector<bool>(focus.end() - 2, focus.end()), (std::vector<bool>{false, true}));
    EXPECT_EQ(pause, (std::vector<bool>{true, false}));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::RightAlt));
    // The left button has been down since the press at (10, 20), so this release also comes from
    // losing focus.
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(t_.Get().QuitRequested());
    platform_->PushWindowEvent(SdlPlatform::WindowEvent::Close);
    Frame();
    EXPECT_TRUE(t_.Get().QuitRequested());
}
