/*
 * Checks the picture gallery inside the home: which pieces show for a given progress, what opening
 * and closing do to the player, the input and the buttons, and when a chapter video starts. Each
 * test builds a Home, which resets the process, opens the home map and shows the page, then sets
 * the progress in GameData and calls ShowCG to have it read. Touches are handed straight to the
 * page's click methods. The remaining tests cover the picture stand, which follows the tutorial
 * flag and opens the gallery through its action, and the look of the pictures while paused.
 */
#include "game/core/Actor.h"
#include "game/story/UIPageHomeInside.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/ButtonType.h"
#include "game/content/GameData.h"
#include "game/level_ui/UIPageScene.h"
#include "game/look/MaterialHelper.h"
#include "game/player/InputController.h"
#include "game/player/Player.h"
#include "game/story/VideoController.h"
#include "game/ui/MyButton.h"
#include "game/ui/UIRoot.h"
#include "tests/support/LevelScene.h"
#include "tests/support/ProcessState.h"
#include "tests/support/TestEngine.h"

using twofold::ButtonType;
using twofold::GameData;
using twofold::UIPageHomeInside;
using twofold::VideoController;

namespace {

constexpr int HOME_MAP = 33;

// Wraps the reset in a constructor so that it can take part in the order in which the members of
// Home are built.
struct FreshProcess {
    FreshProcess() { twofold::test::ResetGameProcessState(); }
};

// The home map's level flow with its player inside the home, texts reading "line N".
struct Home {
    // The texts are written before the level opens. The input controller is created here because
    // the gallery tests read it through its singleton. A missing page stays null, and the tests
    // assert on it before use.
    Home() {
        twofold::test::WriteNumberedEnglish(t);
        level = twofold::test::OpenLevelFlow(t, HOME_MAP, 1);
        engine::GameObject::Create("InputController")->AddComponent<twofold::InputController>();
        page = twofold::UIRoot::GetInstance()->GetPage<UIPageHomeInside>();
        if (page) page->Show();
    }
    // A slot without an image counts as not shown. ActiveSelf reads the object's own flag, so the
    // state of its parents plays no part.
    bool IsPieceShown(int slot) const {
        return page->imageCGs[slot] && page->imageCGs[slot]->GetGameObject()->ActiveSelf();
    }
    // Collects the slots in ascending order, so the expected lists must be sorted too.
    std::vector<int> ShownSlots() const {
        std::vector<int> shown;
        for (int slot = 0; slot < UIPageHomeInside::CG_COUNT; ++slot)
            if (IsPieceShown(slot)) shown.push_back(slot);
        return shown;
    }
    // A missing label gives "?", which matches no expected line, so the test fails with a message
    // instead of following a null pointer.
    std::string Hint() const { return page->textTip ? page->textTip->GetText() : "?"; }
    bool IsHudShown(ButtonType type) const {
        // The enum value is used as the index into the table of names, so the two must stay in the
        // same order. A button that is not found counts as hidden.
        const twofold::MyButton* button =
            level.page->GetMyButton(twofold::HUD_BUTTON_NAMES[static_cast<int>(type)]);
        return button && button->GetGameObject()->ActiveSelf();
    }
    // A touch on a group board the page wired, or on a stray button of another name.
    void Touch(const std::string& name) {
        engine::Button* button = page->GetButton(name);
        // A board name is the nine letters of "ImageCGBG" and one digit from 1 to 5. "ImageCGBG2"
        // passes, "ImageCGBG6" and "ImageCGBGx" fail on the last character, and "ImageCGBG" fails
        // on its length before that character is read.
        const bool isBoard = name.size() == 10 && name[9] >= '1' && name[9] <= '5';
        EXPECT_EQ(button != nullptr, isBoard) << name;
        // A name the page has not wired still gets a button, so that OnClick can be tried with a
        // name it must ignore.
        if (!button) button = engine::GameObject::CreateUI(name)->AddComponent<engine::Button>();
        page->OnClick(button);
    }
    const std::vector<int>& Played() const {
        return VideoController::GetInstance()->GetPlayedVideos();
    }

    // Must stay the first member: members are built in order of declaration, so the reset runs
    // before the engine starts.
    FreshProcess fresh;
    twofold::test::TestEngine t;
    twofold::test::LevelFlow level;
    UIPageHomeInside* page = nullptr;
};

// The upper end is left out, so Range(0, 6) gives the six slots 0 to 5 of the first group.
std::vector<int> Range(int from, int to) {
    std::vector<int> slots;
    for (int s = from; s < to; ++s)
        slots.push_back(s);
    return slots;
}

}  // namespace

