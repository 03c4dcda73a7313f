// The two short story scenes on the shipped first level, played on the real game scene at the
// app's 60 frames a second: scene 4, where the player looks round, reads two tips and watches the
// camera pan over the level before the door step, and scene 7, where the eagle is called once
// the picture piece is taken, before the way back.

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Image.h"
#include "game/content/AbilityType.h"
#include "game/content/ButtonType.h"
#include "game/content/TutorialType.h"
#include "game/core/Actor.h"
#include "game/core/ActorManager.h"
#include "game/core/PlayerBody.h"
#include "game/core/TimeHelper.h"
#include "game/flow/GameController.h"
#include "game/flow/GameControllerStatePlaying.h"
#include "game/flow/GameControllerStateStory.h"
#include "game/frontend/GameScenes.h"
#include "game/level_ui/UIPageScene.h"
#include "game/objects/Eagle.h"
#include "game/objects/Pickable.h"
#include "game/player/CameraConreoller.h"
#include "game/player/InputController.h"
#include "game/player/Player.h"
#include "game/story/StroyController.h"
#include "game/story/TutorialController.h"
#include "game/ui/UIUtils.h"
#include "tests/support/LevelScene.h"
#include "tests/support/ShippedLevels.h"
#include "tests/support/TestEngine.h"

namespace {

using twofold::AbilityType;
using twofold::ActorManager;
using twofold::GameController;
using twofold::PlayerStateType;
using twofold::StroyController;
using twofold::TutorialController;
using twofold::TutorialType;
using twofold::UIPageScene;
using Tips = std::vector<std::string>;

constexpr int MAP_ID = 1;
constexpr int LAST_LINE = 120;

std::string Line(int index) {
    return "line " + std::to_string(index);
}

class StoryShortScenesTest : public ::testing::Test {
  protected:
    // Map 1 as shipped, plus `extraSource` lines, entered as the app's --map with --tutorial
    // `start` does.
    void Open(TutorialType start, const std::string& extraSource = "") {
#ifdef TWOFOLD_SPRITE_ATLAS_DIR
        // The player's size comes from its atlas.
        twofold::test::InstallSpriteAtlases(t, TWOFOLD_SPRITE_ATLAS_DIR);
#endif
        // Each text line says its number, so the tips can be told apart.
        twofold::test::UseNumberedEnglish(LAST_LINE + 1);

        ASSERT_EQ(twofold::test::InstallShippedLevel(t, TWOFOLD_LEVELS_DIR, MAP_ID, extraSource),
                  "");
        twofold::RegisterGameScenes(t.Get());
        TutorialController::SetStartTutorial(start);
        twofold::OpenMapDirectly(t.Get(), MAP_ID);
    }

    // Frames until the scene's entry has run (the Story state's second frame).
    void RunUntilSceneStarts(const std::string& enterName) {
        for (int frame = 0; frame < 600 && !HasCalled(enterName); ++frame)
            t.RunFrames(1);
        ASSERT_TRUE(HasCalled(enterName));
    }
    static bool HasCalled(const std::string& name) {
        if (StroyController::IsInstanceNull()) return false;
        for (const std::string& call : StroyController::GetInstance()->GetRecentCalls())
            if (call == name) return true;
        return false;
    }

    // Frames until the scene clock passes `seconds` or the scene has ended.
    void RunUntilClockPasses(float seconds) {
        for (int frame = 0; frame < 1200 && Clock() <= seconds && IsInStory(); ++frame)
            t.RunFrames(1);
    }

    // As a player answers the tip in place: Return, again until the panel leaves.
    void AnswerTip() {
        for (int frame = 0; frame < 600 && !Page()->IsTipShowOver(); ++frame)
            t.RunFrames(1);
        ASSERT_TRUE(Page()->IsTipShowOver());
        for (int press = 0; press < 60 && Page()->IsTipShowOver(); ++press) {
            engine::Input::InjectKey(engine::KeyCode::Return, true);
            t.RunFrames(1);
            engine::Input::InjectKey(engine::KeyCode::Return, false);
            t.RunFrames(4);
        }
        ASSERT_FALSE(Page()->IsTipShowOver());
    }

    static float Clock() {
        return StroyController::GetInstance()->GetTimeInStroy();
    }
    static GameController* Controller() {
        return GameController::GetInstance();
    }
    static UIPageScene* Page() {
        return GameController::GetUIPageScene();
    }
    static twofold::Player* ThePlayer() {
        return Controller()->GetPlayer();
    }
    static bool IsInStory() {
        return Controller()->IsInState(twofold::GameControllerStateStory::GetInstance());
    }
    static bool IsPlaying() {
        return Controller()->IsInState(twofold::GameControllerStatePlaying::GetInstance());
    }
    static bool IsIgnoringInput() {
        return twofold::InputController::GetInstance()->GetIsIngoreAllInput();
    }
    static float CameraX() {
        return twofold::CameraConreoller::GetInstance()->GetPosition().x;
    }
    static TutorialType CurrentStep() {
        return TutorialController::GetInstance()->GetCurTutorialType();
    }
    // The queued tips, the one showing first; none while the panel is away.
    static std::vector<std::string> TipsShown() {
        const engine::Image* panel = Page()->imageTip.Get();
        if (!panel || !panel->GetGameObject()->ActiveInHierarchy()) return {};
        return Page()->GetListTips();
    }
    static std::optional<PlayerStateType> PlayerState() {
        for (int i = 0; i <= static_cast<int>(PlayerStateType::Reborn); ++i)
            if (ThePlayer()->IsInState(static_cast<PlayerStateType>(i)))
                return static_cast<PlayerStateType>(i);
        return std::nullopt;
    }

