// Story scene 3 on the shipped home, entered as the chain enters it: the home map starts while
// Stroy_2 is current. Manual clock at 60 frames a second.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "game/core/ActionController.h"
#include "game/core/Actor.h"
#include "game/core/ActorManager.h"
#include "game/flow/GameController.h"
#include "game/flow/GameControllerStatePlaying.h"
#include "game/flow/GameControllerStateStory.h"
#include "game/frontend/GameScenes.h"
#include "game/level_ui/UIPageScene.h"
#include "game/online/GAHelper.h"
#include "game/player/InputController.h"
#include "game/player/Player.h"
#include "game/player/PlayerStateIdle.h"
#include "game/player/PlayerStateRun.h"
#include "game/story/HomeDoor.h"
#include "game/story/StroyController.h"
#include "game/story/TutorialController.h"
#include "game/ui/UIUtils.h"
#include "tests/support/InputReplay.h"
#include "tests/support/LevelScene.h"
#include "tests/support/ShippedLevels.h"
#include "tests/support/TestEngine.h"

namespace {

using twofold::GameController;
using twofold::StroyController;
using twofold::TutorialType;
using twofold::UIUtils;

constexpr int HOME_MAP_ID = 33;
constexpr int KEY_A = engine::KeyCode::A;
constexpr int KEY_L = engine::KeyCode::A + ('l' - 'a');

std::string Line(int index) {
    return "line " + std::to_string(index);
}

class StoryHomeTest : public ::testing::Test {
  protected:
    void SetUp() override {
#ifndef TWOFOLD_SPRITE_ATLAS_DIR
        GTEST_SKIP() << "the build makes no sprite atlases, and the player's size comes from them";
#else
        twofold::test::InstallSpriteAtlases(t, TWOFOLD_SPRITE_ATLAS_DIR);
#endif
        ASSERT_EQ(twofold::test::InstallShippedLevel(t, TWOFOLD_LEVELS_DIR, HOME_MAP_ID), "");
        twofold::test::UseNumberedEnglish(200);
        twofold::RegisterGameScenes(t.Get());
        twofold::OpenMapDirectly(t.Get(), HOME_MAP_ID);
        // Where scene 2 leaves the chain: Stroy_2 current as the home map loads.
        twofold::TutorialController* tutorial = twofold::TutorialController::GetInstance();
        ASSERT_TRUE(tutorial);
        tutorial->TryTutorial(TutorialType::Stroy_2);
        ASSERT_TRUE(t.RunFramesUntilAtMost([] { return !Story()->GetRecentCalls().empty(); }, 10));
        ASSERT_EQ(Story()->GetRecentCalls().front(), "OnEnterStroy3");
        page = GameController::GetUIPageScene();
        ASSERT_TRUE(page && Player());
    }

    void Play(const std::string& script) {
        ASSERT_EQ(twofold::test::PlayInputScript(t, script), "");
    }
    void PressReturn() {
        engine::Input::InjectKey(engine::KeyCode::Return, true);
        t.RunFrames(1);
        engine::Input::InjectKey(engine::KeyCode::Return, false);
        t.RunFrames(1);
    }

    // Tip 21 in place, then answered: the clock runs on to the wake-up.
    void AnswerTheWakeTip() {
        ASSERT_TRUE(t.RunFramesUntilAtMost([&] { return page->IsTipShowOver(); }, 240));
        t.RunSeconds(1.0);
        PressReturn();
        ASSERT_FALSE(page->IsTipShowOver());
    }
    // Held A to the door, then L: out of the house.
    void WalkOut() {
        engine::Input::InjectKey(KEY_A, true);
        ASSERT_TRUE(t.RunFramesUntilAtMost([] { return IsAtTheDoor(); }, 300));
        engine::Input::InjectKey(KEY_A, false);
        t.RunFrames(1);
        engine::Input::InjectKey(KEY_L, true);
        t.RunFrames(2);
        engine::Input::InjectKey(KEY_L, false);
        ASSERT_TRUE(t.RunFramesUntilAtMost([&] { return !page->IsInHomeInside(); }, 60));
    }

