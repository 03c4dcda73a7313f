// Story scenes 5 and 6 on the shipped first level, entered through their tutorial steps as the
// chain enters them. Manual clock at 60 frames a second.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/input/Input.h"
#include "engine/io/Files.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/core/ActorManager.h"
#include "game/core/MathUtil.h"
#include "game/flow/GameController.h"
#include "game/flow/GameControllerStatePlaying.h"
#include "game/flow/GameControllerStateStory.h"
#include "game/frontend/GameScenes.h"
#include "game/level_ui/UIPageScene.h"
#include "game/player/Player.h"
#include "game/player/PlayerStateIdle.h"
#include "game/player/PlayerStateRun.h"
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

constexpr int FIRST_LEVEL_ID = 1;

// The grid's z is dropped, so expected places written as column and row can be compared directly
// with what UIUtils::GetPosition gives for a picture or the player.
engine::Vector2 Cell(int col, int row) {
    const engine::Vector3 at = twofold::MathUtil::GetScreenPosByGirdPos(col, row);
    return {at.x, at.y};
}

class StoryLevelTest : public ::testing::Test {
  protected:
    // The order matters: the atlases go in before the level because the player's size comes from
    // them, and the start step is set before the map opens so that the level begins on it. A skip
    // or a failed assertion in here keeps the test body from running.
    void SetUp() override {
#ifndef TWOFOLD_SPRITE_ATLAS_DIR
        GTEST_SKIP() << "the build makes no sprite atlases, and the player's size comes from them";
#else
        twofold::test::InstallSpriteAtlases(t, TWOFOLD_SPRITE_ATLAS_DIR);
#endif
        ASSERT_EQ(twofold::test::InstallShippedLevel(t, TWOFOLD_LEVELS_DIR, FIRST_LEVEL_ID), "");
        twofold::test::UseNumberedEnglish(200);
        twofold::RegisterGameScenes(t.Get());
        // As the chain reaches the level's door step; its recorded input plays to the key.
        twofold::TutorialController::SetStartTutorial(TutorialType::EnterTheDoor);
        twofold::OpenMapDirectly(t.Get(), FIRST_LEVEL_ID);
        // An optional without a value means the recording could not be read; that stops the test
        // here instead of dereferencing nothing on the next step.
        const std::optional<std::string> input =
            engine::Files::ReadText(TWOFOLD_TEST_DATA_DIR "/tutorial-level-1-enter-the-door.input");
        ASSERT_TRUE(input);
        ASSERT_EQ(twofold::test::PlayInputScript(t, *input), "");
        // 30 frames are half a second. The page and the player are looked up only once play has
        // begun, and both are asserted, so the tests use them without checking again.
        ASSERT_TRUE(t.RunFramesUntilAtMost([] { return IsPlaying(); }, 30));
        page = GameController::GetUIPageScene();
        ASSERT_TRUE(page && Player());
    }

    // The key picked up in EnterTheDoor, from the jump off the box on the laser: Stroy_5.
    void EnterScene5() {
        // The scene is taken as entered once its god picture exists. 1100 frames leave a little
        // over 18 s for the recorded input to carry the player to the key.
        ASSERT_TRUE(
            t.RunFramesUntilAtMost([] { return Story()->imageMemory.Get() != nullptr; }, 1100));
        ASSERT_EQ(Tutorial()->GetCurTutorialType(), TutorialType::Stroy_5);
    }
    // Down for one frame and up for one frame, so the key is not left held and a later press
    // counts as a new one. Callers have moved on by two frames when it returns.
    void PressReturn() {
        engine::Input::InjectKey(engine::KeyCode::Return, true);
        t.RunFrames(1);
        engine::Input::InjectKey(engine::KeyCode::Return, false);
        t.RunFrames(1);
    }
    // Waits on the scene's own clock, not on a frame count, and stops at the first frame at or
    // past the mark, so the clock may read up to a frame more than asked. 1200 frames, 20 s, is
    // the limit.
    void RunToClock(float seconds) {
        ASSERT_TRUE(
            t.RunFramesUntilAtMost([&] { return Story()->GetTimeInStroy() >= seconds; }, 1200));
    }