TEST(HomeGallery, ShowsThePiecesOfTheLevelsClearedAndItsHintByTheFirstChapter) {
    // The last story level's piece is slot 25 + its place 3 - 1 in the fifth group.
    std::vector<int> allButLast = Range(0, 32);
    // Removes slot 27, from 25 + 3 - 1. The vector starts at 0 without gaps, so position and slot
    // number agree.
    allButLast.erase(allButLast.begin() + 27);
    struct Case {
        int curLevel;
        bool isFinishAllLevel;
        std::vector<int> shown;
        const char* hint;
    };
    // The finish flag does not fill everything by itself. With a count of 3 it shows the first six
    // slots, and with a count of 6 it shows all 32.
    const Case cases[] = {
        {0, false, {}, "line 88"},
        {3, false, {0, 2, 3}, "line 88"},
        {3, true, Range(0, 6), "line 87"},
        {6, false, Range(0, 6), "line 87"},
        {6, true, Range(0, 32), "line 87"},
        {8, false, {0, 1, 2, 3, 4, 5, 6, 9}, "line 87"},
        {31, false, allButLast, "line 87"},
        // Saved counts past the story or below it are taken as its ends.
        {40, false, Range(0, 32), "line 87"},
        {-3, true, Range(0, 6), "line 87"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.curLevel) + (c.isFinishAllLevel ? " all" : ""));
        Home home;
        ASSERT_NE(home.page, nullptr);
        // Set after Home is built, because building it resets the process state. ShowCG then reads
        // both values.
        GameData::curLevel = c.curLevel;
        GameData::isFinishAllLevel = c.isFinishAllLevel;
        home.page->ShowCG();
        EXPECT_TRUE(home.page->IsShowingCG());
        EXPECT_EQ(home.ShownSlots(), c.shown);
        EXPECT_EQ(home.Hint(), c.hint);
    }
}