    static StroyController* Story() {
        return StroyController::GetInstance();
    }
    static twofold::Player* Player() {
        return GameController::GetCurPlayer();
    }
    static engine::Vector2 PlayerPos() {
        return UIUtils::GetPosition(Player()->GetRectTransform());
    }
    static bool IsPlayerShown() {
        return Player()->GetGameObject()->ActiveSelf();
    }
    static bool IsIgnoringInput() {
        return twofold::InputController::GetInstance()->GetIsIngoreAllInput();
    }
    static bool IsInStory() {
        return GameController::GetInstance()->IsInState(
            twofold::GameControllerStateStory::GetInstance());
    }
    static bool IsAtTheDoor() {
        const twofold::ActionController* action = twofold::ActionController::GetInstance();
        return action && action->GetHomeDoor() != nullptr;
    }
    static engine::GameObject* FindYourSelf() {
        for (const auto& entry : twofold::ActorManager::GetInstance()->GetAbilityActors(
                 twofold::AbilityType::HOMEFINDYOURSELF))
            if (twofold::ActorManager::IsLive(entry)) return entry->GetGameObject();
        return nullptr;
    }
    // Since the wake-up, on the scene clock.
    static float SinceWakeUp() {
        return Story()->GetTimeInStroy() - Story()->timeStamp;
    }

