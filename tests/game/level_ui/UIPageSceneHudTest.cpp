/*
 * Checks the game scene's button HUD by calling the page's methods directly and reading back which
 * buttons are active, how opaque they are and whether they catch touches. The fixture builds the
 * whole interface once per test and takes the page from its root; small helpers turn the state of
 * the buttons into strings that a table can compare. Inputs such as the tutorial flags, the editor
 * flag and the network flag are static or held by a singleton, so a test sets them before the page
 * call that reads them. The last test uses no fixture and builds a bare page to cover the case
 * without touch buttons.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/content/GameData.h"
#include "game/content/MapData.h"
#include "game/core/TimeHelper.h"
#include "game/editor/UIPageEditorPhone.h"
#include "game/frontend/GameSceneBuilder.h"
#include "game/level_ui/UIPagePhonePart.h"
#include "game/level_ui/UIPageScene.h"
#include "game/level_ui/UIPageUGCAD.h"
#include "game/online/NetworkController.h"
#include "game/story/TutorialController.h"
#include "game/ui/MyButton.h"
#include "game/ui/UIRoot.h"
#include "game/ui/UIUtils.h"
#include "tests/support/LevelScene.h"
#include "tests/support/TestEngine.h"

using twofold::ButtonType;
using twofold::GameData;
using twofold::UIPageScene;
using twofold::test::ShowMapId;

namespace {

// Indexed by the numeric value of ButtonType, like OBJECTS in Button(). The two lists must keep
// the same order, or a result would be reported under another button's name.
constexpr const char* NAMES[] = {"Memory", "Pause",     "Dead", "Action",
                                 "Jump",   "ReadScene", "Back", "AD"};

// The game scene's interface built in code; no frame runs, so only the calls below change it.
class UIPageSceneHudTest : public ::testing::Test {
  protected:
    // The members are initialized before this body runs, so the test engine already exists when
    // the interface is built. The tutorial flag is set before the build so that every test starts
    // from the finished state unless it changes the flag itself.
    UIPageSceneHudTest() {
        GameData::isFinishAllTutorial = true;
        root = twofold::BuildGameUIRoot()->GetComponent<twofold::UIRoot>();
        page = root->GetPage<twofold::UIPageScene>();
    }

    // Looks the button up by object name. The result of GetMyButton is dereferenced without a
    // check, so this works only on a page that has its touch buttons; the bare test at the end
    // calls GetMyButton itself.
    engine::GameObject* Button(ButtonType type) const {
        static constexpr const char* OBJECTS[] = {"ButtonMemory", "ButtonPause", "ButtonDead",
                                                  "ButtonAction", "ButtonJump",  "ButtonReadScene",
                                                  "ButtonBack",   "ButtonAD"};
        return page->GetMyButton(OBJECTS[static_cast<int>(type)])->GetGameObject();
    }
    engine::Image* ImageOf(ButtonType type) const {
        return Button(type)->GetComponent<engine::Image>();
    }
    // The visible buttons by short name, then "Pad" when the direction pad shows.
    std::string Visible() const {
        std::string out;
        for (int i = 0; i < 8; ++i)
            if (Button(static_cast<ButtonType>(i))->ActiveSelf())
                out += std::string(NAMES[i]) + " ";
        // Each button name ends in a space but "Pad" does not, so an expected string ends in "Pad"
        // with the pad shown and would end in a space without it.
        if (page->imageDirButtonBG->GetGameObject()->ActiveSelf()) out += "Pad";
        return out;
    }
    // Lists the buttons whose image alpha is below 0.8; a disabled button has 0.3. Hidden buttons
    // count too, so a name can appear here and be absent from Visible().
    std::string Dimmed() const {
        std::string out;
        for (int i = 0; i < 8; ++i)
            if (twofold::UIUtils::GetAlpha(ImageOf(static_cast<ButtonType>(i))) < 0.8f)
                out += std::string(NAMES[i]) + " ";
        return out;
    }

    // Declared before the pointers, so it is constructed first. The pointers refer to objects of
    // the running engine and must not be used after it is gone.
    twofold::test::TestEngine t;
    twofold::UIRoot* root = nullptr;
    UIPageScene* page = nullptr;
};

TEST_F(UIPageSceneHudTest, LaysOutTheButtonsForEachKindOfMap) {
    struct Case {
        const char* what;
        int mapID;
        bool finishedAll, fromTutorial, editor, network;
        const char* visible;
        const char* dimmed;
    };
    // Both strings follow the index order of NAMES. In the home row ReadScene is listed as dimmed
    // although it is not visible, because Dimmed() does not look at the active state. In the
    // tutorial replay row only ReadScene is dimmed, while the story level dims Action as well.
    const Case cases[] = {
        {"story level", 3, true, false, false, false,
         "Memory Pause Dead Action Jump ReadScene AD Pad", "Action ReadScene "},
        {"home", 33, true, false, false, false, "Memory Pause Action Jump Pad",
         "Memory Action ReadScene "},
        {"pack hub", 401, true, false, false, false, "Pause Action Jump Pad", "Action "},
        {"pack level", 201, true, false, false, false,
         "Memory Pause Dead Action Jump ReadScene AD Pad", "Action ReadScene "},
        {"community level", 0, true, false, false, true,
         "Memory Pause Dead Action Jump ReadScene Pad", "Memory Action ReadScene "},
        {"editor test play", 0, true, false, true, false, "Memory Dead Action Jump ReadScene Pad",
         "Memory Action ReadScene "},
        {"tutorial replay", 5, false, true, false, false,
         "Memory Pause Dead Action Jump ReadScene Pad", "ReadScene "},
        {"first level before the tutorials: nothing changes", 1, false, false, false, false, "",
         ""},
        {"town: nothing changes", 34, true, false, false, false, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All four flags are written for every row, since they outlive a row and the page is
        // shared by the whole loop. A flag left from the row before would choose the wrong layout.
        GameData::isFinishAllTutorial = c.finishedAll;
        GameData::isPlayFromTutorial = c.fromTutorial;
        twofold::UIPageEditorPhone::IsPlayingFromEditor = c.editor;
        twofold::NetworkController::GetInstance()->SetIsPlayNetworkMap(c.network);
        ShowMapId(page, c.mapID);
        // Brings the buttons to a known baseline: all hidden and none dimmed. The "nothing
        // changes" rows depend on it, because their empty strings show that the start call left
        // this baseline alone.
        page->HideAllButton();
        page->SetAllButtonEnable();
        page->OnGameStateEnterStart();
        EXPECT_EQ(Visible(), c.visible);
        EXPECT_EQ(Dimmed(), c.dimmed);
    }
}

TEST_F(UIPageSceneHudTest, FirstHomeTutorialShowsJumpWithActionOnlyAfterTheEagleStep) {
    GameData::isFinishAllTutorial = false;
    // Created after the fixture's page, and used to make each tutorial step current before the
    // buttons are touched.
    auto* tutorial = engine::GameObject::Create("TutorialController")
                         ->AddComponent<twofold::TutorialController>();
    struct Case {
        twofold::TutorialType type;
        bool jumpShown;
    };
    for (const Case c : {Case{twofold::TutorialType::Home_Door, false},
                         Case{twofold::TutorialType::Home_Eagle, false},
                         Case{twofold::TutorialType::Home_Jump, true}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        tutorial->TryTutorial(c.type);
        // Hiding Action must leave Jump hidden as well. That gives the show below a clean start in
        // each round, so Jump's state afterwards comes from that single call and the current
        // tutorial step.
        page->HideButton(ButtonType::Button_Action);
        EXPECT_FALSE(Button(ButtonType::Button_Jump)->ActiveSelf());
        page->ShowButton(ButtonType::Button_Action);
        EXPECT_TRUE(Button(ButtonType::Button_Action)->ActiveSelf());
        EXPECT_EQ(Button(ButtonType::Button_Jump)->ActiveSelf(), c.jumpShown);
    }
}

TEST_F(UIPageSceneHudTest, DimmedActionIgnoresTouchesEvenAfterTheControlsComeBack) {
    // Disabling and hiding are separate states. The button is dimmed to 0.3 here, and the show
    // that follows makes it visible without lifting the disable.
    page->SetButtonDisable(ButtonType::Button_Action);
    EXPECT_FLOAT_EQ(twofold::UIUtils::GetAlpha(ImageOf(ButtonType::Button_Action)), 0.3f);
    page->ShowButton(ButtonType::Button_Action);  // showing lets it catch touches again
    // Hiding and showing the phone part switches the controls off and back on. Coming back must
    // not turn a disabled button into a raycast target again, otherwise a dimmed button would
    // react to touches.
    page->HideUIPhonePart();
    page->ShowUIPhonePart();
    EXPECT_FALSE(ImageOf(ButtonType::Button_Action)->IsRaycastTarget());
    EXPECT_TRUE(page->IsButtonDisabled(ButtonType::Button_Action));

    // The same round trip after enabling gives the opposite result, which shows that the disabled
    // state, not the round trip, kept the touches out.
    page->SetButtonEnable(ButtonType::Button_Action);
    page->HideUIPhonePart();
    page->ShowUIPhonePart();
    EXPECT_TRUE(ImageOf(ButtonType::Button_Action)->IsRaycastTarget());
    EXPECT_FALSE(page->IsButtonDisabled(ButtonType::Button_Action));
}

TEST_F(UIPageSceneHudTest, TheADButtonIsNeverDimmed) {
    twofold::UIPagePhonePart* phone = root->GetPageFindingAgain<twofold::UIPagePhonePart>();
    // 0.6 is a marker value: it is neither the dimmed 0.3 nor the full 1.0, so if it survives the
    // disable call, nothing has written to the tip image.
    twofold::UIUtils::SetAlpha(phone->imageButtonADTip.Get(), 0.6f);
    page->SetButtonDisable(ButtonType::Button_AD);
    EXPECT_FLOAT_EQ(twofold::UIUtils::GetAlpha(ImageOf(ButtonType::Button_AD)), 1.0f);
    EXPECT_FLOAT_EQ(twofold::UIUtils::GetAlpha(phone->imageButtonADTip.Get()), 0.6f);
    EXPECT_FALSE(page->IsButtonDisabled(ButtonType::Button_AD));
    // Enabling does write to the tip: its alpha goes from the marker 0.6 to 1.0, even though the
    // button never counted as disabled.
    page->SetButtonEnable(ButtonType::Button_AD);
    EXPECT_FLOAT_EQ(twofold::UIUtils::GetAlpha(phone->imageButtonADTip.Get()), 1.0f);
}

TEST_F(UIPageSceneHudTest, RestartKeepsTheTimeAndCountsAStartZeroesThem) {
    ShowMapId(page, 2);
    page->OnPlayingTimeChange(3.0f);
    page->curStageDeathCount = 2;
    page->curStageRecallCount = 1;
    // A restart goes on with the same attempt, so the time of 3 and the counts of 2 and 1 survive
    // it. The start call below zeroes all three, and the order matters because nothing would be
    // left to keep after a start.
    page->OnGameStateEnterRestart();
    EXPECT_FLOAT_EQ(page->GetPlayingTime(), 3.0f);
    EXPECT_EQ(page->GetDeathCount(), 2);
    EXPECT_EQ(page->GetRecallCount(), 1);
    page->OnGameStateEnterStart();
    EXPECT_FLOAT_EQ(page->GetPlayingTime(), 0.0f);
    EXPECT_EQ(page->GetDeathCount(), 0);
    EXPECT_EQ(page->GetRecallCount(), 0);
}

TEST_F(UIPageSceneHudTest, TheSkinTrialPageStopsTimeAndTakesTheControlsUntilItCloses) {
    t.RunFrames(1);  // the pages begin; the trial page closes itself
    twofold::UIPagePhonePart* phone = root->GetPageFindingAgain<twofold::UIPagePhonePart>();
    // Both checks are assertions because the rest of the test dereferences the page and needs it
    // closed at the beginning.
    ASSERT_NE(page->uiPageUGCAD.Get(), nullptr);
    ASSERT_FALSE(page->uiPageUGCAD->IsShowing());

    page->ShowUIPageUGCAD();
    EXPECT_TRUE(page->uiPageUGCAD->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(phone->GetGameObject()->ActiveSelf());
    // The time scale is global, so closing the page has to put it back to 1; otherwise the level
    // would stay frozen after the trial.
    EXPECT_EQ(twofold::TimeHelper::GetTimeScale(), 0.0f);

    page->HideUIPageUGCAD();
    EXPECT_FALSE(page->uiPageUGCAD->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(phone->GetGameObject()->ActiveSelf());
    EXPECT_EQ(twofold::TimeHelper::GetTimeScale(), 1.0f);
}

TEST_F(UIPageSceneHudTest, TheIdleNudgeStartsOnceAfterTheCountdown) {
    engine::GameObject* ad = Button(ButtonType::Button_AD);
    const float startX = ad->GetTransform()->GetLocalPosition().x;
    // The countdown starts at 90, so 89 seconds of idling leave 1.
    page->OnIdleTimeChange(89.0f);
    EXPECT_FLOAT_EQ(page->idleTime, 1.0f);
    // This uses up the last second. The value -1 marks a nudge that has started; it also equals 1
    // - 2, so the later call with 100 is what tells the two apart, as plain subtraction would then
    // give -101.
    page->OnIdleTimeChange(2.0f);
    EXPECT_FLOAT_EQ(page->idleTime, -1.0f);
    // The nudge is an animation and needs frames to move the button. Only the direction is
    // checked, to the left of the start, not an exact distance.
    t.RunFrames(10);
    EXPECT_LT(ad->GetTransform()->GetLocalPosition().x, startX);
    page->OnIdleTimeChange(100.0f);  // running nudges stay as they are
    EXPECT_FLOAT_EQ(page->idleTime, -1.0f);
}

// Without the touch page's buttons nothing shows, hides or dims; only the request is kept.
TEST(UIPageSceneHudBare, ButtonOperationsAreNoOpsWithoutTheTouchButtons) {
    // Built without the fixture: the page stands alone, with no root and no touch page beside it.
    twofold::test::TestEngine t;
    engine::GameObject* object = engine::GameObject::CreateUI("UIPageScene");
    auto* page = object->AddComponent<UIPageScene>();
    page->ShowAllButton();
    page->HideAllButton();
    page->InitButtonAtStart();
    page->SetButtonDisable(ButtonType::Button_Jump);
    // The request is remembered by the page itself, so it can be asked for even though there is no
    // button image to dim.
    EXPECT_TRUE(page->IsButtonDisabled(ButtonType::Button_Jump));
    EXPECT_EQ(page->GetMyButton("ButtonMemory"), nullptr);
}

}  // namespace
