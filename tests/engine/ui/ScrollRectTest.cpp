/*
 * Moves a ScrollRect's content by code, drag, flick and wheel, and checks where it ends up and
 * what is reported. The tests read Y(), which runs from 0 at the top to 800 at the bottom, the
 * 1200 px content less the 400 px view. The normalized position runs the other way, from 1 at the
 * top to 0 at the bottom. The pointer helpers run a frame per step, and spring and inertia need
 * further frames before their result can be read.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/ui/UiTestScene.h"

using engine::Button;
using engine::GameObject;
using engine::Input;
using engine::RectTransform;
using engine::ScrollRect;
using engine::Vector2;
using twofold::test::UiTestScene;

namespace {

// A 400 x 400 vertical scroll view at the centre whose 400 x 1200 content hangs from its top
// edge, with a button near the content's top.
struct ScrollScene : UiTestScene {
    ScrollScene() {
        GameObject* view = Box("View", nullptr, {0, 0}, {400, 400});
        scroll = view->AddComponent<ScrollRect>();
        GameObject* c = GameObject::CreateUI("Content", view);
        content = c->GetRectTransform();
        // With anchors and pivot at the top centre, an anchored y of 0 means that the top edges of
        // content and view meet, and a larger y moves the content up.
        content->SetAnchorMin({0.5f, 1});
        content->SetAnchorMax({0.5f, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({400, 1200});
        content->SetAnchoredPosition({0, 0});
        scroll->SetContent(content);
        scroll->SetHorizontal(false);
        GameObject* b = Box("Button", c, {0, -100}, {300, 100});
        // The position given to Box now counts from the content's top edge, so the button's centre
        // lies at canvas y 200 - 100 = 100.
        b->GetRectTransform()->SetAnchorMin({0.5f, 1});
        b->GetRectTransform()->SetAnchorMax({0.5f, 1});
        button = b->AddComponent<Button>();
        button->OnClick().AddListener([this] { ++clicks; });
        scroll->OnValueChanged().AddListener([this](Vector2 p) { values.push_back(p.y); });
    }
    float Y() const { return content->GetAnchoredPosition().y; }

    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    Button* button = nullptr;
    int clicks = 0;
    std::vector<float> values;
};

}  // namespace

TEST(ScrollRect, NormalizedPositionGetAndSet) {
    ScrollScene s;
    EXPECT_FLOAT_EQ(s.scroll->GetVerticalNormalizedPosition(), 1.0f) << "top";
    s.scroll->SetVerticalNormalizedPosition(0);
    EXPECT_FLOAT_EQ(s.Y(), 800.0f) << "bottom: the content moved up by what is hidden";
    // A quarter from the bottom: 800 * (1 - 0.25) = 600.
    s.scroll->SetVerticalNormalizedPosition(0.25f);
    EXPECT_FLOAT_EQ(s.Y(), 600.0f);
    EXPECT_FLOAT_EQ(s.scroll->GetVerticalNormalizedPosition(), 0.25f);
    s.scroll->SetNormalizedPosition({0.5f, 0.5f});
    EXPECT_FLOAT_EQ(s.content->GetAnchoredPosition().x, 0.0f) << "horizontal is off";
    EXPECT_FLOAT_EQ(s.Y(), 400.0f);
    // A code move is reported once, in the next frame.
    s.values.clear();
    s.t.RunFrames(2);
    // The moves above had no frame between them, so they merge into one report with the last
    // position, and the second frame adds none.
    EXPECT_EQ(s.values, (std::vector<float>{0.5f}));
    // Content that fits the view reads 0 and is held at the top.
    s.content->SetSizeDelta({400, 300});
    // Y was 400 before the content shrank, so it needs these frames to travel back to 0.
    s.t.RunFrames(50);
    EXPECT_FLOAT_EQ(s.scroll->GetVerticalNormalizedPosition(), 0.0f);
    EXPECT_NEAR(s.Y(), 0.0f, 1e-3f);
}

TEST(ScrollRect, ElasticPullSpringsBackOnUnscaledTime) {
    ScrollScene s;
    // With scaled time the spring would stand still here and the content would stay where the
    // finger left it.
    engine::Time::SetTimeScale(0);  // a paused game still scrolls
    // Pull the content 100 px down past its top end, in 4 steps.
    s.Swipe({0, 0}, {0, -100}, 4);
    EXPECT_LT(s.Y(), -30.0f);
    EXPECT_GT(s.Y(), -100.0f) << "the pull meets resistance";
    ASSERT_FALSE(s.values.empty());
    // The position is 1 - Y / 800, so a pull to Y = -40 would read 1.05.
    EXPECT_GT(s.values.front(), 1.0f) << "past the end reads above 1";
    s.t.RunFrames(50);
    EXPECT_NEAR(s.Y(), 0.0f, 1e-3f);
    EXPECT_EQ(s.scroll->GetVelocity(), Vector2::Zero());
    EXPECT_EQ(s.clicks, 0);

    s.scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    s.values.clear();
    s.Swipe({0, 0}, {0, -100}, 4);
    EXPECT_NEAR(s.Y(), 0.0f, 0.001f);
    for (float v : s.values)
        EXPECT_LE(v, 1.0001f) << "never past the end";
}

TEST(ScrollRect, InertiaCarriesAReleasedFlickAndDecays) {
    ScrollScene s;
    s.Down({0, -150});
    for (int i = 1; i <= 4; ++i)
        s.Move({0, -150.0f + 60 * i});
    const float released = s.Y();
    // The finger went 4 * 60 = 240 px and Y equals all of it, so no distance is lost before the
    // drag starts.
    EXPECT_NEAR(released, 240.0f, 0.01f) << "the content follows the finger from the press";
    // Released where the last move ended, so the distance gained afterwards comes from inertia
    // alone.
    s.Up({0, 90});
    s.t.RunFrames(5);
    const float coasting = s.Y();
    EXPECT_GT(coasting, released + 50.0f) << "it keeps going";
    EXPECT_GT(s.scroll->GetVelocity().y, 0.0f);
    s.t.RunFrames(300);
    EXPECT_EQ(s.scroll->GetVelocity(), Vector2::Zero()) << "and stops";
    EXPECT_LE(s.Y(), 800.01f) << "never staying past the end";

    // Starting from the top keeps the 240 px drag inside the range, so no spring motion can mix
    // with the check that the content stands still.
    s.scroll->SetVerticalNormalizedPosition(1);
    s.scroll->SetInertia(false);
    s.Swipe({0, -150}, {0, 90}, 4);
    const float stopped = s.Y();
    s.t.RunFrames(5);
    EXPECT_EQ(s.Y(), stopped);
}

TEST(ScrollRect, ButtonInsideClicksOnTapAndYieldsToDrag) {
    ScrollScene s;
    const Vector2 onButton{0, 100};  // the button sits 100 px below the top edge
    s.Down(onButton);
    s.Up(onButton);
    EXPECT_EQ(s.clicks, 1);
    s.Down(onButton);
    EXPECT_TRUE(s.button->IsPressed());
    s.Move(onButton + Vector2(0, 80));
    EXPECT_FALSE(s.button->IsPressed()) << "the drag took the press over";
    EXPECT_NEAR(s.Y(), 80.0f, 0.01f);
    // The content moved 80 px with the finger, so the pointer is still over the button. Only the
    // press lost to the drag keeps the count at 1.
    s.Up(onButton + Vector2(0, 80));
    EXPECT_EQ(s.clicks, 1);
}

TEST(ScrollRect, WheelScrollsUnderTheMouse) {
    ScrollScene s;
    Input::InjectMouseMove(UiTestScene::Screen({0, 0}));
    Input::InjectScroll(-2);  // towards the user: further down the list
    s.t.RunFrames(1);
    EXPECT_FLOAT_EQ(s.Y(), 2 * s.scroll->GetScrollSensitivity());
    // The view ends at x = 200, so at 700 the mouse is outside it and Y has to keep its value.
    Input::InjectMouseMove(UiTestScene::Screen({700, 0}));
    Input::InjectScroll(-2);
    s.t.RunFrames(1);
    EXPECT_FLOAT_EQ(s.Y(), 2 * s.scroll->GetScrollSensitivity()) << "not over the view";
}
