/*
 * Drives the level flow through its playing, story and CG states and checks what each one does to
 * the story log, the input lock, the dialog and mask texts, the success points and the video list.
 * The fixture builds the scene in its constructor. Its tests then open a level with StartLevel,
 * switch state through the controller's Try calls and let simulated frames or seconds pass before
 * looking. Much of what they read lives in statics and singletons shared by the whole process, so
 * the resets and the order of steps inside a test matter. Two plain tests check the video table
 * and the playback rules without a level.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/GameData.h"
#include "game/content/GameDataController.h"
#include "game/content/GameSetting.h"
#include "game/content/GameString.h"
#include "game/core/Actor.h"
#include "game/flow/GameController.h"
#include "game/flow/GameControllerStateCG.h"
#include "game/flow/GameControllerStatePlaying.h"
#include "game/flow/GameControllerStateStory.h"
#include "game/frontend/UIPageWorld.h"
#include "game/level_ui/UIPageScene.h"
#include "game/player/InputController.h"
#include "game/player/SuccessPoint.h"
#include "game/story/StroyController.h"
#include "game/story/TutorialController.h"
#include "game/story/VideoController.h"
#include "game/ui/UIUtils.h"
#include "tests/support/LevelScene.h"
#include "tests/support/TestEngine.h"

using twofold::AbilityType;
using twofold::GameController;
using twofold::GameDataController;
using twofold::GameSetting;
using twofold::GameString;
using twofold::StroyController;
using twofold::SuccessPoint;
using twofold::TutorialType;
using twofold::UIPageScene;
using twofold::VideoController;
using twofold::test::TestEngine;
using Calls = std::vector<std::string>;

namespace {

// Put into string slot 85 by the fixture and expected back from the dialog, so both sides of the
// comparison share one definition.
constexpr const char* TEXT_85 = "touch to continue";

// A small game scene (UI root with the level page, camera, input and tutorial controllers)
// whose level flow has reached Playing on a written level file.
class StoryStateTest : public ::testing::Test {
  protected:
    // The members are initialised before this body runs, so the engine t already exists when the
    // scene is built. controller stays null until StartLevel has run.
    StoryStateTest() {
        const twofold::test::LevelScene scene = twofold::test::BuildLevelScene();
        page = scene.page;
        input = scene.input;
        tutorial = scene.tutorial;
        // Text 85 without language files.
        GameString::isLoaded = true;
        // 86 entries make 85 the last valid index; the other slots are empty strings.
        GameString::GameStrings_English = std::vector<std::string>(86, "");
        (*GameString::GameStrings_English)[85] = TEXT_85;
    }

    // A failed ASSERT returns from this helper only, not from the test that called it. It also
    // needs a void function, which is why the controller is left in a member instead of being
    // returned.
    void StartLevel(int mapID) {
        controller = twofold::test::OpenLevel(t, mapID);
        ASSERT_TRUE(controller->IsInState(twofold::GameControllerStatePlaying::GetInstance()));
        ASSERT_EQ(page->GetCurMapID(), mapID);
    }
    // Each call makes a new actor, so two calls give two independent success points. The actor
    // takes ownership of the ability through the unique_ptr, and the pointer handed back is only
    // borrowed from it.
    SuccessPoint* AddSuccessPoint() {
        auto* actor =
            twofold::UIUtils::CreatImage()->GetGameObject()->AddComponent<twofold::Actor>();
        actor->AddAbility(std::make_unique<SuccessPoint>());
        return actor->GetAbility<SuccessPoint>(AbilityType::SUCCESSPOINT);
    }
    // The same touch id serves each phase, so a Began with no Ended after it stands for a finger
    // held down through the frames that follow.
    void Touch(engine::TouchPhase phase) { engine::Input::InjectTouch(1, phase, {100, 100}); }
    // One frame runs with the key down and one with it up; without the first, no frame would ever
    // see the press. The call therefore moves time on by two frames, which counts in tests that
    // wait close to a limit.
    void PressReturn() {
        engine::Input::InjectKey(engine::KeyCode::Return, true);
        t.RunFrames(1);
        engine::Input::InjectKey(engine::KeyCode::Return, false);
        t.RunFrames(1);
    }
    // Asks for the instance at each call instead of keeping a pointer across the tests'
    // OnDestroyed calls.
    Calls StoryCalls() { return StroyController::GetInstance()->GetRecentCalls(); }
    bool IsIgnoringInput() const { return input->GetIsIngoreAllInput(); }

    TestEngine t;
    UIPageScene* page = nullptr;
    twofold::InputController* input = nullptr;
    twofold::TutorialController* tutorial = nullptr;
    GameController* controller = nullptr;
};

// Indexes 0 to 6 are the valid scenes, while the logged names count from one: index 0 gives
// OnEnterStroy1. The second tick logs both the entry and the first update, so after four ticks the
// log holds one entry and three updates.
TEST_F(StoryStateTest, SceneEntersOnTheSecondTickAndStepsFromThatTickOn) {
    StartLevel(3);
    for (int index = 0; index < 7; ++index) {
        SCOPED_TRACE(index);
        // The story log alone starts afresh: a full reset would orphan the running level's actors.
        StroyController::OnDestroyed();
        const std::string n = std::to_string(index + 1);
        controller->TryStory(index);
        // The state changes inside TryStory itself, before any frame; only the scene's own calls
        // and the input lock wait for the ticks.
        EXPECT_TRUE(controller->IsInState(twofold::GameControllerStateStory::GetInstance()));

        t.RunFrames(1);
        EXPECT_EQ(StoryCalls(), Calls{}) << "the first tick only counts down";
        EXPECT_FALSE(IsIgnoringInput());
        t.RunFrames(1);
        // The extra parentheses keep the commas of the braced list from splitting the macro's
        // arguments.
        EXPECT_EQ(StoryCalls(), (Calls{"OnEnterStroy" + n, "OnUpdateStroy" + n}));
        EXPECT_TRUE(IsIgnoringInput());
        t.RunFrames(2);
        EXPECT_EQ(StoryCalls(), (Calls{"OnEnterStroy" + n, "OnUpdateStroy" + n, "OnUpdateStroy" + n,
                                       "OnUpdateStroy" + n}));

        // The scene's end.
        controller->TryPlaying();
        // No frame runs between the two lines, so leaving the state must release the input at
        // once.
        EXPECT_FALSE(IsIgnoringInput());
    }
}

// -1 and 7 lie just outside the valid 0 to 6, and 100 far beyond. Five frames pass, so a warning
// repeated on each tick would push the count above one.
TEST_F(StoryStateTest, IndexOutsideTheScenesWarnsOnceAndHandsPlayBack) {
    StartLevel(3);
    int warnings = 0;
    const int listener = engine::Log::Subscribe([&](engine::LogKind kind,
                                                    const std::string& message) {
        // Matching both the kind and the text keeps unrelated warnings out of the count.
        if (kind == engine::LogKind::Warning && message.find("story index") != std::string::npos)
            ++warnings;
    });
    for (int index : {-1, 7, 100}) {
        SCOPED_TRACE(index);
        warnings = 0;
        StroyController::OnDestroyed();
        controller->TryStory(index);
        t.RunFrames(5);
        EXPECT_EQ(StoryCalls(), Calls{});
        EXPECT_EQ(warnings, 1);
        EXPECT_TRUE(controller->IsInState(twofold::GameControllerStatePlaying::GetInstance()));
        EXPECT_FALSE(IsIgnoringInput());
    }
    // The listener holds a reference to the local counter, so it has to go before this scope ends.
    engine::Log::Unsubscribe(listener);
}

// -1 means that the map has no video. Maps 5 and 33 sit right beside the chapter ends 6 and 32, so
// an off-by-one in the mapping shows up here.
TEST(VideoControllerTest, VideoIndexOfChapterEndMapsOnly) {
    const struct {
        int mapID;
        int index;
    } cases[] = {{6, 0}, {12, 1}, {19, 2}, {25, 3}, {32, 4}, {0, -1}, {5, -1}, {33, -1}, {206, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(VideoController::GetVideoIndex(c.mapID), c.index) << c.mapID;
}

// Indexes 0 to 9 are accepted; -1 and 10 must leave no trace in the list. Video 1 is asked for
// only while another plays, so its absence from the result shows that the request was dropped and
// not queued.
TEST(VideoControllerTest, PlaysTheTenVideosOfTheChaptersAndTheEndingOneAtATime) {
    twofold::test::TestEngine t;
    VideoController* videos = VideoController::CreatController(nullptr, nullptr);
    for (int index : {-1, 0, 4, 5, 9, 10}) {
        videos->PlayVideo(index);
        if (!videos->IsPlaying()) continue;
        videos->PlayVideo(1);  // nothing while one plays
        // Ends the playback by hand; otherwise the next index would be refused as well.
        videos->OnVideoPlayEnd();
    }
    EXPECT_EQ(videos->GetPlayedVideos(), (std::vector<int>{0, 4, 5, 9}));
    EXPECT_FALSE(videos->IsPlaying());
}

// Map 12 maps to video index 1, whose file is CG2 because the file names count from one. The
// checks fall at 3.9 s, 4.1 s and 14.1 s after TryCG: nothing, one playback, still one.
TEST_F(StoryStateTest, ChapterEndMapPlaysItsVideoOnceAfterFourSeconds) {
    // Video 1 plays longer than the test looks.
    t.WriteAsset("Video/CG2.mp4", "not really a video");
    // The 60 s length outlasts the roughly 14 s simulated here, so the video cannot end and move
    // the flow on.
    t.WriteAsset("Video/CG2.duration", "60\n");
    VideoController::CreatController(nullptr, nullptr);
    StartLevel(12);
    SuccessPoint* point = AddSuccessPoint();
    controller->TryCG();
    EXPECT_TRUE(page->IsShowingCG());
    EXPECT_TRUE(IsIgnoringInput());
    // Held to the end of the test, to show that a touch does not continue the flow on a map with a
    // video.
    Touch(engine::TouchPhase::Began);

    t.RunSeconds(3.9);
    EXPECT_TRUE(VideoController::GetInstance()->GetPlayedVideos().empty());
    t.RunSeconds(0.2);
    EXPECT_EQ(VideoController::GetInstance()->GetPlayedVideos(), std::vector<int>{1});
    t.RunSeconds(10.0);
    EXPECT_EQ(VideoController::GetInstance()->GetPlayedVideos(), std::vector<int>{1});
    // The video's end continues the flow, never a touch.
    EXPECT_EQ(point->GetShowWorldCount(), 0);
    EXPECT_FALSE(page->GetIsShowDialogText());
}

TEST_F(StoryStateTest, ContinueAfterTwoAndAHalfSecondsShowsTheWorldOncePerVisit) {
    StartLevel(5);
    SuccessPoint* first = AddSuccessPoint();
    SuccessPoint* second = AddSuccessPoint();
    // Reads both counters afresh at each call; two points show that each of them is told, not just
    // the first one found.
    auto counts = [&] {
        return std::vector<int>{first->GetShowWorldCount(), second->GetShowWorldCount()};
    };

    // A touch held from the start: nothing before 2.5 s, one call each after, however long.
    controller->TryCG();
    Touch(engine::TouchPhase::Began);
    t.RunSeconds(2.4);
    EXPECT_EQ(counts(), (std::vector<int>{0, 0}));
    t.RunSeconds(0.2);
    EXPECT_EQ(counts(), (std::vector<int>{1, 1}));
    t.RunSeconds(2.0);
    EXPECT_EQ(counts(), (std::vector<int>{1, 1}));
    Touch(engine::TouchPhase::Ended);
    // Lets the release be processed before the key press, so that Return arrives as a separate
    // input within the same visit.
    t.RunFrames(2);
    PressReturn();
    EXPECT_EQ(counts(), (std::vector<int>{1, 1}));

    // A new visit acts again, on Return alone.
    controller->TryPlaying();
    // Entering again restarts both the wait and the once-per-visit limit.
    controller->TryCG();
    t.RunSeconds(2.4);
    // Comes before the 2.5 s are over even with the two frames it takes, and must not be
    // remembered once they are.
    PressReturn();
    EXPECT_EQ(counts(), (std::vector<int>{1, 1}));
    t.RunSeconds(0.2);
    EXPECT_EQ(counts(), (std::vector<int>{1, 1})) << "no key or touch, no call";
    PressReturn();
    EXPECT_EQ(counts(), (std::vector<int>{2, 2}));
}

// Starting from 4, one recorded end gives 5; recording it once per success point would show here
// as a further step.
TEST_F(StoryStateTest, ALevelWithTwoSuccessPointsRecordsItsEndOnce) {
    // Level 5 cleared for the first time: the world map goes on at the next level, however many
    // success points the level holds.
    twofold::GameData::curLevel = 4;
    StartLevel(5);
    AddSuccessPoint();
    AddSuccessPoint();
    controller->TryCG();
    // Just past the 2.5 s wait, so that the Return that follows counts.
    t.RunSeconds(2.6);
    PressReturn();
    EXPECT_EQ(twofold::GameData::curLevel, 5);
    EXPECT_EQ(twofold::UIPageWorld::GetWorldCurLevel(), 5);
}

TEST_F(StoryStateTest, TouchToContinueTextOnlyWithoutADialogAlreadyUp) {
    const struct {
        const char* earlierDialog;
        std::string expected;
    } cases[] = {{nullptr, TEXT_85}, {"earlier words", "earlier words"}};
    StartLevel(5);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        // The first case leaves text 85 on the screen, so the dialog is cleared before the second
        // one sets up its own words.
        page->HideDialog(false);
        if (c.earlierDialog) page->ShowDialog(c.earlierDialog);
        controller->TryCG();
        t.RunSeconds(2.4);
        EXPECT_EQ(page->GetIsShowDialogText(), c.earlierDialog != nullptr);
        t.RunSeconds(0.2);
        EXPECT_TRUE(page->GetIsShowDialogText());
        EXPECT_EQ(page->GetDialogText(), c.expected);
        // Makes the next TryCG a new visit, with its wait starting from zero.
        controller->TryPlaying();
    }
}

TEST_F(StoryStateTest, EagleBackRunsTheMaskedTextOnceAndNeverOffersContinue) {
    StartLevel(5);
    SuccessPoint* point = AddSuccessPoint();
    tutorial->TryTutorial(TutorialType::EagleBack);
    // What follows rests on this step being the current one when CG is entered, so the test stops
    // here if it is not.
    ASSERT_EQ(tutorial->GetCurTutorialType(), TutorialType::EagleBack);
    // The step's own tips and dialog answered.
    page->HideTip(true);
    page->HideDialog(false);
    // The mask's text, which this small scene lacks, for the run to reveal into.
    page->textMask = engine::GameObject::CreateUI("Text")->AddComponent<engine::Text>();
    controller->TryCG();
    Touch(engine::TouchPhase::Began);

    // (The step's tips revealed their own text; the chapter's lines begin at 50.)
    t.RunSeconds(3.2);
    // A running mask text alone is no failure, since the tips may have left one; only a run that
    // starts at 50 would be too early.
    EXPECT_FALSE(page->IsMaskTextRunning() && page->GetIndexOfMaskText() == 50);
    t.RunSeconds(0.2);
    EXPECT_TRUE(page->IsMaskTextRunning());
    EXPECT_EQ(page->GetIndexOfMaskText(), 50);
    EXPECT_EQ(page->GetCurMaskTextIndex(), 1);
    // Asked again every frame, the one run goes on to its next line.
    t.RunSeconds(3.0);
    PressReturn();
    EXPECT_TRUE(page->IsMaskTextRunning());
    EXPECT_EQ(page->GetCurMaskTextIndex(), 2);
    EXPECT_EQ(point->GetShowWorldCount(), 0);
    EXPECT_FALSE(page->GetIsShowDialogText());
}

// The lock must be released on the way out of CG whichever state comes next, not only when play
// resumes. No frame runs between TrySuccess and the checks.
TEST_F(StoryStateTest, LeavingCGAcceptsInputAgain) {
    StartLevel(5);
    controller->TryCG();
    t.RunFrames(3);
    EXPECT_TRUE(IsIgnoringInput());
    // The editor's success point leaves through TrySuccess.
    controller->TrySuccess(6);
    EXPECT_FALSE(controller->IsInState(twofold::GameControllerStateCG::GetInstance()));
    EXPECT_FALSE(IsIgnoringInput());
}

}  // namespace
