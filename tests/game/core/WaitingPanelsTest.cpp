/*
 * Drives the wait tip and the loading panel through their public calls and checks what a player
 * would see. Each test starts its own TestEngine, builds a panel under a fresh page, then
 * alternates calls with simulated frames or seconds. Close buttons are clicked by invoking their
 * handlers directly, so no pointer input is involved.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/CommonLoading.h"
#include "game/core/WaitTips.h"
#include "tests/support/TestEngine.h"

namespace {

using twofold::CommonLoading;
using twofold::CommonLoadType;
using twofold::WaitTips;
using twofold::test::TestEngine;

// Reads the state in the hierarchy, so a part under an inactive parent counts as hidden even if it
// is active itself. The part must not be null.
bool IsShown(const engine::Component* part) {
    return part->GetGameObject()->ActiveInHierarchy();
}

TEST(WaitingPanels, WaitTipShowsItsTextAndItsCloseButtonHidesIt) {
    TestEngine t;
    engine::GameObject* page = engine::GameObject::CreateUI("Page");
    WaitTips* tips = WaitTips::CreatPanel(page);
    EXPECT_FALSE(IsShown(tips));

    tips->ShowWaitTip("Network unavailable", false);
    t.RunFrames(1);
    EXPECT_TRUE(IsShown(tips));
    EXPECT_TRUE(tips->isShowing);
    EXPECT_EQ(tips->textWaitTips->GetText(), "Network unavailable");
    // The panel was just seen to be active, so this result reflects the button's own state, set by
    // the false argument.
    EXPECT_FALSE(IsShown(tips->buttonCloseWaitTips.Get()));

    tips->ShowWaitTip("again", true);
    // Asserted, so the click below is never invoked on a hidden button.
    ASSERT_TRUE(IsShown(tips->buttonCloseWaitTips.Get()));
    tips->buttonCloseWaitTips->OnClick().Invoke();
    EXPECT_FALSE(IsShown(tips));
    EXPECT_FALSE(tips->isShowing);
}

TEST(WaitingPanels, LoadingCreepsToItsTaskShareAndOnlyItsOwnerFinishesIt) {
    TestEngine t;
    CommonLoading* loading = CommonLoading::CreatPanel(engine::GameObject::CreateUI("Page"));
    engine::Slider* slider = loading->sliderProcess.Get();

    loading->Show(CommonLoadType::FINISH_STAGE, 2, "uploading", 1.0f);
    t.RunSeconds(2.0);
    EXPECT_TRUE(IsShown(loading));
    EXPECT_NEAR(slider->GetValue(), 0.35f, 0.021f) << "one frame's step past 2 tasks' first share";
    EXPECT_EQ(loading->textContent->GetText(), "uploading");
    EXPECT_FALSE(IsShown(loading->btnCloseCommonLoading.Get()));

    // The stage load owns the panel, so a finish under another type must leave both its visibility
    // and its text alone.
    loading->FinishAllTask(CommonLoadType::Login, "someone else's", true);
    EXPECT_TRUE(IsShown(loading));
    EXPECT_EQ(loading->textContent->GetText(), "uploading");

    loading->FinishAllTask(CommonLoadType::FINISH_STAGE, "done", false);
    EXPECT_FLOAT_EQ(slider->GetValue(), 1.0f);
    EXPECT_EQ(loading->textContent->GetText(), "done");
    EXPECT_TRUE(IsShown(loading->btnCloseCommonLoading.Get()));
    loading->btnCloseCommonLoading->OnClick().Invoke();
    EXPECT_FALSE(IsShown(loading));
    EXPECT_EQ(loading->GetCurLoadType(), CommonLoadType::FINISH_STAGE) << "hiding keeps the owner";
}

TEST(WaitingPanels, LoadingOffersItsCloseButtonAfterThirtySecondsOfOneStage) {
    TestEngine t;
    CommonLoading* loading = CommonLoading::CreatPanel(engine::GameObject::CreateUI("Page"));
    loading->Show(CommonLoadType::FINISH_STAGE, 1, "uploading", 1.0f);
    t.RunSeconds(29.0);
    EXPECT_FALSE(IsShown(loading->btnCloseCommonLoading.Get()));
    // 29 + 2 = 31 seconds in the same stage, so the checks sit one second either side of the
    // limit.
    t.RunSeconds(2.0);
    EXPECT_TRUE(IsShown(loading->btnCloseCommonLoading.Get()));

    loading->Show(CommonLoadType::QUIT_GAME, 1, "quitting", 1.0f);
    t.RunSeconds(31.0);
    EXPECT_FALSE(IsShown(loading->btnCloseCommonLoading.Get())) << "never while quitting";
    // A quit in progress keeps the panel: the later Show changes neither owner nor text.
    loading->Show(CommonLoadType::Login, 1, "login", 1.0f);
    EXPECT_EQ(loading->GetCurLoadType(), CommonLoadType::QUIT_GAME);
    EXPECT_EQ(loading->textContent->GetText(), "quitting");
}

}  // namespace
