/*
 * Drives the tutorial detail pages of a level in a built game scene: how requested pages are
 * queued, filtered by what was already seen, shown while the game is paused, and followed up when
 * the last one closes. Each test builds a fresh Level, which opens the scene and keeps pointers to
 * the controller and pages, then calls the pages and reads the result from the controller state,
 * the scene page and GameData. GameData and the page last shown are process-wide state, so the
 * fixture resets before it sets anything. The last two tests send pointer events to the strip of
 * pages on the pause page.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "game/content/ButtonType.h"
#include "game/content/EventHub.h"
#include "game/content/GameData.h"
#include "game/content/GameDataController.h"
#include "game/content/GameEvents.h"
#include "game/content/MapData.h"
#include "game/flow/GameController.h"
#include "game/flow/GameControllerStatePause.h"
#include "game/flow/GameControllerStatePlaying.h"
#include "game/level_ui/MyDetailDrag.h"
#include "game/level_ui/UIPageDetail.h"
#include "game/level_ui/UIPagePauseGame.h"
#include "game/level_ui/UIPagePhonePart.h"
#include "game/level_ui/UIPageScene.h"
#include "game/ui/MyButton.h"
#include "game/ui/UIRoot.h"
#include "tests/support/LevelScene.h"
#include "tests/support/ProcessState.h"
#include "tests/support/TestEngine.h"

namespace {

using twofold::ButtonType;
using twofold::DetailType;
using twofold::GameData;
using twofold::test::TestEngine;

// A story level that no tutorial gates, in the game scene as the game builds it, playing.
struct Level {
    explicit Level(int detailCount = 0) {
        twofold::test::ResetGameProcessState();
        WriteNumberedEnglish(t);
        GameData::Load();
        // Set after Load, so whatever Load puts into these fields is replaced by what the test
        // asks for.
        GameData::languageIndex = 0;
        GameData::isFinishAllTutorial = true;
        GameData::detailCount = detailCount;
        const twofold::MapData map = twofold::test::FloorLevel(3, 1);
        twofold::test::OpenGameScene(t, map, 3);
        // The controller and the pages are looked up only once the scene is open, and TryPlaying
        // comes last so that a test starts from the playing state.
        controller = twofold::GameController::GetInstance();
        root = twofold::UIRoot::GetInstance();
        detail = root->GetPage<twofold::UIPageDetail>();
        pause = root->GetPage<twofold::UIPagePauseGame>();
        scene = root->GetPage<twofold::UIPageScene>();
        controller->TryPlaying();
    }
    bool IsPaused() const {
        return controller->IsInState(twofold::GameControllerStatePause::GetInstance());
    }
    // The page and the picture must both be showing. ActiveInHierarchy also turns false when a
    // parent is hidden, so a picture left active under a closed page does not count.
    bool IsPageShown(DetailType type) const {
        return detail->IsShowing() &&
               pause->imageDetails[static_cast<int>(type)]->GetGameObject()->ActiveInHierarchy();
    }
    // A name that has no button answers false, the same as a hidden button; only a true answer
    // proves that the button exists.
    bool IsButtonShown(const char* name) const {
        twofold::MyButton* button = scene->GetMyButton(name);
        return button && button->GetGameObject()->ActiveSelf();
    }
    // False as soon as one cover is gone, so a test that wants both hidden has to check them one
    // by one.
    bool AreCoversShown() const {
        return scene->imageBlack1->GetGameObject()->ActiveSelf() &&
               scene->imageBlack2->GetGameObject()->ActiveSelf();
    }

    // Declared first, so it is destroyed last. The pointers below are borrowed from the scene and
    // own nothing.
    TestEngine t;
    twofold::GameController* controller = nullptr;
    twofold::UIRoot* root = nullptr;
    twofold::UIPageDetail* detail = nullptr;
    twofold::UIPagePauseGame* pause = nullptr;
    twofold::UIPageScene* scene = nullptr;
};

TEST(UIPageDetailTest, QueuedPagesPauseShowOneByOneAndTheLastOneRunsItsFollowUp) {
    Level level;
    // Two unseen pages in one request: only the first shows. The count goes from 0 to 5 here and
    // to 6 after the next close, so it moves when a page shows and not when it is queued.
    level.detail->ShowDetail({DetailType::memory_inside, DetailType::pushable});
    ASSERT_TRUE(level.IsPaused());
    EXPECT_TRUE(level.IsPageShown(DetailType::memory_inside));
    EXPECT_FALSE(level.IsPageShown(DetailType::pushable));
    EXPECT_EQ(GameData::detailCount, 5);

    level.detail->OnTouchClose();
    EXPECT_TRUE(level.IsPaused()) << "a page is left";
    EXPECT_TRUE(level.IsPageShown(DetailType::pushable));
    EXPECT_EQ(GameData::detailCount, 6);

    // Closing the last page resumes play and runs the follow-up of pushable: a dialog line and two
    // disabled buttons.
    level.detail->OnTouchClose();
    EXPECT_FALSE(level.IsPaused());
    EXPECT_FALSE(level.detail->IsShowing());
    EXPECT_FALSE(level.detail->IsWillShowDetail());
    EXPECT_EQ(level.scene->GetDialogText(), "line 46");
    EXPECT_TRUE(level.scene->IsButtonDisabled(ButtonType::Button_PutMemory));
    EXPECT_TRUE(level.scene->IsButtonDisabled(ButtonType::Button_Action));
}

TEST(UIPageDetailTest, PagesAlreadySeenOrRepeatedShowNothing) {
    {
        SCOPED_TRACE("one of two already shown: the last one's follow-up at once");
        Level level;
        // Marks only pushable as seen. That is enough to drop the whole request: memory_inside is
        // not shown either, and its own flag stays clear.
        twofold::GameDataController::GetInstance()->SetShowedDetail(
            static_cast<int>(DetailType::pushable));
        level.detail->ShowDetail({DetailType::memory_inside, DetailType::pushable});
        EXPECT_FALSE(level.IsPaused());
        EXPECT_FALSE(level.detail->IsShowing());
        EXPECT_EQ(level.scene->GetDialogText(), "line 46");
        EXPECT_EQ(twofold::UIPageDetail::GetCurDetailType(),
                  static_cast<int>(DetailType::pushable));
        EXPECT_FALSE(twofold::GameDataController::GetInstance()->GetIsShowedDetail(
            static_cast<int>(DetailType::memory_inside)));
    }
    {
        SCOPED_TRACE("the page shown last, flags reset: ignored");
        Level level;
        // Here the flag is clear and only the current type matches. Unlike the case above, the
        // request is dropped without a follow-up, so the dialog text stays empty.
        twofold::UIPageDetail::SetCurDetailType(static_cast<int>(DetailType::laser));
        level.detail->ShowDetail({DetailType::laser});
        EXPECT_FALSE(level.IsPaused());
        EXPECT_EQ(level.scene->GetDialogText(), "") << "not even its follow-up";
        EXPECT_FALSE(twofold::GameDataController::GetInstance()->GetIsShowedDetail(
            static_cast<int>(DetailType::laser)));
    }
}

TEST(UIPageDetailTest, TheRewindPageCoversTheLevelAndClosingItGivesTheButtonsBack) {
    Level level;
    level.detail->ShowDetail({DetailType::grass});
    ASSERT_TRUE(level.IsPaused());
    EXPECT_TRUE(level.IsPageShown(DetailType::grass));
    EXPECT_TRUE(level.AreCoversShown());
    for (const char* name : {"ButtonAction", "ButtonMemory"})
        EXPECT_FALSE(level.IsButtonShown(name)) << name;
    EXPECT_TRUE(level.IsButtonShown("ButtonReadScene")) << "the rewind button stays";

    level.detail->OnTouchClose();
    EXPECT_FALSE(level.IsPaused());
    // Checked one at a time because AreCoversShown is already false when a single cover is hidden.
    EXPECT_FALSE(level.scene->imageBlack1->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(level.scene->imageBlack2->GetGameObject()->ActiveSelf());
    for (const char* name : {"ButtonAction", "ButtonMemory", "ButtonJump"})
        EXPECT_TRUE(level.IsButtonShown(name)) << name;
    EXPECT_EQ(
        level.root->GetPageFindingAgain<twofold::UIPagePhonePart>()->GetCanvas()->GetSortingOrder(),
        1);
}

// The bubble gun's tutorial asks for its page from below the level page; it shows at once.
TEST(UIPageDetailTest, TheOutsideBubblePageAskedForByTheTutorialShowsAtOnce) {
    Level level;
    // The request goes through the event hub and not through ShowDetail, so this also covers the
    // page's subscription to the event.
    twofold::EventHub::Raise(twofold::MechanicPageDue{twofold::MechanicPage::BubbleOutside});
    EXPECT_TRUE(level.IsPageShown(DetailType::bubble_outside));
    EXPECT_TRUE(level.IsPaused());
}

TEST(UIPageDetailTest, TheTvPageUnlocksEveryPageOfTheStrip) {
    // Starts at 2, so the jump to 15 comes from the tv page alone.
    Level level(2);
    level.detail->ShowDetail({DetailType::tv});
    EXPECT_TRUE(level.IsPageShown(DetailType::tv));
    EXPECT_EQ(GameData::detailCount, 15);
    level.detail->OnTouchClose();
    // A lower page later does not lower the count.
    level.detail->ShowDetail({DetailType::key});
    EXPECT_EQ(GameData::detailCount, 15);
}

TEST(UIPageDetailTest, TheGatedOpenersShowTheirPageOnlyOnTheirTutorialMap) {
    Level level;
    // Tutorials finished: the gates are shut; the ungated key page opens.
    level.detail->ShowTvDetail();
    level.detail->ShowDamageableOutsideDetail();
    level.detail->ShowDamageableInsideDetail();
    level.detail->ShowReadSceneDetail();
    // One check serves the four calls above: had one of them opened its page, the game would be
    // paused now.
    EXPECT_FALSE(level.IsPaused());
    level.detail->ShowKeyDetail();
    EXPECT_TRUE(level.IsPageShown(DetailType::key));
}

// A swipe on the strip: the threshold is a share of the canvas, on any screen width.
TEST(UIPageDetailTest, ASwipeTurnsThePageOnlyPastAFifthOfTheCanvas) {
    // A fifth of the 1920-unit canvas is 384 units. A share of 0.25 moves 480 units and turns the
    // page, 0.15 moves 288 and does not. At 1280 pixels the 0.25 swipe is only 320 pixels long, so
    // a threshold compared with raw pixels would miss it.
    const struct {
        int screenWidth;
        float share;  // of the screen width; negative to the left
        int indexAfter;
    } cases[] = {
        {1920, -0.25f, 5}, {1920, -0.15f, 4}, {1920, 0.25f, 3},
        {1280, -0.25f, 5}, {1280, -0.15f, 4}, {1280, 0.15f, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.screenWidth) + " px, " + std::to_string(c.share));
        Level level(9);
        // Keeps 16:9, so 1920 gives 1080 and 1280 gives 720, and the canvas stays 1920 units wide
        // at both sizes.
        level.t.Get().GetDevice().SetScreenSize(c.screenWidth, c.screenWidth * 9 / 16);
        level.controller->TryGamePause();
        level.pause->ShowDetails();
        // The call takes an offset, so the distance from the current page to page 4 is passed.
        // Page 4 has a neighbour on both sides, which lets the swipe go either way.
        level.pause->SetCurDetailIndexOffset(4 - level.pause->GetCurDetailIndex());
        // Lets the strip come to rest before the drag records its starting position.
        level.t.RunSeconds(0.6);
        ASSERT_EQ(level.pause->GetCurDetailIndex(), 4);
        auto* drag =
            level.pause->imageDetails[4]->GetGameObject()->GetComponent<twofold::MyDetailDrag>();
        ASSERT_NE(drag, nullptr);

        const float startX = c.screenWidth * 0.5f;
        engine::PointerEventData data;
        data.position = {startX, 300.0f};
        drag->OnDragBegin(data);
        data.position.x = startX + c.share * c.screenWidth;
        drag->OnDragMove(data);
        // Measured from the position the drag stored at its start. At 1280 pixels with -0.25 the
        // pointer goes from 640 to 320, and the strip has to move by -480 canvas units.
        const float moved =
            level.pause->GetDetailsStrip()->GetAnchoredPosition().x - drag->posBegin.x;
        EXPECT_NEAR(moved, c.share * 1920.0f, 0.5f) << "the strip follows on the canvas";
        // The index is read after the release, which is where the swipe is settled as a turn or a
        // return.
        drag->OnDragEnd(data);
        EXPECT_EQ(level.pause->GetCurDetailIndex(), c.indexAfter);
    }
}

TEST(UIPageDetailTest, TheStripIgnoresTheMoveOfAnotherPointer) {
    Level level(9);
    level.controller->TryGamePause();
    level.pause->ShowDetails();
    // The strip must be at rest before x is read, or its own motion would look like a drag.
    level.t.RunSeconds(0.6);
    engine::RectTransform* strip = level.pause->GetDetailsStrip();
    const float x = strip->GetAnchoredPosition().x;
    auto* drag = level.pause->imageDetails[level.pause->GetCurDetailIndex()]
                     ->GetGameObject()
                     ->GetComponent<twofold::MyDetailDrag>();
    engine::PointerEventData data;
    data.pointerId = 1;
    data.position = {900.0f, 300.0f};
    drag->OnDragBegin(data);
    // The drag belongs to pointer 1. Pointer 2 then jumps 700 pixels to the left, far enough to be
    // noticed if the strip followed it.
    data.pointerId = 2;
    data.position.x = 200.0f;
    drag->OnDragMove(data);
    EXPECT_FLOAT_EQ(strip->GetAnchoredPosition().x, x);
}

}  // namespace
