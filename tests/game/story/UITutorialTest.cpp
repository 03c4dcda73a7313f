/*
 * Checks a strip of three tutorial pages that slides sideways under a left and a right button. The
 * fixture copies the registered template into the scene, and the tests place the strip, press its
 * buttons and let time run. The strip's x position is the state everything depends on: it decides
 * where a press leads and which buttons show. Pages lie 1500 apart, so x runs from 0 on the first
 * page to -3000 on the last.
 */
#include "game/story/UITutorial.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Mask.h"
#include "game/frontend/GameScenes.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::GameObject;
using twofold::UITutorial;
using twofold::test::TestEngine;

// Holds the visibility of both buttons as one value, so a failed comparison reports the pair.
struct Shown {
    bool left;
    bool right;
    bool operator==(const Shown&) const = default;
};

// GoogleTest prints a type through its stream operator when it finds one. Without this a failure
// would show raw bytes, and the trace in the button test would not compile.
std::ostream& operator<<(std::ostream& out, const Shown& s) {
    return out << "{left " << s.left << ", right " << s.right << "}";
}

// The strip as the game registers it, copied into the scene and run for its first frame.
class UITutorialTest : public testing::Test {
  protected:
    // The scenes have to be registered before the template can be loaded. A failed ASSERT in SetUp
    // keeps the test body from running, so the tests may use panel and strip without checking
    // them.
    void SetUp() override {
        twofold::RegisterGameScenes(t.Get());
        GameObject* tpl = t.Get().GetResources().LoadTemplate(UITutorial::PREFAB_PATH);
        ASSERT_NE(tpl, nullptr);
        panel = engine::Instantiate(tpl);
        strip = panel->GetComponent<UITutorial>();
        ASSERT_NE(strip, nullptr);
        t.RunFrames(1);
    }

    float X() const { return strip->transformContent->GetLocalPosition().x; }
    // Puts the strip at `x` and lets one frame pass.
    void Place(float x) {
        strip->transformContent->SetLocalPosition({x, 0.0f, 0.0f});
        t.RunFrames(1);
    }
    // Looks at the whole chain of parents, so a button also counts as hidden while the panel
    // itself is inactive.
    Shown Buttons() const {
        return {strip->buttonTutorialLMove->ActiveInHierarchy(),
                strip->buttonTutorialRMove->ActiveInHierarchy()};
    }
    // A player's tap: nothing happens on a hidden button.
    void Press(const engine::Ref<GameObject>& button) {
        // Goes through the button component and not the strip's own code, so a hidden button gets
        // to refuse the press. Several tests depend on that refusal.
        button->GetComponent<engine::Button>()->OnPointerClick({});
    }
    void PressLeft() { Press(strip->buttonTutorialLMove); }
    void PressRight() { Press(strip->buttonTutorialRMove); }
    // Past the 0.5 s slide.
    void Settle() { t.RunSeconds(0.6); }

    TestEngine t;
    // Both point into the scene that t runs, and the fixture does not own them.
    GameObject* panel = nullptr;
    UITutorial* strip = nullptr;
};

TEST_F(UITutorialTest, TheTemplateHoldsThreePagesInAMaskedStripAndItsOwnButtons) {
    engine::RectTransform* content = strip->transformContent.Get();
    ASSERT_NE(content, nullptr);
    ASSERT_EQ(content->GetGameObject()->ChildCount(), 3);
    for (int n = 0; n < 3; ++n) {
        const GameObject* page = content->GetGameObject()->GetChild(n);
        EXPECT_EQ(page->GetName(), "ImageTutorial" + std::to_string(n + 1));
        // Gives 0, 1500 and 3000, the distances by which the strip has to move left to bring a
        // page into view.
        EXPECT_FLOAT_EQ(page->GetTransform()->GetLocalPosition().x, 1500.0f * n);
    }
    EXPECT_NE(content->GetGameObject()->GetParent()->GetComponent<engine::Mask>(), nullptr);
    // The copy's fields point into the copy, not at the template.
    EXPECT_EQ(strip->buttonTutorialLMove.Get(), panel->FindChild("ButtonTutorialLMove"));
    EXPECT_EQ(strip->buttonTutorialRMove.Get(), panel->FindChild("ButtonTutorialRMove"));
    EXPECT_EQ(X(), 0.0f);
    EXPECT_EQ(Buttons(), (Shown{false, true}));
}

