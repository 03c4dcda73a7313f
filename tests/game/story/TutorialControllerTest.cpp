/*
 * Drives a TutorialController inside a running level flow and checks what a player would notice:
 * bans, dialog, tips, arrows, the hand and the pictures. A test builds a TutorialLevel, which
 * resets process-wide state and opens a map, then enters a step with TryTutorial or calls a hook
 * directly, and reads the outcome from the controller, the page or the player. Texts are numbered,
 * so an expected line names its index. Delays are pinned by running the engine to just before and
 * just after the moment. Static game switches outlive a level object, so tests set them after
 * building it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/AbilityType.h"
#include "game/content/GameData.h"
#include "game/content/GameSetting.h"
#include "game/content/MapDataUtils.h"
#include "game/content/RunMode.h"
#include "game/core/Actor.h"
#include "game/core/MathUtil.h"
#include "game/level_ui/UIPageScene.h"
#include "game/objects/Health.h"
#include "game/objects/Pickable.h"
#include "game/player/Player.h"
#include "game/player/PlayerStateJump.h"
#include "game/player/PlayerStateLand.h"
#include "game/story/TutorialController.h"
#include "game/ui/UIUtils.h"
#include "tests/support/LevelScene.h"
#include "tests/support/ProcessState.h"

namespace {

using engine::Vector2;
using twofold::Actor;
using twofold::GameData;
using twofold::MapDataUtils;
using twofold::TutorialController;
using twofold::TutorialType;
using twofold::UIPageScene;
using twofold::UIUtils;
namespace test = twofold::test;

constexpr int HOME = MapDataUtils::GetHomeMapID();

std::string Line(int n) {
    return "line " + std::to_string(n);
}

// A level page on map `mapID` with numbered texts, its level flow and player, and a tutorial.
struct TutorialLevel {
    // The engine member t is already built when this body runs. The state is reset and the texts
    // are written before the level opens, so the page starts with numbered lines. The tutorial and
    // page pointers are borrowed from the flow.
    explicit TutorialLevel(int mapID) {
        test::ResetGameProcessState();
        test::WriteNumberedEnglish(t);
        level = test::OpenLevelFlow(t, mapID, 2);
        tutorial = level.tutorial;
        page = level.page;
    }
    // The body runs before the members are destroyed, so this reset happens while the level and
    // the engine still exist.
    ~TutorialLevel() { test::ResetGameProcessState(); }
    // Packs the five bans in a fixed order so that one comparison covers them all. The expected
    // lists in the tests rely on that order: {true, true, false, true, true} means that walking
    // alone is allowed.
    std::vector<bool> Bans() const {
        return {tutorial->IsForbidJump(), tutorial->IsForbidSecondJump(), tutorial->IsForbidMove(),
                tutorial->IsForbidPutMemory(), tutorial->IsForbidPush()};
    }
    // The dialog's line, or "" while none shows.
    std::string Dialog() const { return page->GetIsShowDialogText() ? page->GetDialogText() : ""; }
    // An empty list reads as "", the same convention as Dialog(), so a test can expect "" for no
    // tip without calling front() on an empty list.
    std::string FirstTip() const {
        return page->GetListTips().empty() ? "" : page->GetListTips().front();
    }
    Vector2 PlayerPos() const { return UIUtils::GetPosition(level.player->GetRectTransform()); }

    // The engine is declared before the flow, so it is built first and destroyed last. The level
    // therefore never outlives the engine it runs on.
    test::TestEngine t;
    test::LevelFlow level;
    TutorialController* tutorial = nullptr;
    UIPageScene* page = nullptr;
};

// ---- entering a step ----

TEST(TutorialSteps, EachGuidanceStepSetsItsBansDialogAndTips) {
    // Five false values, one for each ban that Bans() reports.
    const std::vector<bool> none(5, false);
    struct Case {
        TutorialType type;
        int mapID;
        std::vector<bool> bans;  // jump, second jump, move, put memory, push
        int dialog;              // -1: none shows
        int tip;                 // -1: none shows
    };
    const Case cases[] = {
        {TutorialType::Home_Door, HOME, {true, true, false, true, true}, 3, -1},
        {TutorialType::Home_Eagle, HOME, {true, true, false, true, true}, 5, 4},
        {TutorialType::Home_Jump, HOME, {false, true, false, true, true}, 6, -1},
        {TutorialType::Home_SecondJump, HOME, {false, false, false, true, true}, 7, -1},
        {TutorialType::Home_Eagle_2, HOME, none, 25, -1},
        // Away from the home the home steps become current and show nothing.
        {TutorialType::Home_Door, 1, none, -1, -1},
        {TutorialType::Home_Eagle_2, 1, none, -1, -1},
        {TutorialType::EnterTheDoor, 1, {false, false, false, true, false}, 30, 28},
        {TutorialType::PutMemory, 1, {true, true, true, false, true}, 35, 34},
        {TutorialType::PutMemory_2, 1, none, 39, 36},
        {TutorialType::GetPiece, 1, none, 46, 43},
        {TutorialType::EagleBack, 1, none, 48, 4},
    };
    // Each case gets its own level, so a ban or dialog left by one step cannot pass for the result
    // of the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(twofold::TutorialTypeName(c.type)) + " on map " +
                     std::to_string(c.mapID));
        TutorialLevel level(c.mapID);
        level.tutorial->TryTutorial(c.type);
        // The step becomes current even where it shows nothing, so this check holds for the quiet
        // rows too.
        EXPECT_EQ(level.tutorial->GetCurTutorialType(), c.type);
        EXPECT_EQ(level.Bans(), c.bans);
        // A negative index stands for silence and turns into the "" that Dialog() and FirstTip()
        // give when nothing shows.
        EXPECT_EQ(level.Dialog(), c.dialog < 0 ? "" : Line(c.dialog));
        EXPECT_EQ(level.FirstTip(), c.tip < 0 ? "" : Line(c.tip));
        // Every step begins with the arrows put away.
        for (bool shown : level.page->GetIsShowingArrow())
            EXPECT_FALSE(shown);
    }
}

// Entering PutMemory_2 or GetPiece saves the positions of the scene. One box and the player make
// two entries, with the player last.
TEST(TutorialSteps, TheSavingStepsKeepTheSceneAsItStandsWhenTheyBegin) {
    TutorialLevel level(1);
    test::PlaceActor({twofold::AbilityType::PUSHABLE}, 5, 1);
    level.tutorial->TryTutorial(TutorialType::PutMemory_2);
    // The saved positions are optional, so their presence is asserted before they are
    // dereferenced.
    ASSERT_TRUE(level.tutorial->GetSavePos().has_value());
    ASSERT_EQ(level.tutorial->GetSavePos()->size(), 2u) << "the box, then the player";
    EXPECT_EQ(level.tutorial->GetSavePos()->back(), level.PlayerPos());
    // The second saving step replaces the list. Appending would give four entries here instead of
    // two.
    level.tutorial->TryTutorial(TutorialType::GetPiece);
    EXPECT_EQ(level.tutorial->GetSavePos()->size(), 2u) << "renewed, not appended to";
}

// Tries one step under each switch that can block it. A blocked step must leave both the dialog
// and the bans as they were, and isPlayFromTutorial overrides the blocks.
TEST(TutorialSteps, WhoMayEnterAStep) {
    struct Case {
        const char* name;
        bool isPlayFromTutorial, isHideAll, isFinishAll, isEditorPlay, isSameType;
        bool isEntered;
    };
    const Case cases[] = {
        {"plain", false, false, false, false, false, true},
        {"the same step again", false, false, false, false, true, false},
        {"all tutorials hidden", false, true, false, false, false, false},
        {"all tutorials done", false, false, true, false, false, false},
        {"editor test play", false, false, false, true, false, false},
        {"a replay enters even so", true, true, true, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TutorialLevel level(1);
        if (c.isSameType) {
            level.tutorial->TryTutorial(TutorialType::EnterTheDoor);
            level.page->HideDialog(false);
        }
        // The switches are set after the first entry above, which must succeed for the case of the
        // same step.
        GameData::isPlayFromTutorial = c.isPlayFromTutorial;
        twofold::GameSetting::IS_HIDE_ALL_TUTORIAL = c.isHideAll;
        GameData::isFinishAllTutorial = c.isFinishAll;
        twofold::RunMode::isPlayingFromEditor = c.isEditorPlay;
        level.tutorial->TryTutorial(TutorialType::EnterTheDoor);
        // The step's dialog is what a player sees of it (the editor's play shows no dialog).
        if (!c.isEditorPlay) {
            EXPECT_EQ(level.Dialog() == Line(30), c.isEntered);
        }
        // A refused repeat does not lift the ban set by the first entry, so the ban is expected
        // for the same step even though isEntered is false.
        EXPECT_EQ(level.tutorial->IsForbidPutMemory(), c.isEntered || c.isSameType);
        // These two are put back by hand at the end of the pass, while the level still exists. A
        // failed EXPECT does not leave the loop, so the lines are reached even then.
        twofold::GameSetting::IS_HIDE_ALL_TUTORIAL = false;
        twofold::RunMode::isPlayingFromEditor = false;
    }
}

// ---- waking at home ----

TEST(TutorialHome, WakingUpRunsItsTimedStepsAtTheirTimesAndOnce) {
    TutorialLevel level(HOME);
    level.tutorial->TryTutorial(TutorialType::Home_Move);
    // Asleep: the player hidden, the sleeping picture beside where it lies, the sleep bubble.
    EXPECT_FALSE(level.level.player->IsShowingGameObject());
    // The pointer is kept because the same picture has to be inactive once the player is up.
    engine::Image* picture = level.tutorial->GetImageSleep();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->GetGameObject()->GetName(), "shake_01");
    // The picture shares the player's parent, so its position is given in the same space as the
    // player's.
    EXPECT_EQ(picture->GetGameObject()->GetTransform()->GetParent(),
              level.level.player->GetGameObject()->GetTransform()->GetParent());
    EXPECT_EQ(UIUtils::GetPosition(picture->GetGameObject()->GetRectTransform()),
              Vector2(-20.0f, -12.0f));
    EXPECT_FALSE(level.page->GetEventBGSprite().empty());
    EXPECT_EQ(level.Bans(), std::vector<bool>(5, true));

    level.t.RunSeconds(1.9);
    EXPECT_EQ(level.FirstTip(), "");
    level.t.RunSeconds(0.2);
    EXPECT_EQ(level.FirstTip(), Line(0)) << "2 s asleep, then the first tips";
    EXPECT_TRUE(level.page->GetEventBGSprite().empty()) << "the sleep bubble went";
    // Clears the first tips before the awakening is asked for, as a player would by closing them.
    level.page->HideTip(true);

    // The level page asks for the awakening once per closing; only the first counts.
    level.tutorial->AfterAwake();
    // A new bubble must show at once, without a frame in between. The sleep bubble was gone before
    // the call, so a non-empty sprite here comes from AfterAwake.
    const std::string surprise = level.page->GetEventBGSprite();
    EXPECT_FALSE(surprise.empty());
    level.tutorial->AfterAwake();
    level.t.RunSeconds(1.4);
    EXPECT_FALSE(level.level.player->IsShowingGameObject());
    level.t.RunSeconds(0.2);
    EXPECT_TRUE(level.level.player->IsShowingGameObject()) << "out of bed 1.5 s later";
    EXPECT_FALSE(picture->GetGameObject()->ActiveSelf());
    EXPECT_EQ(level.level.player->GetForward(), Vector2(1.0f, 0.0f));
    EXPECT_EQ(level.Dialog(), Line(2));
    EXPECT_EQ(level.Bans(), (std::vector<bool>{true, true, false, true, true})) << "may walk";

    // No second jump out of bed follows.
    UIUtils::SetPosition(level.level.player->GetRectTransform(), Vector2(300.0f, 12.0f));
    level.t.RunSeconds(2.0);
    EXPECT_GT(level.PlayerPos().x, 250.0f);
}

TEST(TutorialHome, ATimedStepActsOnlyWhileItsStepIsCurrent) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*leave)(TutorialController&);
    };
    const Case cases[] = {
        {"cleared", [](TutorialController& t) { t.ResetCurTutorialType(); }},
        {"a level start", [](TutorialController& t) { t.OnGameStateEnterStart(); }},
        {"another step", [](TutorialController& t) { t.TryTutorial(TutorialType::Home_Door); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TutorialLevel level(HOME);
        level.tutorial->TryTutorial(TutorialType::Home_Move);
        level.page->HideTip(true);
        c.leave(*level.tutorial);
        // Hidden again after leaving, so that any tip found later was raised during the wait.
        level.page->HideTip(true);
        // Runs past the 2 s at which the tips would have come.
        level.t.RunSeconds(2.5);
        EXPECT_NE(level.FirstTip(), Line(0)) << "no wake-up tips after the step is gone";
    }
}

// ---- guidance tied to the dialog ----

TEST(TutorialGuidance, TheDoorArrowComesOnceOnItsLineAndNeedsAPortal) {
    TutorialLevel level(1);
    engine::Text* text = engine::GameObject::CreateUI("Text")->AddComponent<engine::Text>();

    // The text has not been given a line yet, so nothing may be marked as shown.
    level.tutorial->ShowDoorArrow(text);
    text->SetText(Line(19));
    // The line is right but there is no portal. This attempt must not use up the single showing,
    // since the same line succeeds further down.
    level.tutorial->ShowDoorArrow(text);
    EXPECT_FALSE(level.tutorial->GetIsShowedDoorArrow()) << "no portal on the level";

    Actor* portal = test::PlaceActor({twofold::AbilityType::PORTAL}, 9, 2);
    text->SetText(Line(20));
    level.tutorial->ShowDoorArrow(text);
    EXPECT_FALSE(level.tutorial->GetIsShowedDoorArrow()) << "another line";
    text->SetText(Line(19));
    level.tutorial->ShowDoorArrow(text);
    ASSERT_TRUE(level.tutorial->GetIsShowedDoorArrow());
    ASSERT_EQ(level.page->GetIsShowingArrow().front(), true);
    const Vector2 at = level.page->GetArrowPos().front();
    // The arrow takes its x from the portal and its y from grid row 6, whatever row the portal
    // stands in; here it is placed in row 2.
    EXPECT_FLOAT_EQ(at.x, UIUtils::GetPosition(portal->GetRectTransform()).x);
    EXPECT_FLOAT_EQ(at.y, twofold::MathUtil::GetScreenPosByGirdPos(0, 6).y);
    EXPECT_EQ(level.page->GetArrowTowardDir().front(), Vector2(0.0f, -1.0f));

    // Hidden first, so that an arrow seen after the repeated call could only be a new one.
    level.page->HideTutorialArrow();
    level.tutorial->ShowDoorArrow(text);
    EXPECT_FALSE(level.page->GetIsShowingArrow().front()) << "once";
}

TEST(TutorialGuidance, TheMemoryHandComesOnceOnItsLine) {
    TutorialLevel level(1);
    // Checks the precondition that the page has the button the hand is meant for.
    ASSERT_NE(level.page->GetMyButton("ButtonMemory"), nullptr);
    engine::Text* text = engine::GameObject::CreateUI("Text")->AddComponent<engine::Text>();
    text->SetText(Line(34));
    level.tutorial->ShowClcikMemoryHand(text);
    EXPECT_FALSE(level.page->GetHandClickPos().has_value());
    text->SetText(Line(35));
    level.tutorial->ShowClcikMemoryHand(text);
    EXPECT_TRUE(level.page->GetHandClickPos().has_value());
    // While the hand shows, the memory button accepts presses and the action button does not.
    EXPECT_FALSE(level.page->IsButtonDisabled(twofold::ButtonType::Button_PutMemory));
    EXPECT_TRUE(level.page->IsButtonDisabled(twofold::ButtonType::Button_Action));
    level.page->HideHand();
    level.tutorial->ShowClcikMemoryHand(text);
    EXPECT_FALSE(level.page->GetHandClickPos().has_value()) << "once";
}

TEST(TutorialGuidance, TheFirstPushSpeaksOnce) {
    TutorialLevel level(1);
    level.tutorial->AfterPushingBox();
    EXPECT_EQ(level.Dialog(), Line(31));
    level.page->HideDialog(false);
    level.tutorial->AfterPushingBox();
    EXPECT_EQ(level.Dialog(), "");
}

// ---- the saved scene ----

TEST(TutorialScene, ARestartPutsBackWhatWasSavedAndLeavesLaterActorsAlone) {
    TutorialLevel level(1);
    Actor* box1 = test::PlaceActor({twofold::AbilityType::PUSHABLE}, 4, 1);
    Actor* box2 = test::PlaceActor({twofold::AbilityType::PUSHABLE}, 6, 1);
    Actor* point = test::PlaceActor({twofold::AbilityType::MEMORYPOINT}, 8, 2);
    // Read before SaveScene, so the expected values do not depend on what the controller stores.
    const Vector2 box1At = UIUtils::GetPosition(box1->GetRectTransform());
    const Vector2 pointAt = UIUtils::GetPosition(point->GetRectTransform());
    const Vector2 playerAt = level.PlayerPos();
    level.tutorial->SaveScene();

    // A box and a memory point more since then, everything moved, the player hurt.
    Actor* box3 = test::PlaceActor({twofold::AbilityType::PUSHABLE}, 10, 1);
    Actor* point2 = test::PlaceActor({twofold::AbilityType::MEMORYPOINT}, 12, 2);
    // One common spot for all of them, so a position that differs from it afterwards can only come
    // from ReadScene.
    const Vector2 away{500.0f, 300.0f};
    for (Actor* actor : {box1, box2, box3, point, point2})
        UIUtils::SetPosition(actor->GetRectTransform(), away);
    UIUtils::SetPosition(level.level.player->GetRectTransform(), away);
    // One point of damage brings the health to 0, and reading the scene must bring it back to 1.
    level.level.player->GetAbility<twofold::Health>(twofold::AbilityType::HEALTH)->DoDelta(-1);
    ASSERT_EQ(level.level.player->GetHealth(), 0);

    level.tutorial->ReadScene();
    EXPECT_EQ(UIUtils::GetPosition(box1->GetRectTransform()), box1At);
    EXPECT_EQ(UIUtils::GetPosition(point->GetRectTransform()), pointAt);
    EXPECT_EQ(level.PlayerPos(), playerAt);
    EXPECT_EQ(UIUtils::GetPosition(box3->GetRectTransform()), away);
    EXPECT_EQ(UIUtils::GetPosition(point2->GetRectTransform()), away);
    EXPECT_EQ(level.level.player->GetHealth(), 1) << "whole again";
}

// ---- the watch ----

TEST(TutorialWatch, TheEagleStepTurnsToJumpingInColumn13Only) {
    for (const int col : {12, 13}) {
        SCOPED_TRACE(col);
        TutorialLevel level(HOME);
        level.t.RunFrames(2);
        level.tutorial->TryTutorial(TutorialType::Home_Eagle);
        UIUtils::SetPosition(level.level.player->GetRectTransform(),
                             twofold::MathUtil::GetScreenPosByGirdPos(col, 1).XY());
        // Tick is called directly after the placement, with no frame in between, so the player is
        // still in the chosen column when it is read.
        level.tutorial->Tick();
        EXPECT_EQ(level.tutorial->GetCurTutorialType(),
                  col == 13 ? TutorialType::Home_Jump : TutorialType::Home_Eagle);
    }
}

// ---- the player's bans ----

TEST(TutorialBans, ABannedMoveOrJumpDoesNothing) {
    TutorialLevel level(HOME);
    level.t.RunFrames(2);
    twofold::Player* player = level.level.player;
    level.tutorial->TryTutorial(TutorialType::Home_Door);  // no jumps
    EXPECT_FALSE(player->IsCanJump());
    level.tutorial->TryTutorial(TutorialType::PutMemory);  // no move either
    const Vector2 before = level.PlayerPos();
    // A full push to the right for ten frames would carry a free player well away. The half unit
    // of tolerance leaves room for small settling.
    player->OnTouchMove({1.0f, 0.0f});
    level.t.RunFrames(10);
    EXPECT_NEAR(level.PlayerPos().x, before.x, 0.5f);
    level.tutorial->TryTutorial(TutorialType::Home_Jump);  // jump, but no second jump
    level.page->HideTip(true);
    // Called directly, so the ban itself has to stop the change of state.
    player->TrySecondJump();
    EXPECT_FALSE(player->IsInState(twofold::PlayerStateType::SecondJump));
}

}  // namespace

namespace {

TEST(TutorialHooks, TheHighLandingAfterTheSecondJumpPointsAtTheEagleOnce) {
    TutorialLevel level(HOME);
    level.t.RunFrames(2);
    level.tutorial->TryTutorial(TutorialType::Home_SecondJump);
    level.page->HideDialog(false);
    twofold::Player* player = level.level.player;
    for (const int row : {3, 5, 6}) {
        SCOPED_TRACE(row);
        UIUtils::SetPosition(player->GetRectTransform(),
                             twofold::MathUtil::GetScreenPosByGirdPos(6, row).XY());
        twofold::PlayerStateLand::GetInstance()->OnEnter(player);
        EXPECT_EQ(level.Dialog(), row == 5 ? Line(5) : "") << "above row 4, the first time";
        // Empties the dialog after each landing, so that the next row shows only what it causes.
        level.page->HideDialog(false);
    }
}

// Picking the key puts the talk bubble up at once, while the voice follows after a delay bracketed
// at 2.9 s and 3.1 s.
TEST(TutorialHooks, TheTownsKeyCallsTheDoorsVoiceThreeSecondsLater) {
    TutorialLevel level(1);
    level.t.RunFrames(2);
    // The portal has to stand on the level before the key is picked, because the bubble belongs to
    // the door.
    Actor* portal = test::PlaceActor({twofold::AbilityType::PORTAL}, 12, 2);
    Actor* key = test::PlaceActor(
        {twofold::AbilityType::PICKABLE, twofold::AbilityType::OBJECTINSIDE}, 4, 1);
    level.tutorial->TryTutorial(TutorialType::Stroy_1);
    level.page->HideDialog(false);
    key->GetAbility<twofold::Pickable>(twofold::AbilityType::PICKABLE)
        ->Pick(level.level.player->GetGameObject());
    EXPECT_FALSE(level.page->GetEventBGSprite().empty()) << "the talk bubble at the door";
    (void)portal;
    level.t.RunSeconds(2.9);
    EXPECT_EQ(level.FirstTip(), "");
    level.t.RunSeconds(0.2);
    EXPECT_EQ(level.FirstTip(), Line(16));
    EXPECT_EQ(level.Dialog(), Line(19));
}

}  // namespace
