/*
 * Drives the waiting, loading, choice and toast panels frame by frame and checks what a player
 * would then see: texts, slider values and which buttons are active. A test starts by making a
 * TestEngine, which supplies the frames, then builds a panel under a fresh page object and
 * alternates calls on it with RunFrames or RunSeconds. Clicks are simulated by invoking a button's
 * OnClick directly. The loading tests centre on ownership: the load type that opened the panel
 * decides whose later calls take effect. Timing checks sit just before and after a threshold, so
 * changed durations in the panels need matching changes here.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/flow/CommonLoading.h"
#include "game/ui/ChooseTips.h"
#include "game/ui/UIPageCommon.h"
#include "game/ui/WaitTips.h"
#include "game/ui/WaittingText.h"
#include "tests/support/TestEngine.h"

namespace {

using twofold::ChooseTips;
using twofold::CommonLoading;
using twofold::CommonLoadType;
using twofold::WaitTips;
using twofold::test::TestEngine;

// Asks for activity in the whole hierarchy, so a button whose own flag is on still counts as
// hidden while its panel is off. The table test further down needs the opposite reading and uses
// ActiveSelf.
bool IsShown(const engine::Component* part) {
    return part->GetGameObject()->ActiveInHierarchy();
}

TEST(WaitingPanels, WaitTipShowsItsTextAndItsCloseButtonHidesIt) {
    TestEngine t;
    engine::GameObject* page = engine::GameObject::CreateUI("Page");
    WaitTips* tips = WaitTips::CreatPanel(page);
    // A new panel starts hidden; without this check the later EXPECT_TRUE could pass without
    // ShowWaitTip doing anything.
    EXPECT_FALSE(IsShown(tips));

    tips->ShowWaitTip("Network unavailable", false);
    t.RunFrames(1);
    EXPECT_TRUE(IsShown(tips));
    EXPECT_TRUE(tips->isShowing);
    EXPECT_EQ(tips->textWaitTips->GetText(), "Network unavailable");
    // The second argument decides on the close button: false hides it here, true brings it back in
    // the next call on the same panel.
    EXPECT_FALSE(IsShown(tips->buttonCloseWaitTips.Get()));

    tips->ShowWaitTip("again", true);
    // Asserted rather than expected, because the click that follows only means something while the
    // button can be seen.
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
    // The creep needs well under a second to reach its ceiling, so two seconds prove that it stops
    // there and does not just pass by.
    t.RunSeconds(2.0);
    EXPECT_TRUE(IsShown(loading));
    // With 2 tasks the creep may fill 0.7 in all, so the first task ends at 0.7 / 2 = 0.35. The
    // last 0.3 up to 1.0 is left for FinishAllTask.
    EXPECT_NEAR(slider->GetValue(), 0.35f, 0.021f) << "one frame's step past 2 tasks' first share";
    EXPECT_EQ(loading->textContent->GetText(), "uploading");
    EXPECT_FALSE(IsShown(loading->btnCloseCommonLoading.Get()));

    // Login did not open the panel, so neither the slider's end value nor the text may come from
    // this call. The text is the visible proof, as the panel would also stay open after some
    // accepted finishes.
    loading->FinishAllTask(CommonLoadType::Login, "someone else's", true);
    EXPECT_TRUE(IsShown(loading));
    EXPECT_EQ(loading->textContent->GetText(), "uploading");

    // The owner's finish jumps the slider to 1.0 at once, with no frame run in between. With false
    // as the last argument the panel stays open and shows its close button so the player can read
    // the result.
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
    // 29 s and then 31 s in total bracket the 30 s limit while leaving a second on either side for
    // frame rounding.
    t.RunSeconds(29.0);
    EXPECT_FALSE(IsShown(loading->btnCloseCommonLoading.Get()));
    t.RunSeconds(2.0);
    EXPECT_TRUE(IsShown(loading->btnCloseCommonLoading.Get()));

    // The close button is still up from the stage before, so the check after 31 s covers two
    // things: Show takes the button away, and the time limit does not bring it back for QUIT_GAME.
    loading->Show(CommonLoadType::QUIT_GAME, 1, "quitting", 1.0f);
    t.RunSeconds(31.0);
    EXPECT_FALSE(IsShown(loading->btnCloseCommonLoading.Get())) << "never while quitting";
    // QUIT_GAME keeps the panel against a later Show, which must change neither the owner nor the
    // text.
    loading->Show(CommonLoadType::Login, 1, "login", 1.0f);
    EXPECT_EQ(loading->GetCurLoadType(), CommonLoadType::QUIT_GAME);
    EXPECT_EQ(loading->textContent->GetText(), "quitting");
}

// What the panel shows after a script of calls and frames, from its owner down to its buttons
// (each button's own activity, so a hidden panel still tells what it would show).
TEST(WaitingPanels, LoadingStagesFollowTheirOwner) {
    using Script = std::function<void(CommonLoading&, TestEngine&)>;
    // The scripts build on each other: secondTask replays twoTasks, and some table rows replay
    // secondTask, retry, underMessage or quitting before adding a step. Changing one script
    // therefore changes the expected values of the rows that extend it.
    const Script twoTasks = [](CommonLoading& l, TestEngine& t) {
        l.Show(CommonLoadType::FINISH_STAGE, 2, "uploading", 1.0f);
        t.RunSeconds(2.0);
    };
    // Captures the earlier script by value, so the stored function owns its copy and does not
    // depend on the local variable.
    const Script secondTask = [twoTasks](CommonLoading& l, TestEngine& t) {
        twoTasks(l, t);
        // Moves the ceiling from 0.35 to 0.7 without reopening the panel; the slider goes on from
        // where it stood.
        l.SetNextTask(CommonLoadType::FINISH_STAGE, "publishing");
        t.RunSeconds(2.0);
    };
    const Script retry = [](CommonLoading& l, TestEngine& t) {
        l.Show(CommonLoadType::Login, 1, "logging in", 1.0f);
        t.RunSeconds(2.0);
        // By now the slider has crept to about 0.7. Failing and continuing the single task puts it
        // back to 0.1, which the retry row reads before another frame runs.
        l.LoadingFail(CommonLoadType::Login, "no answer", true, false);
        // No new text is passed, so the failure text "no answer" stays on the panel during the
        // retry.
        l.ContinueLoading(CommonLoadType::Login, std::nullopt);
    };
    const Script underMessage = [](CommonLoading& l, TestEngine&) {
        l.Show(CommonLoadType::Login, 1, "logging in", 1.0f);
        // A message opened over a running Login stage replaces the text and hides the slider but
        // does not take ownership. That is why the FOLLOW_PLAYER finish below has no effect and
        // the text remains "follow?".
        l.ShowAsTipPanel(
            CommonLoadType::FOLLOW_PLAYER, "follow?", "No", "Yes", [] {}, [] {}, false);
        l.FinishAllTask(CommonLoadType::FOLLOW_PLAYER, "followed", false);
    };
    const Script quitting = [](CommonLoading& l, TestEngine& t) {
        l.Show(CommonLoadType::QUIT_GAME, 1, "quitting", 1.0f);
        // From here on, four calls from other load types try to replace, cover, finish or fail the
        // quitting stage. The row expects the text, owner and buttons as the first Show left them.
        l.Show(CommonLoadType::Login, 1, "login", 1.0f);
        l.ShowAsTipPanel(
            CommonLoadType::Null, "note", "", "Yes", nullptr, [] {}, true);
        l.FinishAllTask(CommonLoadType::Login, "logged in", false);
        l.LoadingFail(CommonLoadType::Null, "failed", true, false);
        t.RunSeconds(31.0);
    };
    // One row of the table: a script and the complete state expected after it. The rows are filled
    // by position, so a new field has to be added to each of them in the same place, above all
    // among the six bools, where a swap would still compile.
    struct Case {
        const char* name;
        Script script;
        float slider;
        float tolerance;  // the last frame's step may carry the creep past its ceiling
        const char* text;
        CommonLoadType owner;
        // isLoading is the panel's own flag and differs from isShown: a finished stage or a
        // message is shown with isLoading false. The three button flags follow in the order close,
        // red, green.
        bool isLoading, isShown, isSliderShown, isCloseShown, isRedShown, isGreenShown;
    };
    const Case cases[] = {
        {"two tasks creep to the first share", twoTasks, 0.35f, 0.021f, "uploading",
         CommonLoadType::FINISH_STAGE, true, true, true, false, false, false},
        {"then to the second", secondTask, 0.7f, 0.021f, "publishing", CommonLoadType::FINISH_STAGE,
         true, true, true, false, false, false},
        {"then to the end",
         [secondTask](CommonLoading& l, TestEngine& t) {
             secondTask(l, t);
             l.FinishAllTask(CommonLoadType::FINISH_STAGE, "done", false);
         },
         1.0f, 0.0f, "done", CommonLoadType::FINISH_STAGE, false, true, true, true, false, false},
        {"a retry of task 1 of 1 starts at 0.1", retry, 0.1f, 0.0f, "no answer",
         CommonLoadType::Login, true, true, true, false, false, false},
        {"and creeps again",
         [retry](CommonLoading& l, TestEngine& t) {
             retry(l, t);
             // 0.2 s of creep on top of the restart value gives 0.1 + 0.2 = 0.3, so the expected
             // speed is 1.0 per second, still below the ceiling of 0.7.
             t.RunSeconds(0.2);
         },
         0.3f, 0.021f, "no answer", CommonLoadType::Login, true, true, true, false, false, false},
        {"a message keeps the owner: its finish is ignored", underMessage, 0.0f, 0.0f, "follow?",
         CommonLoadType::Login, false, true, false, false, true, true},
        {"and the owner's finish reaches it",
         [underMessage](CommonLoading& l, TestEngine& t) {
             underMessage(l, t);
             // Login still owns the panel under the message, so its finish sets slider and text
             // and offers the close button. The slider stays hidden and the red and green buttons
             // stay, as the panel is still in message mode.
             l.FinishAllTask(CommonLoadType::Login, "logged in", false);
         },
         1.0f, 0.0f, "logged in", CommonLoadType::Login, false, true, false, true, true, true},
        {"a message without actions shows no action button",
         [](CommonLoading& l, TestEngine&) {
             l.ShowAsTipPanel(CommonLoadType::Null, "saved", "No", "Yes", nullptr, nullptr, true);
         },
         0.0f, 0.0f, "saved", CommonLoadType::Null, false, true, false, true, false, false},
        {"quitting cannot be replaced nor offered a close button", quitting, 0.7f, 0.021f,
         "quitting", CommonLoadType::QUIT_GAME, true, true, true, false, false, false},
        {"but can be hidden",
         [quitting](CommonLoading& l, TestEngine& t) {
             quitting(l, t);
             // Hide turns off only the panel object and isLoading. The slider's own flag stays
             // true, as do the text, the value and the owner.
             l.Hide();
         },
         0.7f, 0.021f, "quitting", CommonLoadType::QUIT_GAME, false, false, true, false, false,
         false},
        {"a stage of 31 s offers the close button",
         [](CommonLoading& l, TestEngine& t) {
             l.Show(CommonLoadType::UpLoadMap, 1, "uploading", 1.0f);
             t.RunSeconds(31.0);
         },
         0.7f, 0.021f, "uploading", CommonLoadType::UpLoadMap, true, true, true, true, false,
         false},
        {"in message mode as well",
         [](CommonLoading& l, TestEngine& t) {
             l.ShowAsTipPanel(CommonLoadType::Null, "wait", "", "", nullptr, nullptr, false);
             // Here the close button was not requested, yet it appears after the limit; the count
             // runs for messages too, although isLoading is false.
             t.RunSeconds(31.0);
         },
         0.0f, 0.0f, "wait", CommonLoadType::Null, false, true, false, true, false, false},
        {"a finish after Hide updates the hidden panel",
         [](CommonLoading& l, TestEngine& t) {
             l.Show(CommonLoadType::MapDetail, 1, "loading", 1.0f);
             t.RunSeconds(0.2);
             l.Hide();
             // Hiding does not give up ownership, so a reply arriving late still reaches the
             // panel: slider 1.0, text "loaded" and close button on, while the panel itself stays
             // inactive.
             l.FinishAllTask(CommonLoadType::MapDetail, "loaded", false);
         },
         1.0f, 0.0f, "loaded", CommonLoadType::MapDetail, false, false, true, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row gets its own engine and panel, so elapsed time and ownership cannot leak from
        // one row into the next.
        TestEngine t;
        CommonLoading* loading = CommonLoading::CreatPanel(engine::GameObject::CreateUI("Page"));
        c.script(*loading, t);
        // Rows with tolerance 0 expect a set value, not a crept one; the extra 1e-6 only absorbs
        // float rounding.
        EXPECT_NEAR(loading->sliderProcess->GetValue(), c.slider, c.tolerance + 1e-6f);
        EXPECT_EQ(loading->textContent->GetText(), c.text);
        EXPECT_EQ(loading->GetCurLoadType(), c.owner);
        EXPECT_EQ(loading->isLoading, c.isLoading);
        const auto self = [](const engine::Component* part) {
            return part->GetGameObject()->ActiveSelf();
        };
        EXPECT_EQ(self(loading), c.isShown);
        EXPECT_EQ(self(loading->sliderProcess.Get()), c.isSliderShown);
        EXPECT_EQ(self(loading->btnCloseCommonLoading.Get()), c.isCloseShown);
        EXPECT_EQ(self(loading->btnLeftRed.Get()), c.isRedShown);
        EXPECT_EQ(self(loading->btnRightGreen.Get()), c.isGreenShown);
    }
}

TEST(WaitingPanels, MessageButtonsRunOnlyTheirLatestActionAndLeaveThePanelOpen) {
    TestEngine t;
    CommonLoading* loading = CommonLoading::CreatPanel(engine::GameObject::CreateUI("Page"));
    // The button actions hold this by reference, so it has to outlive each Invoke below.
    std::vector<std::string> clicks;
    loading->ShowAsTipPanel(
        CommonLoadType::Null, "retry?", "Quit", "Retry", [&] { clicks.push_back("quit 1"); },
        [&] { clicks.push_back("retry 1"); }, false);
    // Replaces the first message before a click. Were the actions added instead of replaced,
    // clicks would also hold "quit 1" and "retry 1".
    loading->ShowAsTipPanel(
        CommonLoadType::Null, "retry again?", "Leave", "Again", [&] { clicks.push_back("leave"); },
        [&] { clicks.push_back("again"); }, false);
    t.RunFrames(1);
    loading->btnLeftRed->OnClick().Invoke();
    loading->btnRightGreen->OnClick().Invoke();
    EXPECT_EQ(clicks, (std::vector<std::string>{"leave", "again"}));
    EXPECT_EQ(
        loading->btnLeftRed->GetGameObject()->GetComponentInChildren<engine::Text>()->GetText(),
        "Leave");
    EXPECT_EQ(
        loading->btnRightGreen->GetGameObject()->GetComponentInChildren<engine::Text>()->GetText(),
        "Again");
    EXPECT_TRUE(IsShown(loading)) << "the actions close the panel when they want";

    // Back to progress mode: the buttons go, and so do their actions with the next message.
    loading->Show(CommonLoadType::Login, 1, "login", 1.0f);
    EXPECT_FALSE(IsShown(loading->btnLeftRed.Get()));
    loading->ShowAsTipPanel(
        CommonLoadType::Null, "only green", "", "OK", nullptr, [&] { clicks.push_back("ok"); },
        false);
    // This message gave the red button no action, so the click must add nothing. A leftover action
    // would put a second "leave" before "ok".
    loading->btnLeftRed->OnClick().Invoke();
    loading->btnRightGreen->OnClick().Invoke();
    EXPECT_EQ(clicks, (std::vector<std::string>{"leave", "again", "ok"}));
}

TEST(WaitingPanels, ChooseTipRunsTheLatestOkActionAndCancelCloses) {
    TestEngine t;
    ChooseTips* tips = ChooseTips::CreatPanel(engine::GameObject::CreateUI("Page"));
    tips->buttonCancel->GetGameObject()->SetActive(false);  // as a scene may leave it
    int first = 0, second = 0;
    tips->ShowChooseTip("Send again?", true, [&] { ++first; });
    tips->ShowChooseTip("Send once more?", true, [&] { ++second; });
    t.RunFrames(1);
    EXPECT_EQ(tips->textTips->GetText(), "Send once more?");
    EXPECT_FALSE(IsShown(tips->buttonCancel.Get())) << "two buttons asked, the scene decides";
    tips->buttonOK->OnClick().Invoke();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_TRUE(IsShown(tips)) << "OK does not close the box";

    // A null action also replaces the previous one: second stays at 1 after the next OK click.
    tips->ShowChooseTip("No action", false, nullptr);
    tips->buttonOK->OnClick().Invoke();
    EXPECT_EQ(second, 1);
    // Switched on by hand, so the Cancel check does not depend on what the call above did to the
    // button.
    tips->buttonCancel->GetGameObject()->SetActive(true);
    tips->buttonCancel->OnClick().Invoke();
    EXPECT_FALSE(IsShown(tips));
    // Reopened first, as HideChooseTip on a box that is already closed would prove nothing.
    tips->ShowChooseTip("again", false, nullptr);
    tips->HideChooseTip();
    EXPECT_FALSE(IsShown(tips));
}

// A dot every 25 frames, whatever the frame time: each frame adds the fixed step of 0.02 s,
// and 25 of them sum to just over 0.5 s.
TEST(WaitingPanels, WaitingTextCountsDotsByFramesAndCutsThemAfterThree) {
    constexpr int PERIOD = 25;
    // Real time would give a dot every 0.5 / 0.1 = 5 frames at the longer frame time; the same 25
    // at both values shows that frames are counted.
    for (double frameDelta : {0.02, 0.1}) {
        SCOPED_TRACE(frameDelta);
        TestEngine t(frameDelta);
        engine::GameObject* object = engine::GameObject::CreateUI("TextWait");
        // Kept inactive until the base text is set, so the dot component first becomes active with
        // "Wait" in place.
        object->SetActive(false);
        auto* text = object->AddComponent<engine::Text>();
        text->SetText("Wait");
        auto* dots = object->AddComponent<twofold::WaittingText>();
        object->SetActive(true);
        // Starts with the initial text, so shown ends with five entries for the four changes in
        // changedAt.
        std::vector<std::string> shown{text->GetText()};
        std::vector<int> changedAt;
        for (int frame = 1; frame <= 4 * PERIOD; ++frame) {
            t.RunFrames(1);
            if (shown.back() == text->GetText()) continue;
            shown.push_back(text->GetText());
            changedAt.push_back(frame);
        }
        EXPECT_EQ(shown, (std::vector<std::string>{"Wait", "Wait.", "Wait..", "Wait...", "Wait"}));
        EXPECT_EQ(changedAt, (std::vector<int>{PERIOD, 2 * PERIOD, 3 * PERIOD, 4 * PERIOD}));

        // One period after the cycle ended the text is "Wait." again; that is the state which has
        // to return after the message.
        t.RunFrames(PERIOD);
        dots->ShowAsPanel("Network unavailable");
        // Long enough for three more dots, so an unchanged message shows that counting is paused.
        t.RunFrames(3 * PERIOD);
        EXPECT_EQ(text->GetText(), "Network unavailable");
        object->SetActive(false);
        object->SetActive(true);
        EXPECT_EQ(text->GetText(), "Wait.") << "the text with its dots comes back";
        t.RunFrames(PERIOD);
        EXPECT_EQ(text->GetText(), "Wait..");
    }
}

TEST(WaitingPanels, ToastSlidesOnUnscaledTimeAndRestartsFromBelow) {
    TestEngine t(0.05);
    engine::GameObject* root = engine::GameObject::CreateUI("UIRoot");
    twofold::UIPageCommon* page = twofold::UIPageCommon::CreatPage(root);
    t.RunFrames(1);
    EXPECT_FALSE(page->IsShowing()) << "closed once set up";
    engine::RectTransform* toast =
        page->GetGameObject()->GetTransform()->GetChild(1)->GetGameObject()->GetRectTransform();
    // The toast is found by child index, so its name is checked before its position is trusted.
    ASSERT_EQ(toast->GetGameObject()->GetName(), "Image");
    const auto y = [toast] { return toast->GetAnchoredPosition().y; };

    // With game time stopped, movement can only come from unscaled time.
    engine::Time::SetTimeScale(0.0f);
    page->SetAchievement(7);
    EXPECT_TRUE(page->IsShowing());
    EXPECT_FLOAT_EQ(y(), -1080.0f);
    t.RunSeconds(0.6);
    EXPECT_FLOAT_EQ(y(), -340.0f) << "up in 0.5 s while the game stands still";
    t.RunSeconds(1.0);
    page->Show();  // 1.6 s after the first call
    EXPECT_FLOAT_EQ(y(), -1080.0f) << "from below the screen again";
    // Now 3.6 s after the first call. Its return trip, due to end at 3.5 s, would have put the
    // toast back at -1080 had it survived the restart.
    t.RunSeconds(2.0);
    EXPECT_FLOAT_EQ(y(), -340.0f) << "the first call's way back was dropped";
    t.RunSeconds(1.6);
    EXPECT_FLOAT_EQ(y(), -1080.0f) << "back down 3.5 s after the second call";
    EXPECT_TRUE(page->IsShowing()) << "the page stays open";

    ASSERT_TRUE(IsShown(page->imageCommonTips.Get()));
    engine::Button* close = page->GetButton("ButtonCloseCommonTips");
    ASSERT_NE(close, nullptr);
    close->OnClick().Invoke();
    EXPECT_FALSE(IsShown(page->imageCommonTips.Get()));
    // A second click on the hidden tip must leave it hidden; a toggle would bring it back.
    close->OnClick().Invoke();
    EXPECT_FALSE(IsShown(page->imageCommonTips.Get()));
}

}  // namespace