    static StroyController* Story() {
        return StroyController::GetInstance();
    }
    static twofold::TutorialController* Tutorial() {
        return twofold::TutorialController::GetInstance();
    }
    static twofold::Player* Player() {
        return GameController::GetCurPlayer();
    }
    static engine::Vector2 PosOf(engine::Image* image) {
        return UIUtils::GetPosition(image->GetGameObject()->GetRectTransform());
    }
    static engine::Vector2 PlayerPos() {
        return UIUtils::GetPosition(Player()->GetRectTransform());
    }
    // Polled from SetUp while the level is still opening, hence the null check; IsInStory goes
    // without one because it is asked only after SetUp has seen play begin.
    static bool IsPlaying() {
        GameController* controller = GameController::GetInstance();
        return controller &&
               controller->IsInState(twofold::GameControllerStatePlaying::GetInstance());
    }
    static bool IsInStory() {
        return GameController::GetInstance()->IsInState(
            twofold::GameControllerStateStory::GetInstance());
    }
    static bool IsShown(engine::Image* image) {
        return image->GetGameObject()->ActiveSelf();
    }
    static int SiblingOf(engine::Image* image) {
        return UIUtils::GetSiblingIndex(image->GetGameObject()->GetTransform());
    }
    // A picture with no sprite gives an empty name, so a prefix check on it fails as an ordinary
    // expectation.
    static std::string SpriteOf(engine::Image* image) {
        return image->GetSprite() ? image->GetSprite()->name : "";
    }

    // The fixed step makes frame counts and seconds interchangeable: 60 frames are one second of
    // game time.
    twofold::test::TestEngine t{1.0 / 60.0};
    twofold::UIPageScene* page = nullptr;
};

// The god and the star behind the level; the question, the run right, the hops back left until
// a landing shows tip 33, and the hold at the star's column for as long as the tip stays; its
// answer sends the god off to (19, 6), leaves the star at (18, 6) and begins PutMemory.
TEST_F(StoryLevelTest, Scene5HoldsThePlayerAtTheStarUntilTheTipIsAnswered) {
    EnterScene5();
    engine::Image* god = Story()->imageMemory.Get();
    engine::Image* star = Story()->imageMemoryStar.Get();
    ASSERT_TRUE(god && star);
    // Sharing the player's parent gives the sibling indexes below their meaning: with the star at
    // 0 and the god at 1, both come before the player in the same list.
    EXPECT_EQ(god->GetGameObject()->GetTransform()->GetParent(),
              Player()->GetGameObject()->GetTransform()->GetParent());
    EXPECT_EQ(SiblingOf(star), 0);
    EXPECT_EQ(SiblingOf(god), 1);
    EXPECT_EQ(PosOf(god), Cell(16, 10));
    EXPECT_EQ(PosOf(star), Cell(15, 10));
    // rfind with position 0 can match only at the start, so this is a "begins with" test. The rest
    // of the name is left open because it changes with the animation frame.
    EXPECT_EQ(SpriteOf(god).rfind("god_fly_", 0), 0u) << SpriteOf(god);
    EXPECT_EQ(SpriteOf(star).rfind("shine_memory_", 0), 0u) << SpriteOf(star);

    // The two marks lie on either side of a change: at 3.1 s the bubble is up and the player
    // stands, by 4.7 s the bubble is gone and the run to the right is on.
    RunToClock(3.1f);
    EXPECT_EQ(page->GetEventBGSprite(), "musi_event_pad");
    EXPECT_TRUE(Player()->IsInState(twofold::PlayerStateIdle::GetInstance()));
    RunToClock(4.7f);
    EXPECT_EQ(page->GetEventBGSprite(), "");
    EXPECT_TRUE(Player()->IsFacingRight());
    EXPECT_TRUE(Player()->IsInState(twofold::PlayerStateRun::GetInstance()));

    ASSERT_TRUE(t.RunFramesUntilAtMost([] { return Story()->isSecondJump; }, 600));
    // At the landing the tip is either in place or not queued yet; a tip still on its way in would
    // fail.
    EXPECT_TRUE(page->IsTipShowOver() || page->GetListTips().empty());
    // Held, facing the god, however long the tip stays.
    t.RunSeconds(6.0);
    // Six seconds have gone by and the scene has not ended by itself, so only the answer can
    // release it. The player stands at column 15, the star's first column, facing the god at
    // column 16.
    ASSERT_TRUE(page->IsTipShowOver());
    EXPECT_TRUE(IsInStory());
    EXPECT_FLOAT_EQ(PlayerPos().x, Cell(15, 10).x);
    EXPECT_TRUE(Player()->IsFacingRight());

    PressReturn();
    EXPECT_TRUE(IsPlaying());
    EXPECT_EQ(Tutorial()->GetCurTutorialType(), TutorialType::PutMemory);
    // The star is at its new cell at once, while the god travels: after 1.5 s it is between
    // columns 16 and 19, and after about 3.1 s it has arrived to within half a unit.
    EXPECT_EQ(PosOf(star), Cell(18, 6));
    t.RunSeconds(1.5);
    EXPECT_GT(PosOf(god).x, Cell(16, 10).x);
    EXPECT_LT(PosOf(god).x, Cell(19, 6).x) << "on its way";
    t.RunSeconds(1.6);
    EXPECT_NEAR(PosOf(god).x, Cell(19, 6).x, 0.5f);
    EXPECT_NEAR(PosOf(god).y, Cell(19, 6).y, 0.5f);
    EXPECT_TRUE(IsShown(god) && IsShown(star));
}