// A press adds or takes 1500 from the current x and stops at the ends. Right from -1400 leads to
// -2900, while right from -2200 would give -3700 and is held at -3000. Left from -2200 leads to
// -700, and left from -1400 would give 100 and is held at 0.
TEST_F(UITutorialTest, APressSlidesToATargetTakenFromWhereTheStripIs) {
    struct Case {
        float x;
        bool right;
        float target;
    };
    const Case cases[] = {
        {0.0f, true, -1500.0f},     {-1500.0f, true, -3000.0f}, {-1400.0f, true, -2900.0f},
        {-700.0f, true, -2200.0f},  {-1600.0f, true, -3000.0f}, {-2200.0f, true, -3000.0f},
        {-1500.0f, false, 0.0f},    {-1400.0f, false, 0.0f},    {-100.0f, false, 0.0f},
        {-1600.0f, false, -100.0f}, {-2200.0f, false, -700.0f}, {-2940.0f, false, -1440.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "x " << c.x << (c.right ? " right" : " left"));
        // The middle page brings back a button that an earlier case left hidden at an end.
        // Otherwise the press could be refused.
        Place(-1500.0f);  // both buttons shown
        Place(c.x);
        c.right ? PressRight() : PressLeft();
        // Half of the slide time. The strip has to lie between start and target here, so a slide
        // that overshoots or runs the wrong way fails.
        t.RunSeconds(0.25);
        EXPECT_GT(X(), std::min(c.x, c.target) - 0.01f);
        EXPECT_LT(X(), std::max(c.x, c.target) + 0.01f);
        Settle();
        EXPECT_FLOAT_EQ(X(), c.target);
    }
}

// Being at an end has some tolerance: -40 still counts as the first page and -60 does not, and at
// the other end -2960 counts and -2940 does not.
TEST_F(UITutorialTest, ButtonsHideAtTheStripsEndsAndShowBetween) {
    struct Case {
        float x;
        Shown before;
        Shown after;
    };
    // An end hides only its own button; the other one is left as it was.
    const Case cases[] = {
        {0.0f, {true, true}, {false, true}},      {-40.0f, {true, false}, {false, false}},
        {-700.0f, {false, true}, {true, true}},   {-60.0f, {true, false}, {true, true}},
        {-2960.0f, {true, true}, {true, false}},  {-2960.0f, {false, true}, {false, false}},
        {-2940.0f, {false, false}, {true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "x " << c.x << " from " << c.before);
        // Sets the buttons directly, including pairs that paging would not normally leave, to show
        // which flags the next frame changes.
        strip->buttonTutorialLMove->SetActive(c.before.left);
        strip->buttonTutorialRMove->SetActive(c.before.right);
        Place(c.x);
        EXPECT_EQ(Buttons(), c.after);
    }
}

TEST_F(UITutorialTest, PagingThroughAndBackShowsTheButtonsAPlayerNeeds) {
    PressLeft();  // hidden on the first page: nothing moves
    Settle();
    EXPECT_EQ(X(), 0.0f);

    PressRight();
    // Early in the slide the strip already counts as between the ends, so the left button appears
    // without waiting for the slide to finish.
    t.RunSeconds(0.1);
    EXPECT_EQ(Buttons(), (Shown{true, true}));
    Settle();
    EXPECT_FLOAT_EQ(X(), -1500.0f);
    PressRight();
    Settle();
    EXPECT_FLOAT_EQ(X(), -3000.0f);
    EXPECT_EQ(Buttons(), (Shown{true, false}));
    // At -3000 the right button is hidden, so the press is refused and x stays the same.
    PressRight();  // hidden on the last page
    Settle();
    EXPECT_FLOAT_EQ(X(), -3000.0f);

    PressLeft();
    Settle();
    EXPECT_EQ(Buttons(), (Shown{true, true}));
    PressLeft();
    Settle();
    EXPECT_FLOAT_EQ(X(), 0.0f);
    EXPECT_EQ(Buttons(), (Shown{false, true}));
}

// The second target is counted from the spot where the strip is when pressed. Pressed at -600, it
// would go to -2100, and the next press would stop at the end, -3000.
TEST_F(UITutorialTest, APressMidSlideMayStopBetweenPagesAndTheNextOneComesBack) {
    PressRight();
    t.RunSeconds(0.2);
    const float pressedAt = X();
    // The two bounds make sure that the press really falls in the middle of the slide, clear of
    // both pages.
    ASSERT_LT(pressedAt, -50.0f);
    ASSERT_GT(pressedAt, -1450.0f);
    PressRight();
    Settle();
    EXPECT_FLOAT_EQ(X(), pressedAt - 1500.0f);  // between the second and the third page
    PressRight();
    Settle();
    EXPECT_FLOAT_EQ(X(), -3000.0f);
}

// Hides the panel during a slide. Showing it again must put the strip at 0 and drop the unfinished
// slide.
TEST_F(UITutorialTest, ShowingTheStripAgainStartsOnTheFirstPage) {
    PressRight();
    Settle();
    PressRight();
    t.RunSeconds(0.2);  // hidden mid-slide
    panel->SetActive(false);
    t.RunFrames(1);
    panel->SetActive(true);
    // Read before any frame runs, so the return to the first page has to happen on activation
    // itself.
    EXPECT_EQ(X(), 0.0f);
    EXPECT_EQ(Buttons(), (Shown{false, true}));
    // Waits longer than a whole slide, so an old slide that went on would have moved the strip by
    // now.
    Settle();
    EXPECT_EQ(X(), 0.0f);
    EXPECT_EQ(Buttons(), (Shown{false, true}));
    // A fresh press must still work and move exactly one page from the start.
    PressRight();
    Settle();
    EXPECT_FLOAT_EQ(X(), -1500.0f);
}

}  // namespace