    twofold::test::TestEngine t{1.0 / 60.0};
};

// Scene 4 from the chain's hand-over to the door step: a table of moments of its clock, each
// checked on the first frame past it, then the tips holding the clock only while in place, the
// pan and the end.
TEST_F(StoryShortScenesTest, SceneFourLooksRoundShowsTwoTipsPansAndOpensTheDoorStep) {
    Open(TutorialType::Home_Eagle_2);
    RunUntilSceneStarts("OnEnterStroy4");
    EXPECT_EQ(CurrentStep(), TutorialType::Stroy_4);
    EXPECT_TRUE(IsIgnoringInput());

    const Tips none;
    const struct {
        float clock;
        PlayerStateType state;
        bool isFacingRight;
        Tips tips;
    } moments[] = {
        {0.5f, PlayerStateType::Idle, false, none},
        {1.3f, PlayerStateType::Run, true, none},
        {1.9f, PlayerStateType::Idle, false, none},
        {2.0f, PlayerStateType::Idle, false, {Line(26), Line(27)}},
    };
    float xBefore = twofold::UIUtils::GetPosition(ThePlayer()->GetRectTransform()).x;
    for (const auto& m : moments) {
        SCOPED_TRACE(m.clock);
        RunUntilClockPasses(m.clock);
        EXPECT_EQ(PlayerState(), m.state);
        EXPECT_EQ(ThePlayer()->IsFacingRight(), m.isFacingRight);
        EXPECT_EQ(TipsShown(), m.tips);
        if (m.state == PlayerStateType::Run) {
            const float x = twofold::UIUtils::GetPosition(ThePlayer()->GetRectTransform()).x;
            EXPECT_GT(x, xBefore + 100.0f) << "ran right";
        }
    }
    const float cameraStill = CameraX();

    // The first tip slides in on a running clock, then holds it for as long as it stays.
    const float tipsShownAt = Clock();
    for (int frame = 0; frame < 120 && !Page()->IsTipShowOver(); ++frame)
        t.RunFrames(1);
    ASSERT_TRUE(Page()->IsTipShowOver());
    EXPECT_NEAR(Clock() - tipsShownAt, 0.5f, 0.05f);
    const float held = Clock();
    t.RunFrames(180);
    EXPECT_EQ(Clock(), held);
    EXPECT_TRUE(IsInStory());

    // The second one the same; after it the clock runs on.
    AnswerTip();
    EXPECT_EQ(TipsShown(), Tips{Line(27)});
    const float secondShownAt = Clock();
    for (int frame = 0; frame < 120 && !Page()->IsTipShowOver(); ++frame)
        t.RunFrames(1);
    EXPECT_GT(Clock(), secondShownAt + 0.4f) << "runs while it slides in";
    const float heldAgain = Clock();
    t.RunFrames(60);
    EXPECT_EQ(Clock(), heldAgain);
    AnswerTip();
    EXPECT_EQ(CameraX(), cameraStill) << "no pan before 4 s of clock";

    // The pan's first frame turns the player right and moves nothing; the next ones pan.
    RunUntilClockPasses(4.0f);
    EXPECT_TRUE(ThePlayer()->IsFacingRight());
    EXPECT_EQ(CameraX(), cameraStill);
    t.RunFrames(1);
    EXPECT_LT(CameraX(), cameraStill);
    EXPECT_TRUE(Page()->GetColliderRight()->IsTrigger()) << "the pan passes the borders";

    // The end: first frame past 6.8 s.
    float lastClock = 0.0f;
    for (int frame = 0; frame < 600 && IsInStory(); ++frame) {
        lastClock = Clock();
        t.RunFrames(1);
    }
    EXPECT_LE(lastClock, 6.8f);
    EXPECT_GT(Clock(), 6.8f);
    EXPECT_TRUE(IsPlaying());
    EXPECT_EQ(CurrentStep(), TutorialType::EnterTheDoor);
    EXPECT_TRUE(Page()->IsButtonDisabled(twofold::ButtonType::Button_Action));
    EXPECT_EQ(StroyController::GetInstance()->GetRecentCalls().back(), "OnStroy4End");
    // The door step's own tips; answered, the player has the controls back.
    EXPECT_EQ(TipsShown(), (Tips{Line(28), Line(29)}));
    AnswerTip();
    AnswerTip();
    EXPECT_FALSE(IsIgnoringInput());
    EXPECT_TRUE(IsPlaying());
}

// The clock's two edges: a frame at exactly 2 s does nothing, and a clock already past the end
// when the pan begins still waits for a pan frame.
TEST_F(StoryShortScenesTest, SceneFourDoesNothingAtTwoAndNeverEndsOnThePansFirstFrame) {
    Open(TutorialType::Home_Eagle_2);
    RunUntilSceneStarts("OnEnterStroy4");
    StroyController* stroy = StroyController::GetInstance();
    RunUntilClockPasses(1.3f);
    ASSERT_EQ(PlayerState(), PlayerStateType::Run);

    // Paused, the clock stands at 2.
    twofold::TimeHelper::SetTimeScale(0.0f);
    stroy->timeInStroy = 2.0f;
    t.RunFrames(1);
    EXPECT_EQ(Clock(), 2.0f);
    EXPECT_EQ(PlayerState(), PlayerStateType::Run) << "not set idle at 2";
    EXPECT_TRUE(ThePlayer()->IsFacingRight());
    EXPECT_EQ(TipsShown(), Tips{});
    twofold::TimeHelper::SetTimeScale(1.0f);
    t.RunFrames(1);
    EXPECT_EQ(TipsShown(), (Tips{Line(26), Line(27)}));
    AnswerTip();
    AnswerTip();

    // Past 6.8 before the pan began: one frame starts it, the next pans and ends.
    stroy->timeInStroy = 7.0f;
    const float cameraStill = CameraX();
    t.RunFrames(1);
    EXPECT_TRUE(stroy->isScanedMap);
    EXPECT_TRUE(IsInStory());
    t.RunFrames(1);
    EXPECT_LT(CameraX(), cameraStill);
    EXPECT_TRUE(IsPlaying());
    EXPECT_EQ(CurrentStep(), TutorialType::EnterTheDoor);
}

// Scene 7 after the picture piece: the eagle is called on the first frame past 1 s (it comes
// only when no piece is left lying), the surprise shows over the player, and past 3 s the way
// back begins.
struct SceneSevenCase {
    const char* name;
    const char* extraSource;
    bool isEagleCalled;
};

void PrintTo(const SceneSevenCase& c, std::ostream* os) {
    *os << c.name;
}

class SceneSevenTest : public StoryShortScenesTest,
                       public ::testing::WithParamInterface<SceneSevenCase> {};

TEST_P(SceneSevenTest, CallsTheEagleForTheTakenPiecesThenStartsTheWayBack) {
    const SceneSevenCase& c = GetParam();
    Open(TutorialType::GetPiece, c.extraSource);
    t.RunFrames(30);
    ASSERT_EQ(CurrentStep(), TutorialType::GetPiece);
    auto& pieces = ActorManager::GetInstance()->GetAbilityActors(AbilityType::OBJECTSUCCESS);
    ASSERT_FALSE(pieces.empty());
    pieces.front()
        ->GetAbility<twofold::Pickable>(AbilityType::PICKABLE)
        ->Pick(ThePlayer()->GetGameObject());
    RunUntilSceneStarts("OnEnterStroy7");
    EXPECT_FALSE(ThePlayer()->IsFacingRight());
    twofold::Eagle* eagle = nullptr;
    for (const auto& entry : ActorManager::GetInstance()->GetAbilityActors(AbilityType::EAGLE))
        if (ActorManager::IsLive(entry))
            eagle = entry->GetAbility<twofold::Eagle>(AbilityType::EAGLE);
    ASSERT_NE(eagle, nullptr);

    const auto isBubbleOverPlayer = [&] {
        const engine::Image* bubble = Page()->GetEventBG();
        return bubble && bubble->GetGameObject()->ActiveInHierarchy() &&
               bubble->GetGameObject()->GetRectTransform()->GetParent() ==
                   ThePlayer()->GetRectTransform();
    };
    RunUntilClockPasses(0.9f);
    EXPECT_FALSE(eagle->GetIsCanAppear());
    EXPECT_FALSE(isBubbleOverPlayer());
    RunUntilClockPasses(1.0f);
    EXPECT_EQ(eagle->GetIsCanAppear(), c.isEagleCalled);
    EXPECT_TRUE(isBubbleOverPlayer());

    RunUntilClockPasses(2.9f);
    EXPECT_TRUE(IsInStory());
    RunUntilClockPasses(3.0f);
    EXPECT_TRUE(IsPlaying());
    EXPECT_EQ(CurrentStep(), TutorialType::EagleBack);
    EXPECT_FALSE(Page()->GetEventBG()->GetGameObject()->ActiveSelf());
    EXPECT_EQ(eagle->GetIsCanAppear(), c.isEagleCalled);
    // The way back's own tips take over from the scene.
    EXPECT_EQ(TipsShown(), (Tips{Line(4), Line(47)}));
}

INSTANTIATE_TEST_SUITE_P(Pieces, SceneSevenTest,
                         ::testing::Values(SceneSevenCase{"TheOnlyPieceTaken", "", true},
                                           SceneSevenCase{"ASecondPieceStillLies",
                                                          "cell chip_b_01 4 11 -59 0\n", false}),
                         [](const ::testing::TestParamInfo<SceneSevenCase>& info) {
                             return info.param.name;
                         });

}  // namespace