// Opening hides the player and the home picture and blocks input. The back button must undo each
// of these, or the player would be left unseen or unable to move.
TEST(HomeGallery, OpensOverAHiddenPlayerAndTheBackButtonGivesThePlayBack) {
    Home home;
    ASSERT_NE(home.page, nullptr);
    ASSERT_NE(home.level.player, nullptr);
    home.t.RunFrames(1);
    home.page->ShowCG();
    EXPECT_FALSE(home.level.player->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(home.page->imageHome->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(twofold::InputController::GetInstance()->GetIsIngoreAllInput());
    EXPECT_TRUE(home.page->textTip->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(home.IsHudShown(ButtonType::Button_HomeBack));
    // These three make way for the back button while the gallery is open.
    for (ButtonType gone :
         {ButtonType::Button_Pause, ButtonType::Button_PutMemory, ButtonType::Button_Action})
        EXPECT_FALSE(home.IsHudShown(gone));

    twofold::MyButton* back = home.page->GetMyButton("ButtonBack");
    ASSERT_NE(back, nullptr);
    // Passes the button to the page's own handler, so the test does not depend on pointer input,
    // which is being ignored at this point.
    home.page->OnClickMyButton(back);
    EXPECT_FALSE(home.page->IsShowingCG());
    EXPECT_TRUE(home.level.player->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(home.page->imageHome->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(twofold::InputController::GetInstance()->GetIsIngoreAllInput());
    EXPECT_FALSE(home.page->textTip->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(home.IsHudShown(ButtonType::Button_HomeBack));
    EXPECT_TRUE(home.IsHudShown(ButtonType::Button_Pause));
    EXPECT_FALSE(home.level.page->IsButtonDisabled(ButtonType::Button_Pause));
    EXPECT_TRUE(home.IsHudShown(ButtonType::Button_Action));
    // Being visible and being usable are separate states: after closing, the action button is back
    // on screen but disabled, while pause is ready for use.
    EXPECT_TRUE(home.level.page->IsButtonDisabled(ButtonType::Button_Action));
    EXPECT_TRUE(home.level.page->IsButtonDisabled(ButtonType::Button_PutMemory));
}

TEST(HomeGallery, ACompleteGroupPlaysItsChapterVideoAndNothingElseStartsOne) {
    Home home;
    ASSERT_NE(home.page, nullptr);
    // A count of 6 completes the first group and leaves the second one short, which gives one
    // board of each kind.
    GameData::curLevel = 6;
    home.page->ShowCG();
    // Groups count from 0 while the board names count from 1, so group 0 belongs to "ImageCGBG1".
    EXPECT_TRUE(home.page->IsCollectAllPiece(0));
    EXPECT_FALSE(home.page->IsCollectAllPiece(1));

    // Not a group's digit: nothing is touched.
    for (const char* name : {"ImageCGBG0", "ImageCGBG6", "ImageCGBGx", "ImageCGBG"}) {
        SCOPED_TRACE(name);
        home.Touch(name);
        EXPECT_EQ(home.page->cgIndex, 0);
        EXPECT_TRUE(home.Played().empty());
    }
    home.Touch("ImageCGBG2");  // incomplete
    // Touching an incomplete group still selects it, so the index moves to 1 although no video
    // starts.
    EXPECT_EQ(home.page->cgIndex, 1);
    EXPECT_TRUE(home.Played().empty());

    home.Touch("ImageCGBG1");
    EXPECT_EQ(home.page->cgIndex, 0);
    // The list holds the index of the video, which is 0 for the first group.
    EXPECT_EQ(home.Played(), std::vector<int>{0});
    EXPECT_TRUE(VideoController::GetInstance()->IsPlaying());
    // While it plays, another complete group is chosen but starts nothing.
    GameData::isFinishAllLevel = true;
    // ShowCG is called again so that the finish flag takes effect and the third group becomes
    // complete.
    home.page->ShowCG();
    home.Touch("ImageCGBG3");
    EXPECT_EQ(home.page->cgIndex, 2);
    // The list still has its single entry, so the video already playing was neither replaced nor
    // followed by another.
    EXPECT_EQ(home.Played(), std::vector<int>{0});
}

// The stand follows isFinishAllTutorial, both when the page is shown and on later frames,
// including when the flag is taken back.
TEST(HomeGallery, ThePictureStandWaitsForTheTutorialsAndShowClosesTheGallery) {
    Home home;
    ASSERT_NE(home.page, nullptr);
    ASSERT_NE(home.page->imageHomeData, nullptr);
    // Reads the flag afresh at each call, so the same check serves before and after every change.
    const auto standShown = [&] { return home.page->imageHomeData->GetGameObject()->ActiveSelf(); };
    home.t.RunFrames(1);
    EXPECT_FALSE(standShown());

    GameData::isFinishAllTutorial = true;
    home.page->ShowCG();
    // Shrinks the page on purpose, so that the full scale found afterwards proves that Show
    // restores it.
    home.page->GetTransform()->SetLocalScale({0.5f, 0.5f, 1.0f});
    home.page->Show();
    EXPECT_TRUE(standShown());
    EXPECT_FALSE(home.page->IsShowingCG());
    EXPECT_EQ(home.page->GetTransform()->GetLocalScale(), engine::Vector3::One());
    home.t.RunFrames(1);
    EXPECT_TRUE(standShown());
    GameData::isFinishAllTutorial = false;
    home.t.RunFrames(1);
    EXPECT_FALSE(standShown());
}

// Pausing puts the shared main material on three pictures, and resuming must clear it to null on
// the same three.
TEST(HomeGallery, PauseGivesTheHomePicturesThePausedLookAndResumeTakesItAway) {
    Home home;
    ASSERT_NE(home.page, nullptr);
    // Asserted to exist, because a null material would make the paused and the resumed state look
    // the same.
    const auto main = twofold::MaterialHelper::GetInstance()->GetMainMaterial();
    ASSERT_NE(main, nullptr);
    home.page->OnPause();
    for (const auto* image :
         {home.page->imageHome.Get(), home.page->imageBG.Get(), home.page->imageHomeData.Get()}) {
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->GetMaterial(), main);
    }
    home.page->OnResume();
    for (const auto* image :
         {home.page->imageHome.Get(), home.page->imageBG.Get(), home.page->imageHomeData.Get()})
        EXPECT_EQ(image->GetMaterial(), nullptr);
}

namespace {

// Opens the gallery the way the game does, through the HOMEDATA ability of the actor on the stand,
// and not by calling ShowCG.
TEST(HomeGallery, ThePictureStandsActionOpensTheGallery) {
    Home home;
    ASSERT_NE(home.page, nullptr);
    // The stand stands once the tutorials are done; the player walks into the home.
    GameData::isFinishAllTutorial = true;
    // The home is shown and one frame runs before the stand is looked up, so the page has had time
    // to react to the flag.
    home.level.page->ShowHome();
    home.t.RunFrames(1);
    engine::Image* stand = home.page->imageHomeData.Get();
    ASSERT_NE(stand, nullptr);
    auto* actor = stand->GetGameObject()->GetComponent<twofold::Actor>();
    ASSERT_NE(actor, nullptr);
    twofold::Ability* data = actor->GetAbility<twofold::Ability>(twofold::AbilityType::HOMEDATA);
    ASSERT_NE(data, nullptr);
    EXPECT_FALSE(home.page->IsShowingCG());
    data->DoAction();
    EXPECT_TRUE(home.page->IsShowingCG());
}

}  // namespace
