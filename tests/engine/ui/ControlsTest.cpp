/*
 * Drives buttons, toggles and sliders with simulated touches and checks their state, their events
 * and the graphics they control. Each test builds its controls from boxes in a UiTestScene, hooks
 * listeners that count or record, then mixes touches with direct setter calls, since both routes
 * must obey the same rules. Positions are canvas pixels measured from the centre of the parent,
 * and ten of them make one screen pixel. The last test copies a whole panel and checks which
 * settings, references and listeners the copy has.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PressButton.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "tests/engine/ui/UiTestScene.h"

using engine::Button;
using engine::CanvasGroup;
using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::PressButton;
using engine::RectTransform;
using engine::Slider;
using engine::Toggle;
using engine::ToggleGroup;
using engine::Vector2;
using twofold::test::UiTestScene;

// Every case runs in its own scene, with the same gesture made once on a Button and once on a
// PressButton. The two counters then show the difference: Button counts a press and release on
// itself, PressButton counts the press alone.
TEST(Controls, ButtonNeedsACompletedClickPressButtonFiresOnDown) {
    using Gesture = std::function<void(UiTestScene&, Vector2 centre)>;
    struct Case {
        const char* name;
        std::function<void(GameObject* button, GameObject* pressButton)> setup;
        Gesture gesture;
        int clicks;
        int presses;
    };
    const Gesture tap = [](UiTestScene& s, Vector2 c) {
        s.Down(c);
        s.Up(c);
    };
    const auto none = [](GameObject*, GameObject*) {};
    const Case cases[] = {
        {"tap", none, tap, 1, 1},
        {"tap on a child without handlers", none,
         [](UiTestScene& s, Vector2 c) {
             // The label is 100 wide and centred at -80, so this point hits the label and the
             // event has to climb to the button.
             s.Down(c + Vector2(-80, 0));
             s.Up(c + Vector2(-80, 0));
         },
         1, 1},
        {"slide off before the release", none,
         [](UiTestScene& s, Vector2 c) { s.Swipe(c, c + Vector2(300, 0), 2); }, 0, 1},
        {"slide on from elsewhere", none,
         [](UiTestScene& s, Vector2 c) { s.Swipe(c + Vector2(300, 0), c, 2); }, 0, 0},
        {"not interactable",
         [](GameObject* b, GameObject*) { b->GetComponent<Button>()->SetInteractable(false); }, tap,
         0, 1},
        {"group forbids interaction",
         [](GameObject* b, GameObject*) { b->AddComponent<CanvasGroup>()->SetInteractable(false); },
         tap, 0, 1},
        {"listeners removed",
         [](GameObject* b, GameObject* p) {
             // The counting listeners are the ones removed here, so both totals stay at 0.
             b->GetComponent<Button>()->OnClick().RemoveAllListeners();
             p->GetComponent<PressButton>()->OnClick().RemoveAllListeners();
         },
         tap, 0, 0},
    };
    // The button spans x -800 to -400 and the press button 200 to 600. A swipe of 300 to or from a
    // centre therefore has its other end on empty canvas, at -300 or 700, and never reaches the
    // other control.
    const Vector2 buttonAt{-600, 0};
    const Vector2 pressAt{400, 0};
    for (const Case& c : cases) {
        UiTestScene s;
        GameObject* b = s.Box("Button", nullptr, buttonAt, {400, 400});
        GameObject* p = s.Box("Press", nullptr, pressAt, {400, 400});
        s.Box("Label", b, {-80, 0}, {100, 100});
        s.Box("Label", p, {-80, 0}, {100, 100});
        int clicks = 0;
        int presses = 0;
        b->AddComponent<Button>()->OnClick().AddListener([&] { ++clicks; });
        p->AddComponent<PressButton>()->OnClick().AddListener([&] { ++presses; });
        // Setup has to follow AddListener, or the case that removes listeners would find none to
        // remove and the counters would still run.
        c.setup(b, p);
        c.gesture(s, buttonAt);
        c.gesture(s, pressAt);
        EXPECT_EQ(clicks, c.clicks) << c.name;
        EXPECT_EQ(presses, c.presses) << c.name;
    }
}

TEST(Controls, ButtonTintFollowsPressAndInteractable) {
    UiTestScene s;
    GameObject* b = s.Box("Button", nullptr, {0, 0}, {400, 400});
    auto* button = b->AddComponent<Button>();
    Image* image = b->GetComponent<Image>();
    image->SetColor(Color(0.2f, 0.4f, 0.6f));
    EXPECT_EQ(image->GetColor(), Color(0.2f, 0.4f, 0.6f)) << "tint is off by default";
    Button::ColorBlock colors;
    colors.normal = Color(1, 0, 0);
    colors.pressed = Color(0, 1, 0);
    colors.disabled = Color(0, 0, 1);
    button->SetColors(colors);
    // Switching the tint on replaces the image's own colour at once; no frame runs before the
    // check.
    button->SetColorTint(true);
    EXPECT_EQ(image->GetColor(), colors.normal);
    s.Down({0, 0});
    EXPECT_TRUE(button->IsPressed());
    EXPECT_EQ(image->GetColor(), colors.pressed);
    s.Up({0, 0});
    EXPECT_EQ(image->GetColor(), colors.normal);
    button->SetInteractable(false);
    EXPECT_EQ(image->GetColor(), colors.disabled);
    // The button's own flag is restored first, so the disabled colour below can only come from the
    // group.
    button->SetInteractable(true);
    b->AddComponent<CanvasGroup>()->SetInteractable(false);
    s.t.RunFrames(1);
    EXPECT_EQ(image->GetColor(), colors.disabled) << "groups are checked every frame";
}

TEST(Controls, ToggleGroupKeepsOneOn) {
    UiTestScene s;
    GameObject* groupObject = s.Box("Group", nullptr, {0, 0}, {1800, 400});
    // The group's box lies behind all three toggles; without its image as a target, only the
    // toggles and their check marks can be hit.
    groupObject->GetComponent<Image>()->SetRaycastTarget(false);
    auto* group = groupObject->AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<std::string> changes;
    for (int i = 0; i < 3; ++i) {
        GameObject* o =
            s.Box("T" + std::to_string(i), groupObject, {-600.0f + 600 * i, 0}, {400, 400});
        auto* t = o->AddComponent<Toggle>();
        t->SetCheckGraphic(s.Box("Check", o, {0, 0}, {100, 100})->GetComponent<Image>());
        t->SetGroup(group);
        // The index is captured by value because the loop variable changes and is gone by the time
        // the listener runs.
        t->OnValueChanged().AddListener([&changes, i](bool on) {
            changes.push_back("T" + std::to_string(i) + (on ? " on" : " off"));
        });
        toggles.push_back(t);
    }
    const auto tap = [&s](int i) {
        s.Down({-600.0f + 600 * i, 0});
        s.Up({-600.0f + 600 * i, 0});
    };
    // One digit per toggle in index order, so "010" means that only T1 is on.
    const auto states = [&] {
        std::string out;
        for (Toggle* t : toggles)
            out += t->IsOn() ? '1' : '0';
        return out;
    };
    s.t.RunFrames(1);
    EXPECT_EQ(states(), "100") << "a group that must keep one on starts with its first";
    EXPECT_EQ(toggles[0]->GetCheckGraphic()->GetAlpha(), 1.0f);
    EXPECT_EQ(toggles[1]->GetCheckGraphic()->GetAlpha(), 0.0f);
    // Whatever the initial selection reported is dropped, so the next check sees the tap alone.
    changes.clear();

    tap(1);
    EXPECT_EQ(states(), "010");
    // The order matters: the old toggle reports off before the new one reports on.
    EXPECT_EQ(changes, (std::vector<std::string>{"T0 off", "T1 on"}));
    changes.clear();
    // A tap and a direct call both try to switch off the last one that is on; the group refuses
    // both without an event.
    tap(1);
    toggles[1]->SetIsOn(false);
    EXPECT_EQ(states(), "010") << "the one that is on cannot be switched off";
    EXPECT_TRUE(changes.empty());

    // The silent setter still keeps the group exclusive: T1 goes off as T2 comes on, and neither
    // reports it.
    toggles[2]->SetIsOnWithoutNotify(true);
    EXPECT_EQ(states(), "001");
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(group->ActiveToggles(), (std::vector<Toggle*>{toggles[2]}));

    group->SetAllowSwitchOff(true);
    tap(2);
    EXPECT_EQ(states(), "000");
    EXPECT_FALSE(group->AnyTogglesOn());

    // An inactive toggle is not a member; it rejoins (and wins) when shown again.
    toggles[0]->GetGameObject()->SetActive(false);
    toggles[0]->SetIsOn(true);
    tap(1);
    // Two are on at once because T0, while inactive, neither switches T1 off nor is switched off
    // by it.
    EXPECT_EQ(states(), "110");
    toggles[0]->GetGameObject()->SetActive(true);
    EXPECT_EQ(states(), "100");
}

TEST(Controls, SliderSetsClampsAndDrags) {
    UiTestScene s;
    GameObject* o = s.Box("Slider", nullptr, {0, 0}, {1000, 100});
    auto* slider = o->AddComponent<Slider>();
    // The fill has no size of its own; its extent comes from the anchors that the slider moves.
    GameObject* fill = s.Box("Fill", o, {0, 0}, {0, 0});
    fill->GetComponent<Image>()->SetRaycastTarget(false);
    GameObject* handle = s.Box("Handle", o, {0, 0}, {40, 0});
    // Anchored to the full height of the track, the handle stays 40 wide and the slider shifts it
    // by its x anchors.
    handle->GetRectTransform()->SetAnchorMin({0, 0});
    handle->GetRectTransform()->SetAnchorMax({0, 1});
    slider->SetFillRect(fill->GetRectTransform());
    slider->SetHandleRect(handle->GetRectTransform());
    std::vector<float> changes;
    slider->OnValueChanged().AddListener([&](float v) { changes.push_back(v); });

    slider->SetMaxValue(10);
    slider->SetWholeNumbers(true);
    slider->SetValue(3.6f);
    slider->SetValue(4.2f);  // rounds to the same value: no event
    slider->SetValue(25);
    slider->SetValueWithoutNotify(5);
    // 3.6 rounds to 4 and reports, 4.2 rounds to 4 again and stays silent, 25 is clamped to 10 and
    // reports, and the silent setter adds nothing.
    EXPECT_EQ(changes, (std::vector<float>{4, 10}));
    EXPECT_EQ(slider->GetNormalizedValue(), 0.5f);
    EXPECT_EQ(fill->GetRectTransform()->GetAnchorMax().x, 0.5f);
    EXPECT_EQ(handle->GetRectTransform()->GetAnchorMin().x, 0.5f);
    // Lowering the maximum below the current 5 pulls the value down to 4, and that counts as a
    // change.
    slider->SetMaxValue(4);
    EXPECT_EQ(slider->GetValue(), 4);
    EXPECT_EQ(changes.back(), 4);

    slider->SetMaxValue(10);
    slider->SetWholeNumbers(false);
    slider->SetValue(0);
    changes.clear();
    // A press on the track jumps to it (x 250 is 75 % along); a press on the handle grabs it
    // where it is, so only the drag moves it: 100 px of 1000 are 1.
    s.Down({250, 0});
    EXPECT_NEAR(slider->GetValue(), 7.5f, 1e-4f);
    s.Up({250, 0});
    s.Down({260, 0});  // on the handle, 10 px right of its centre
    EXPECT_NEAR(slider->GetValue(), 7.5f, 1e-4f);
    // From 260 to 320 is 60 canvas pixels, or 6 on screen, just over the drag threshold of 5.
    s.Move({320, 0});  // 6 px: the drag begins and follows, grip kept
    // The distance counts from the press at 260, not from where the drag began: 100 of 1000 pixels
    // on a range of 10 adds 1 to 7.5.
    s.Move({360, 0});
    EXPECT_NEAR(slider->GetValue(), 8.5f, 1e-4f);
    s.Move({900, 0});
    EXPECT_EQ(slider->GetValue(), 10.0f) << "clamped at the end of the track";
    s.Up({900, 0});
    // The four are 7.5 from the press on the track, then 8.1, 8.5 and 10 from the moves. Grabbing
    // the handle and releasing it report nothing.
    EXPECT_EQ(changes.size(), 4u);

    slider->SetDirection(Slider::Direction::RightToLeft);
    // The value is still 10, so the fill covers the whole track; in this direction its left anchor
    // is the moving one, at 1 - 1 = 0.
    EXPECT_EQ(fill->GetRectTransform()->GetAnchorMin().x, 0.0f);
    // The same point is 75 % from the left but 25 % from the right, which gives 2.5.
    s.Down({250, 0});
    EXPECT_NEAR(slider->GetValue(), 2.5f, 1e-4f);
    s.Up({250, 0});
    slider->SetInteractable(false);
    // On a working slider this press would give 7.5, so an unchanged 2.5 shows that it was
    // ignored.
    s.Down({-250, 0});
    EXPECT_NEAR(slider->GetValue(), 2.5f, 1e-4f);
}

TEST(Controls, CopiesKeepSettingsAndWiringInsideTheTreeButNoListeners) {
    UiTestScene s;
    GameObject* panel = s.Box("Panel", nullptr, {0, 0}, {1800, 400});
    auto* group = panel->AddComponent<ToggleGroup>();
    Toggle* a = s.Box("A", panel, {-600, 0}, {400, 400})->AddComponent<Toggle>();
    Toggle* b = s.Box("B", panel, {0, 0}, {400, 400})->AddComponent<Toggle>();
    a->SetGroup(group);
    b->SetGroup(group);
    auto* button = s.Box("Button", panel, {600, 0}, {400, 400})->AddComponent<Button>();
    button->SetInteractable(false);
    // The original needs a listener, or the count of 0 on the copy would prove nothing.
    button->OnClick().AddListener([] {});
    // One frame lets the group switch on its first toggle, A, before the copy is made.
    s.t.RunFrames(1);
    ASSERT_TRUE(a->IsOn());

    GameObject* copy = engine::Instantiate(panel, s.canvas);
    auto* copyGroup = copy->GetComponent<ToggleGroup>();
    Toggle* copyA = copy->FindChild("A")->GetComponent<Toggle>();
    Toggle* copyB = copy->FindChild("B")->GetComponent<Toggle>();
    // The reference to a group inside the copied tree must point to the copied group; otherwise
    // the copied toggles would compete with the originals.
    EXPECT_EQ(copyA->GetGroup(), copyGroup);
    EXPECT_TRUE(copyA->IsOn());
    copyB->SetIsOn(true);
    EXPECT_FALSE(copyA->IsOn());
    EXPECT_TRUE(a->IsOn()) << "the original group is not touched";
    EXPECT_EQ(group->ActiveToggles(), (std::vector<Toggle*>{a}));
    auto* copyButton = copy->FindChild("Button")->GetComponent<Button>();
    EXPECT_FALSE(copyButton->GetInteractable());
    EXPECT_EQ(copyButton->OnClick().ListenerCount(), 0);
}