// The memory point of PutMemory_2 hides both pictures; scene 6 finds scene 5's god and puts it
// back, mirrored, at (14, 4), unseen for its first 2 s; GetPiece follows after 5.5 s.
TEST_F(StoryLevelTest, MemoryPointHidesThePicturesAndScene6BringsTheGodBack) {
    EnterScene5();
    engine::Image* god = Story()->imageMemory.Get();
    engine::Image* star = Story()->imageMemoryStar.Get();
    // Ending the scene by hand skips the walk and the tip. The pictures made on entry stay, which
    // is what the rest of this test works on.
    Story()->OnStroy5End();
    ASSERT_TRUE(IsPlaying());
    Tutorial()->TryTutorial(TutorialType::PutMemory_2);
    t.RunFrames(5);
    // Where the step lets it be put: on the pale box at (18, 5), under the waiting star.
    UIUtils::SetPosition(Player()->GetRectTransform(), Cell(18, 6));
    // The player was placed by hand, so the spot is first confirmed as one that accepts a memory
    // point. No frame runs between creating it and the checks, so the hiding has to happen within
    // that call.
    ASSERT_TRUE(twofold::ActorManager::GetInstance()->IsCanPutMemory());
    twofold::ActorManager::GetInstance()->CreatMemoryPoint();
    EXPECT_FALSE(IsShown(god));
    EXPECT_FALSE(IsShown(star));

    // Out of the portal on the low ground.
    UIUtils::SetPosition(Player()->GetRectTransform(), Cell(21, 5));
    t.RunFrames(30);
    Tutorial()->TryTutorial(TutorialType::Stroy_6);
    // Waiting for the update to be the latest recorded call means the scene's entry is already
    // behind, so the god has been placed. The empty check comes before back(), which has no
    // meaning on an empty list.
    ASSERT_TRUE(t.RunFramesUntilAtMost(
        [] {
            return IsInStory() && !Story()->GetRecentCalls().empty() &&
                   Story()->GetRecentCalls().back() == "OnUpdateStroy6";
        },
        5));
    EXPECT_EQ(Story()->imageMemory.Get(), god) << "the god of scene 5, re-placed";
    EXPECT_EQ(PosOf(god), Cell(14, 4));
    EXPECT_EQ(SiblingOf(god), 0);
    // Half a turn about the y axis is what mirrors the picture left to right.
    EXPECT_NEAR(god->GetGameObject()->GetTransform()->GetLocalEulerAngles().y, 180.0f, 0.01f);
    struct Row {
        float t;
        bool isGodShown;
        bool isRunning;
        bool isFacingRight;
        const char* bubble;
    };
    const float startX = PlayerPos().x;
    // The rows must stay in rising time, since the clock is only ever waited forward. They
    // straddle the changes: the run left is over by 1.8 s, the god is unseen at 1.8 s but shown at
    // 2.2 s, and the bubble is up at 4.2 s.
    for (const Row& row :
         {Row{1.0f, false, true, false, ""}, Row{1.8f, false, false, false, ""},
          Row{2.2f, true, false, false, ""}, Row{4.2f, true, false, false, "musi_event_pad"}}) {
        SCOPED_TRACE(row.t);
        RunToClock(row.t);
        EXPECT_EQ(IsShown(god), row.isGodShown);
        EXPECT_EQ(Player()->IsInState(twofold::PlayerStateRun::GetInstance()), row.isRunning);
        EXPECT_EQ(Player()->IsFacingRight(), row.isFacingRight);
        EXPECT_EQ(page->GetEventBGSprite(), row.bubble);
        EXPECT_TRUE(IsInStory());
    }
    EXPECT_LT(PlayerPos().x, startX) << "ran left";
    ASSERT_TRUE(t.RunFramesUntilAtMost([] { return IsPlaying(); }, 120));
    // One frame is about 0.017 s, so a tolerance of 0.02 allows the end to fall on the first frame
    // past 5.5 s and hardly later.
    EXPECT_NEAR(Story()->GetTimeInStroy(), 5.5f, 0.02f);
    EXPECT_EQ(Tutorial()->GetCurTutorialType(), TutorialType::GetPiece);
    EXPECT_FALSE(IsShown(god));
    EXPECT_FALSE(IsShown(star));
    EXPECT_EQ(page->GetEventBGSprite(), "");
}

}  // namespace