    twofold::test::TestEngine t{1.0 / 60.0};
    twofold::UIPageScene* page = nullptr;
};

// Asleep, tip 21 (holding the clock while in place), the jump out of bed and dialog 22; free in
// the house, whose time is not counted; out by the door and L, then the scene's own walk to the
// find-yourself spot, and the end 8.5 s after the wake-up with tips 23 and 24.
TEST_F(StoryHomeTest, WakesWalksOutAndEndsAtTheSpot) {
    engine::Image* sleeping = Story()->imageConfuse.Get();
    ASSERT_TRUE(sleeping);
    EXPECT_FALSE(IsPlayerShown());
    EXPECT_TRUE(sleeping->GetGameObject()->ActiveInHierarchy());
    EXPECT_EQ(sleeping->GetGameObject()->GetTransform()->GetParent(),
              Player()->GetGameObject()->GetTransform()->GetParent());
    EXPECT_EQ(UIUtils::GetPosition(sleeping->GetGameObject()->GetRectTransform()),
              (engine::Vector2{-20.0f, -12.0f}));
    EXPECT_TRUE(IsIgnoringInput());

    t.RunSeconds(2.05);
    EXPECT_EQ(page->GetListTips(), std::vector<std::string>{});
    EXPECT_EQ(twofold::GAHelper::GetPreEventName(), "Tutorial17");
    t.RunSeconds(1.0);
    ASSERT_TRUE(page->IsTipShowOver());
    const float heldAt = Story()->GetTimeInStroy();
    t.RunSeconds(5.0);
    EXPECT_FLOAT_EQ(Story()->GetTimeInStroy(), heldAt) << "the tip holds the clock";
    EXPECT_FALSE(IsPlayerShown());
    PressReturn();
    ASSERT_FALSE(page->IsTipShowOver());

    // 4 s of running clock from the start: out of bed with a jump, dialog 22, the spot shown.
    ASSERT_TRUE(t.RunFramesUntilAtMost([] { return IsPlayerShown(); }, 200));
    EXPECT_NEAR(Story()->GetTimeInStroy(), 4.0f, 0.02f);
    EXPECT_FALSE(sleeping->GetGameObject()->ActiveSelf());
    EXPECT_EQ(page->GetDialogText(), Line(22));
    ASSERT_TRUE(FindYourSelf());
    EXPECT_TRUE(FindYourSelf()->ActiveSelf());
    EXPECT_TRUE(Player()->GetIsJumped() && Player()->GetIsSecondJumped());
    ASSERT_TRUE(t.RunFramesUntilAtMost([] { return Player()->IsGrounded(); }, 120));
    t.RunFrames(2);
    EXPECT_FALSE(IsIgnoringInput());

    // Inside, for as long as the player likes: the clock stands.
    const float wokeAt = Story()->GetTimeInStroy();
    t.RunSeconds(6.0);
    EXPECT_NEAR(Story()->GetTimeInStroy(), wokeAt, 0.001f);
    EXPECT_TRUE(IsInStory());
    WalkOut();
    EXPECT_NEAR(SinceWakeUp(), 0.0f, 0.02f) << "time in the house is not counted";

    // Outdoors the scene takes the player again.
    struct Step {
        float e;
        bool isRunning;
        const char* bubble;  // the bubble's pad, "" for none, null when not asked
    };
    for (const Step& step : {Step{0.8f, false, nullptr}, Step{1.5f, true, nullptr},
                             Step{3.0f, false, "musi_event_pad"}, Step{4.1f, true, ""}}) {
        SCOPED_TRACE(step.e);
        ASSERT_TRUE(t.RunFramesUntilAtMost([&] { return SinceWakeUp() >= step.e; }, 400));
        EXPECT_EQ(Player()->IsInState(twofold::PlayerStateRun::GetInstance()), step.isRunning);
        EXPECT_TRUE(Player()->IsFacingRight());
        EXPECT_FALSE(page->GetIsShowDialogText()) << "the dialog goes outdoors";
        EXPECT_TRUE(IsIgnoringInput());
        if (step.bubble) {
            EXPECT_EQ(page->GetEventBGSprite(), step.bubble);
        }
    }
    ASSERT_TRUE(t.RunFramesUntilAtMost([] { return Story()->isEnterFindYourSelf; }, 400));
    EXPECT_TRUE(page->IsShowingCG());
    t.RunFrames(2);
    EXPECT_TRUE(Player()->IsInState(twofold::PlayerStateIdle::GetInstance()));

    ASSERT_TRUE(t.RunFramesUntilAtMost([] { return !IsInStory(); }, 600));
    EXPECT_NEAR(SinceWakeUp(), 8.5f, 0.02f);
    EXPECT_TRUE(GameController::GetInstance()->IsInState(
        twofold::GameControllerStatePlaying::GetInstance()));
    EXPECT_EQ(page->GetListTips(), (std::vector<std::string>{Line(23), Line(24)}));
    EXPECT_EQ(Story()->GetRecentCalls().back(), "OnStroy3End");
}

// Touched only after e 8.5 (the spot out of reach until then): the end, measured from the
// wake-up, is already due, and comes on the frame of the touch.
TEST_F(StoryHomeTest, ASpotTouchedLateEndsTheSceneOnTheNextFrame) {
    AnswerTheWakeTip();
    ASSERT_TRUE(
        t.RunFramesUntilAtMost([] { return IsPlayerShown() && Player()->IsGrounded(); }, 300));
    WalkOut();
    engine::GameObject* spot = FindYourSelf();
    ASSERT_TRUE(spot);
    UIUtils::SetPosition(spot->GetRectTransform(), PlayerPos() + engine::Vector2{0.0f, 3000.0f});
    ASSERT_TRUE(t.RunFramesUntilAtMost([] { return SinceWakeUp() > 9.5f; }, 900));
    EXPECT_TRUE(IsInStory()) << "no end without the spot";

    // Put where the player stands: the next frame's touch ends the scene at once.
    UIUtils::SetPosition(spot->GetRectTransform(), PlayerPos());
    EXPECT_FALSE(Story()->isEnterFindYourSelf);
    t.RunFrames(1);
    EXPECT_TRUE(Story()->isEnterFindYourSelf);
    EXPECT_TRUE(page->IsShowingCG());
    EXPECT_FALSE(IsInStory());
    EXPECT_EQ(page->GetListTips(), (std::vector<std::string>{Line(23), Line(24)}));
}

// The jump out of bed is in the air on the wake-up frame. With input held then (as the Story
// state holds it from the scene's start), the controls come back where the player lands, once:
// before, they never came back and the player could not leave the house.
TEST_F(StoryHomeTest, ControlsComeBackWhereTheJumpOutOfBedLands) {
    AnswerTheWakeTip();
    twofold::InputController::GetInstance()->SetIsIngoreAllInput(true);
    ASSERT_TRUE(t.RunFramesUntilAtMost([] { return IsPlayerShown(); }, 300));
    EXPECT_FALSE(Player()->IsGrounded());
    EXPECT_TRUE(IsIgnoringInput());
    EXPECT_TRUE(Player()->IsFacingRight());

    ASSERT_TRUE(t.RunFramesUntilAtMost([] { return !IsIgnoringInput(); }, 120));
    EXPECT_TRUE(Player()->IsGrounded());
    EXPECT_FALSE(Player()->IsFacingRight());
    EXPECT_TRUE(Player()->IsInState(twofold::PlayerStateIdle::GetInstance()));
    WalkOut();

    // Given back once only: a hold set later stays.
    twofold::InputController::GetInstance()->SetIsIngoreAllInput(true);
    t.RunFrames(30);
    EXPECT_TRUE(IsIgnoringInput());
}

}  // namespace
