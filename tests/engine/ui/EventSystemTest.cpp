/*
 * Sends simulated touches, mouse input and scrolling through the event system and checks which
 * object gets which event, and in what order. Logging components append a line such as "A.Down"
 * for each event to a shared list that the tests compare as a whole, so a missing, extra or
 * misplaced event fails. Other tests ask Raycast directly which object lies on top, or listen to
 * the pinch recogniser. The screen is 192 x 108 and the canvas 1920 x 1080, so ten canvas pixels
 * make one screen pixel; UiTestScene::Screen converts between them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "tests/engine/ui/UiTestScene.h"

using engine::Canvas;
using engine::CanvasGroup;
using engine::EventSystem;
using engine::GameObject;
using engine::Image;
using engine::Input;
using engine::Mask;
using engine::PointerEventData;
using engine::TouchPhase;
using engine::Vector2;
using twofold::test::PointerLog;
using twofold::test::UiTestScene;

namespace {

using Lines = std::vector<std::string>;

const Vector2 A_CENTRE{-300.0f, 0.0f};
const Vector2 B_CENTRE{300.0f, 0.0f};

// Two logged boxes side by side, 400 x 400 canvas pixels (40 x 40 screen pixels) each.
struct TwoBoxes : UiTestScene {
    // Each log gets the address of the one list, so events from both boxes land in it in the order
    // they were raised.
    TwoBoxes() {
        a = Box("A", nullptr, A_CENTRE, {400, 400});
        b = Box("B", nullptr, B_CENTRE, {400, 400});
        a->AddComponent<PointerLog>(&lines, "A");
        b->AddComponent<PointerLog>(&lines, "B");
    }
    Lines Take() {
        Lines out;
        // Swapping empties the list but leaves it at the same address, which the logs hold. Each
        // call thus returns only the events since the last one.
        out.swap(lines);
        return out;
    }
    GameObject* a = nullptr;
    GameObject* b = nullptr;
    Lines lines;
};

// Receives enter, up and exit only, like a direction pad button.
class HoverLog : public engine::Component,
                 public engine::IPointerEnterHandler,
                 public engine::IPointerUpHandler,
                 public engine::IPointerExitHandler {
  public:
    // The list is borrowed, so it has to outlive the component; a copy of the component writes to
    // the same list.
    HoverLog(Lines* lines, std::string tag) : lines_(lines), tag_(std::move(tag)) {}
    HoverLog(const HoverLog&) = default;
    ENGINE_CLONEABLE(HoverLog)
    void OnPointerEnter(const PointerEventData&) override { lines_->push_back(tag_ + ".Enter"); }
    void OnPointerUp(const PointerEventData&) override { lines_->push_back(tag_ + ".Up"); }
    void OnPointerExit(const PointerEventData&) override { lines_->push_back(tag_ + ".Exit"); }

  private:
    Lines* lines_;
    std::string tag_;
};

// Destroys its object from inside its enter handler.
class Killer : public engine::Component, public engine::IPointerEnterHandler {
  public:
    Killer() = default;
    Killer(const Killer&) = default;
    ENGINE_CLONEABLE(Killer)
    void OnPointerEnter(const PointerEventData&) override {
        // This component goes away with its object while its own handler is still running, so no
        // member may be used after this call.
        engine::DestroyImmediate(GetGameObject());
    }
};

// One action and the exact events it must raise; an empty list means that it must raise none.
struct Step {
    std::function<void(TwoBoxes&)> act;
    Lines expect;
    const char* why;
};

// The steps share one scene, so each starts from the touch state the previous one left. Reordering
// or removing a step changes what the later ones mean.
void RunSteps(TwoBoxes& s, const std::vector<Step>& steps) {
    for (const Step& step : steps) {
        step.act(s);
        EXPECT_EQ(s.Take(), step.expect) << step.why;
    }
}

}  // namespace

TEST(EventSystem, TapDragAndSlideSequences) {
    // 5 screen pixels of drag threshold are 50 canvas pixels.
    const auto down = [](Vector2 p) { return [p](TwoBoxes& s) { s.Down(p); }; };
    const auto move = [](Vector2 p) { return [p](TwoBoxes& s) { s.Move(p); }; };
    const auto up = [](Vector2 p) { return [p](TwoBoxes& s) { s.Up(p); }; };
    // Runs a frame without new input, to show that a resting finger repeats no event.
    const auto idle = [](TwoBoxes& s) { s.t.RunFrames(1); };
    const Vector2 a = A_CENTRE;
    TwoBoxes s;
    // A release goes first to the pressed object as Up, then Click or EndDrag, and last comes Exit
    // for the object under the finger. Once a drag has begun there is no Click, even over the same
    // object. On a move, hover changes come before drag events, and the drag stays with the object
    // that was pressed.
    RunSteps(s, {
                    {down(a), {"A.Enter", "A.Down"}, "press enters first"},
                    {idle, {}, "a still finger raises nothing"},
                    {up(a), {"A.Up", "A.Click", "A.Exit"}, "tap"},
                    {down(a), {"A.Enter", "A.Down"}, "press again"},
                    {move(a + Vector2(40, 0)), {}, "4 px is under the drag threshold"},
                    {up(a), {"A.Up", "A.Click", "A.Exit"}, "a wiggle still clicks"},
                    {down(a), {"A.Enter", "A.Down"}, "press for a drag"},
                    {move(a + Vector2(60, 0)), {"A.BeginDrag", "A.Drag"}, "6 px begins"},
                    {idle, {}, "no move, no drag step"},
                    {move(a + Vector2(90, 0)), {"A.Drag"}, "drag step"},
                    {up(a + Vector2(90, 0)), {"A.Up", "A.EndDrag", "A.Exit"}, "no click"},
                    {down(a), {"A.Enter", "A.Down"}, "press for a slide"},
                    {move(B_CENTRE),
                     {"A.Exit", "B.Enter", "A.BeginDrag", "A.Drag"},
                     "slide onto B: hover moves, the drag stays with A"},
                    {up(B_CENTRE), {"A.Up", "A.EndDrag", "B.Exit"}, "release over B"},
                    {down({0, 0}), {}, "press on nothing"},
                    {move(a), {"A.Enter"}, "slide onto A: no press, no drag target"},
                    {up(a), {"A.Exit"}, "release: nothing was pressed"},
                });
}

TEST(EventSystem, MouseCancelAndDestroyInsideHandler) {
    TwoBoxes s;
    // The left button is touch 0.
    Input::InjectMouseButton(0, true, UiTestScene::Screen(A_CENTRE));
    // Press and release each get a frame of their own, so the system sees them as two separate
    // changes.
    s.t.RunFrames(1);
    Input::InjectMouseButton(0, false, UiTestScene::Screen(A_CENTRE));
    s.t.RunFrames(1);
    EXPECT_EQ(s.Take(), (Lines{"A.Enter", "A.Down", "A.Up", "A.Click", "A.Exit"}));

    // A cancelled touch (focus lost) is released without a click.
    s.Down(A_CENTRE);
    // The finger has not moved from A, so only the cancellation can explain why Click is missing.
    Input::InjectReleaseAll();
    s.t.RunFrames(1);
    EXPECT_EQ(s.Take(), (Lines{"A.Enter", "A.Down", "A.Up", "A.Exit"}));

    // A handler that destroys its own object at once: the press and the rest of the touch
    // find nothing, and nothing is touched after the object is gone.
    s.b->AddComponent<Killer>();
    // B carries its PointerLog as well as the Killer, so Enter is still recorded. The press that
    // follows has no object left, hence no B.Down.
    s.Down(B_CENTRE);
    EXPECT_EQ(s.Take(), (Lines{"B.Enter"}));
    // 100 canvas pixels would be enough to start a drag, so the empty log also rules out a drag on
    // the destroyed object.
    s.Move(B_CENTRE + Vector2(100, 0));
    s.Up(B_CENTRE + Vector2(100, 0));
    EXPECT_TRUE(s.Take().empty());
}

TEST(EventSystem, EventsBubbleToTheNearestHandler) {
    UiTestScene s;
    Lines lines;
    GameObject* panel = s.Box("Panel", nullptr, {0, 0}, {1000, 800});
    panel->AddComponent<PointerLog>(&lines, "Panel");
    GameObject* icon = s.Box("Icon", panel, {0, 0}, {200, 200});
    s.Box("Icon2", panel, {300, 0}, {200, 200});
    // The pad spans x 600 to 800 and the panel -500 to 500, so they don't overlap; the pad is not
    // a child of the panel either.
    s.Box("Pad", nullptr, {700, 0}, {200, 200})->AddComponent<HoverLog>(&lines, "Pad");

    // The icon has no handler: the panel takes everything; entering the icon enters the panel.
    s.Down({0, 0});
    s.Up({0, 0});
    EXPECT_EQ(lines, (Lines{"Panel.Enter", "Panel.Down", "Panel.Up", "Panel.Click", "Panel.Exit"}));
    // Raycast names the graphic that was hit, not the ancestor whose handlers receive the event.
    EXPECT_EQ(s.events->Raycast(UiTestScene::Screen({0, 0})), icon);

    // Moving between the panel's children does not exit it.
    lines.clear();
    s.Down({0, 0});
    // The move from Icon to Icon2 covers 30 screen pixels, enough to begin a drag on the panel
    // they share.
    s.Move({300, 0});
    s.Up({300, 0});
    EXPECT_EQ(lines, (Lines{"Panel.Enter", "Panel.Down", "Panel.BeginDrag", "Panel.Drag",
                            "Panel.Up", "Panel.EndDrag", "Panel.Exit"}));

    // A handler of enter, up and exit only (a direction pad button) takes the press, so its
    // release reaches it even after the finger slid off onto the panel.
    lines.clear();
    s.Down({700, 0});
    s.Move({0, 0});
    s.Up({0, 0});
    // The panel is entered and left but gets no Down, Up or drag, because the press belongs to the
    // pad. The pad has no drag handler, so no drag starts at all.
    EXPECT_EQ(lines, (Lines{"Pad.Enter", "Pad.Exit", "Panel.Enter", "Pad.Up", "Panel.Exit"}));
}

// Low and High cover the same spot, and High wins by default. Each case changes one thing and
// names the object that must then be hit at the centre, which pins down the rules for drawing
// order, visibility and blocking.
TEST(EventSystem, TopmostRaycastTargetWins) {
    struct Case {
        const char* name;
        std::function<void(UiTestScene&, GameObject* low, GameObject* high)> setup;
        const char* expect;  // name of the object hit at the centre, or "" for none
    };
    const Case cases[] = {
        {"later sibling on top", [](UiTestScene&, GameObject*, GameObject*) {}, "High"},
        {"raycast target off",
         [](UiTestScene&, GameObject*, GameObject* high) {
             high->GetComponent<Image>()->SetRaycastTarget(false);
         },
         "Low"},
        {"inactive object",
         [](UiTestScene&, GameObject*, GameObject* high) { high->SetActive(false); }, "Low"},
        {"disabled graphic",
         [](UiTestScene&, GameObject*, GameObject* high) {
             high->GetComponent<Image>()->SetEnabled(false);
         },
         "Low"},
        {"group that blocks no raycasts",
         [](UiTestScene&, GameObject*, GameObject* high) {
             // The group sits on the holder, so this also checks that it applies to children.
             high->GetParent()->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
         },
         "Low"},
        {"mask cuts the top one away",
         [](UiTestScene& s, GameObject*, GameObject* high) {
             // The window spans x 450 to 550, away from the centre, so its mask leaves no part of
             // High to hit there.
             GameObject* window = s.Box("Window", high->GetParent(), {500, 0}, {100, 100});
             window->AddComponent<Mask>();
             high->GetTransform()->SetParent(window->GetTransform());
         },
         "Low"},
        {"sibling order changed",
         [](UiTestScene&, GameObject* low, GameObject*) { low->GetParent()->SetAsLastSibling(); },
         "Low"},
        {"canvas with a higher sorting order",
         [](UiTestScene&, GameObject* low, GameObject*) {
             GameObject* top = GameObject::CreateUI("Top");
             // A canvas with a higher order beats the scene's canvas, although Low's holder comes
             // first among the siblings.
             top->AddComponent<Canvas>()->SetSortingOrder(1);
             low->GetParent()->GetTransform()->SetParent(top->GetTransform(), false);
         },
         "Low"},
        {"later canvas with a lower sorting order",
         [](UiTestScene&, GameObject* low, GameObject*) {
             GameObject* under = GameObject::CreateUI("Under");
             // This canvas is created last, yet its order of -1 keeps it below; the sorting order
             // outranks the order of creation.
             under->AddComponent<Canvas>()->SetSortingOrder(-1);
             low->GetParent()->GetTransform()->SetParent(under->GetTransform(), false);
         },
         "High"},
        {"nested canvas overriding sorting",
         [](UiTestScene&, GameObject* low, GameObject*) {
             auto* nested = low->GetParent()->AddComponent<Canvas>();
             // With the override on, the nested canvas sorts by its own number, 5, instead of its
             // place among the siblings.
             nested->SetOverrideSorting(true);
             nested->SetSortingOrder(5);
         },
         "Low"},
        {"nothing under the point",
         [](UiTestScene&, GameObject* low, GameObject* high) {
             low->SetActive(false);
             high->SetActive(false);
         },
         ""},
    };
    for (const Case& c : cases) {
        UiTestScene s;
        // Each box under its own holder, so groups and canvases can be put on the holder.
        GameObject* lowHolder = s.Box("LowHolder", nullptr, {0, 0}, {1920, 1080});
        // The holders cover the whole canvas. As targets, they would be hit in the cases that take
        // High or Low out of the way.
        lowHolder->GetComponent<Image>()->SetRaycastTarget(false);
        GameObject* highHolder = s.Box("HighHolder", nullptr, {0, 0}, {1920, 1080});
        highHolder->GetComponent<Image>()->SetRaycastTarget(false);
        GameObject* low = s.Box("Low", lowHolder, {0, 0}, {400, 400});
        GameObject* high = s.Box("High", highHolder, {0, 0}, {400, 400});
        c.setup(s, low, high);
        GameObject* hit = s.events->Raycast(UiTestScene::Screen({0, 0}));
        // A miss returns null, so the name is read only after a hit.
        EXPECT_EQ(hit ? hit->GetName() : std::string(), c.expect) << c.name;
    }
}

TEST(EventSystem, RaycastFollowsScaleRotationAndTheScaler) {
    UiTestScene s;
    GameObject* bar = s.Box("Bar", nullptr, {0, 0}, {400, 100});
    const auto hits = [&s](Vector2 p) {
        return s.events->Raycast(UiTestScene::Screen(p)) != nullptr;
    };
    // The bar reaches 200 to each side and 50 up and down, so 190 across is inside and 80 up is
    // outside.
    EXPECT_TRUE(hits({190, 0}));
    EXPECT_FALSE(hits({0, 80}));
    // A quarter turn swaps the extents to 50 across and 200 up, which reverses both answers.
    bar->GetTransform()->SetLocalEulerAngles({0, 0, 90});
    EXPECT_FALSE(hits({190, 0}));
    EXPECT_TRUE(hits({0, 180}));
    // Half scale leaves 25 across and 100 up: 180 is now outside and 90 inside.
    bar->GetTransform()->SetLocalScale({0.5f, 0.5f, 1});
    EXPECT_FALSE(hits({0, 180}));
    EXPECT_TRUE(hits({0, 90}));
    // A 4:3 screen of the same height: the canvas centre moves to the new screen centre.
    s.t.Get().GetDevice().SetScreenSize(144, 108);
    // These points are already screen pixels. The height is still 108, so the scale stays ten to
    // one and the bar reaches 10 pixels from the centre: 8 hits, 12 misses.
    EXPECT_NE(s.events->Raycast({72, 54 + 8}), nullptr);
    EXPECT_EQ(s.events->Raycast({72, 54 + 12}), nullptr);
}

TEST(EventSystem, TouchCountScrollAndPointerData) {
    TwoBoxes s;
    s.Down(A_CENTRE, 0);
    // The touch ids have a gap, so pointers must be found by id and not by position in a list.
    s.Down(B_CENTRE, 3);
    EXPECT_EQ(EventSystem::TouchCount(), 2);
    // The pointer is read again after the move below, while touch 3 is still down; once a touch is
    // released, looking up its id gives null.
    const PointerEventData* p = s.events->GetPointer(3);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->PointerPress(), s.b);
    EXPECT_EQ(p->pressPosition, UiTestScene::Screen(B_CENTRE));
    s.Move(B_CENTRE + Vector2(100, 0), 3);
    EXPECT_TRUE(p->dragging);
    // Pointer data is in screen pixels: 100 canvas pixels are a delta of 10, which is also past
    // the drag threshold.
    EXPECT_NEAR(p->delta.x, 10.0f, 1e-3f);
    s.Up(A_CENTRE, 0);
    EXPECT_EQ(EventSystem::TouchCount(), 1);
    EXPECT_EQ(s.events->GetPointer(0), nullptr);
    s.Up(B_CENTRE, 3);
    EXPECT_EQ(EventSystem::TouchCount(), 0);
    s.Take();

    // Scrolling goes to whatever lies under the mouse, so the mouse is placed first. No button is
    // down, and the hover itself logs no Enter.
    Input::InjectMouseMove(UiTestScene::Screen(B_CENTRE));
    Input::InjectScroll(2);
    s.t.RunFrames(1);
    EXPECT_EQ(s.Take(), (Lines{"B.Scroll"}));
    EXPECT_EQ(s.b->GetComponent<PointerLog>()->last.scrollDelta, Vector2(0, 2));
}

TEST(EventSystem, PinchRaisesInAndOutPastItsThreshold) {
    UiTestScene s;
    std::vector<float> steps;  // negative: pinch in
    int ends = 0;
    auto& pinch = s.events->Pinch();
    pinch.OnPinchIn().AddListener(
        [&](const engine::PinchEvent& e) { steps.push_back(-e.deltaPinch); });
    pinch.OnPinchOut().AddListener(
        [&](const engine::PinchEvent& e) { steps.push_back(e.deltaPinch); });
    pinch.OnPinchEnd().AddListener([&] { ++ends; });

    const auto at = [](float x) { return Vector2(96 + x, 54); };
    Input::InjectTouch(0, TouchPhase::Began, at(-20));
    s.t.RunFrames(1);
    Input::InjectTouch(1, TouchPhase::Began, at(20));  // 40 px apart
    s.t.RunFrames(1);
    // Both fingers move before the frame runs, so the system sees one change of distance, to twice
    // the given half.
    const auto spread = [&](float half) {
        Input::InjectTouch(0, TouchPhase::Moved, at(-half));
        Input::InjectTouch(1, TouchPhase::Moved, at(half));
        s.t.RunFrames(1);
    };
    spread(23);  // 46: under the 10 px threshold
    EXPECT_TRUE(steps.empty());
    spread(26);  // 52: starts, carrying the whole change
    spread(30);  // 60
    spread(30);  // no change: nothing
    spread(25);  // 50: closer
    // The steps are 52 - 40 = 12, 60 - 52 = 8 and 50 - 60 = -10. The 8 counts although it is below
    // 10, because the threshold only applies until the pinch starts.
    EXPECT_EQ(steps, (std::vector<float>{12, 8, -10}));
    EXPECT_TRUE(pinch.IsPinching());
    Input::InjectTouch(1, TouchPhase::Ended, at(25));
    // The second frame checks that the end is reported once and not again on later frames.
    s.t.RunFrames(2);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(pinch.IsPinching());
}
