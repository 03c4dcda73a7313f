/*
 * Runs two pages frame by frame: a veil page that darkens and clears again, and a run page that
 * reveals a tip, waits for a touch and then loads the next scene. Each fixture builds its page
 * from a few named children and steps a test engine, so nothing moves except through RunFrames or
 * RunSeconds. Scene requests pass through the static SceneHelper, where a test sets or reads the
 * next scene and map ids. The expected values are therefore tied to counts of frames and to the
 * order of setup.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/GameData.h"
#include "game/content/GameString.h"
#include "game/flow/GameController.h"
#include "game/flow/GameControllerStatePlaying.h"
#include "game/flow/SceneHelper.h"
#include "game/level_ui/UIPageGameOver.h"
#include "game/level_ui/UIPageRun.h"
#include "game/level_ui/UIPageScene.h"
#include "tests/support/LevelScene.h"
#include "tests/support/TestEngine.h"

using engine::GameObject;
using twofold::GameData;
using twofold::SceneHelper;
using twofold::UIPageGameOver;
using twofold::UIPageRun;
using twofold::test::TestEngine;

namespace {

class FadeRunFadeTest : public ::testing::Test {
  protected:
    // The veil child is in place before the page component is added, since the page has to find it
    // by itself; the first test checks that it did. It starts clear, so the alphas can be worked
    // out from 0.
    FadeRunFadeTest() {
        GameObject* object = GameObject::CreateUI("UIPageGameOver");
        veil = GameObject::CreateUI("Background", object)->AddComponent<engine::Image>();
        veil->SetColor(engine::Color::Clear());
        fade = object->AddComponent<UIPageGameOver>();
        t.RunFrames(1);
    }
    // Frames until the page closes, at most `limit`.
    int FramesUntilClosed(int limit) {
        // The frame runs before the check, so a closed page gives 1 or more and -1 can only mean
        // that the limit ran out.
        for (int i = 1; i <= limit; ++i) {
            t.RunFrames(1);
            if (!fade->IsShowing()) return i;
        }
        return -1;
    }

    TestEngine t;
    engine::Image* veil = nullptr;
    UIPageGameOver* fade = nullptr;
};

// Each step covers 16% of what is left to full black, not a fixed amount: 0 goes to 0.16, then
// 0.16 + 0.84 x 0.16 = 0.2944.
TEST_F(FadeRunFadeTest, StartsClosedAndMovesSixteenPercentPerStep) {
    EXPECT_FALSE(fade->IsShowing());
    EXPECT_EQ(fade->GetImageBackground(), veil);
    fade->Show();
    t.RunFrames(1);
    EXPECT_NEAR(veil->GetAlpha(), 0.16f, 1e-4f);
    t.RunFrames(1);
    EXPECT_NEAR(veil->GetAlpha(), 0.16f + 0.84f * 0.16f, 1e-4f);
}

// With no level opened here, the page goes dark, clears and closes. The last check relies on the
// next scene id being -1 when the test starts.
TEST_F(FadeRunFadeTest, OffTheHubMapsFadesInAndOutWithoutLoading) {
    fade->Show(0);
    EXPECT_GT(FramesUntilClosed(200), 0);
    EXPECT_LT(veil->GetAlpha(), 0.05f);
    EXPECT_FALSE(fade->GetIsStopFake());
    EXPECT_EQ(SceneHelper::GetNextSceneID(), -1);
}

TEST_F(FadeRunFadeTest, HalvedSpeedTakesLonger) {
    fade->Show();
    const int normal = FramesUntilClosed(400);
    fade->Show();
    fade->SetFlashScale(0.5f);
    // The first fade may leave a little alpha behind; clearing it starts both runs from the same
    // veil.
    veil->SetColor(engine::Color::Clear());
    EXPECT_GT(FramesUntilClosed(800), normal);
}

TEST_F(FadeRunFadeTest, OnAHubMapTheVeilStaysBlackAndLoadsThePackLevel) {
    twofold::test::BuildLevelScene();
    twofold::test::OpenLevel(t, 401);
    ASSERT_EQ(twofold::GameController::GetUIPageScene()->GetCurMapID(), 401);
    // Cleared after the level is opened, so the scene id read at the end can only have been set by
    // what follows.
    SceneHelper::SetNextSceneID(-1);
    twofold::test::WriteLevel(t, 212);

    fade->Show(212);
    // Here -1 is the wanted result: the page is still showing after 100 frames, with the veil held
    // dark while the load is requested.
    EXPECT_EQ(FramesUntilClosed(100), -1);
    EXPECT_TRUE(fade->GetIsStopFake());
    EXPECT_GT(veil->GetAlpha(), 0.99f);
    EXPECT_EQ(SceneHelper::GetNextMapID(), 212);
    EXPECT_EQ(SceneHelper::GetNextSceneID(), SceneHelper::SCENE_GAME);
}

constexpr int NEXT_SCENE = 9;

class FadeRunRunTest : public ::testing::Test {
  protected:
    FadeRunRunTest() {
        // The scene's builder only counts its calls, which lets a test tell one load from several.
        t.Get().Scenes().Register(NEXT_SCENE, "Next", [this](engine::Scene&) { ++nextBuilt; });
        SceneHelper::SetNextSceneID(NEXT_SCENE);
        GameObject* object = GameObject::CreateUI("UIPageRun");
        player = GameObject::CreateUI("ImagePlayer", object)->AddComponent<engine::Image>();
        mask = GameObject::CreateUI("ImageMask", object)->AddComponent<engine::Image>();
        mask->SetAlpha(0.0f);
        tip = GameObject::CreateUI("TextTip", object)->AddComponent<engine::Text>();
        loading = GameObject::CreateUI("TextLoading", object)->AddComponent<engine::Text>();
        run = object->AddComponent<UIPageRun>();
        t.RunFrames(1);
    }
    // Input is injected through static calls, so a touch left down is released here, while the
    // engine member still exists.
    ~FadeRunRunTest() override { engine::Input::InjectReleaseAll(); }
    void Touch(engine::TouchPhase phase) { engine::Input::InjectTouch(1, phase, {100, 100}); }
    // A frame follows each phase, so the page meets the press and the release in separate frames.
    void TouchOnce() {
        Touch(engine::TouchPhase::Began);
        t.RunFrames(1);
        Touch(engine::TouchPhase::Ended);
        t.RunFrames(1);
    }

    TestEngine t;
    int nextBuilt = 0;
    engine::Image* player = nullptr;
    engine::Image* mask = nullptr;
    engine::Text* tip = nullptr;
    engine::Text* loading = nullptr;
    UIPageRun* run = nullptr;
};

TEST_F(FadeRunRunTest, LettersRevealOnePerFrameSpacesAtOnceMarksNever) {
    run->SetTip("a &b");
    // Each frame the first unfinished letter advances: a (178, 255), " " (255), & (178, 255),
    // then b.
    struct Step {
        int frames;
        const char* text;
    };
    // The seven frames add up as two for a, one for the space, two for & and two for b. The & uses
    // up its frames although it never appears in the text.
    const Step steps[] = {
        {1, "<color=#FFFFFFb2>a</color><color=#FFFFFF00> b</color>"},
        {1, "<color=#FFFFFFff>a</color><color=#FFFFFF00> b</color>"},
        {1, "<color=#FFFFFFff>a </color><color=#FFFFFF00>b</color>"},
        {3, "<color=#FFFFFFff>a </color><color=#FFFFFFb2>b</color>"},
        {1, "<color=#FFFFFFff>a b</color>"},
    };
    for (const Step& step : steps) {
        t.RunFrames(step.frames);
        EXPECT_EQ(tip->GetText(), step.text);
    }
    // A page still writing its tip would overwrite this text within the next frames.
    tip->SetText("kept");
    t.RunFrames(2);
    EXPECT_EQ(tip->GetText(), "kept") << "a finished tip is left alone";
}

// One letter still advances at a time, but more slowly: a is at c8 (200 of 255) after two frames
// and full after the third, while b waits at 00.
TEST_F(FadeRunRunTest, ChineseLettersTakeThreeFrames) {
    GameData::languageIndex = 1;
    run->SetTip("ab");
    t.RunFrames(2);
    EXPECT_EQ(tip->GetText(), "<color=#FFFFFFc8>a</color><color=#FFFFFF00>b</color>");
    t.RunFrames(1);
    EXPECT_EQ(tip->GetText(), "<color=#FFFFFFff>a</color><color=#FFFFFF00>b</color>");
}

TEST_F(FadeRunRunTest, TouchWorksOnlyAfterFourSecondsThenTheMaskKeepsFading) {
    t.RunSeconds(3.5);
    TouchOnce();
    // These extra frames show that the early touch is dropped, not kept for later: the mask stays
    // at 0.
    t.RunFrames(5);
    EXPECT_FALSE(run->GetIsClicked());
    EXPECT_FLOAT_EQ(mask->GetAlpha(), 0.0f);
    EXPECT_TRUE(loading->GetText().empty());

    t.RunSeconds(1.0);
    TouchOnce();
    EXPECT_TRUE(run->GetIsClicked());
    const float afterTouch = mask->GetAlpha();
    EXPECT_GT(afterTouch, 0.0f);
    t.RunFrames(3);
    // Three frames add 0.15, so the mask gains 0.05 a frame.
    EXPECT_NEAR(mask->GetAlpha(), afterTouch + 0.15f, 1e-4f) << "no further touches needed";
    EXPECT_FALSE(run->GetIsLoaded());

    int frames = 0;
    // At 0.05 a frame the mask needs about 20 frames from 0 to 1; the limit of 30 ends the loop if
    // the load never comes.
    while (!run->GetIsLoaded() && frames < 30) {
        t.RunFrames(1);
        ++frames;
    }
    EXPECT_TRUE(run->GetIsLoaded());
    EXPECT_GT(mask->GetAlpha(), 0.9f);
    EXPECT_LE(mask->GetAlpha(), 1.0f);
    // The load replaces the scene: the page and its parts are gone from here on.
    t.RunFrames(5);
    EXPECT_EQ(nextBuilt, 1) << "the next scene loads once";
}

TEST_F(FadeRunRunTest, PlayerRunsRight) {
    auto* rect = player->GetGameObject()->GetComponent<engine::RectTransform>();
    const float x = rect->GetAnchoredPosition().x;
    t.RunFrames(3);
    EXPECT_GT(rect->GetAnchoredPosition().x, x);
}

}  // namespace
