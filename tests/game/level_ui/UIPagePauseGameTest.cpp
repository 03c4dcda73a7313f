/*
 * Drives the pause page inside a running engine and checks what a player would meet: which panel
 * shows, where the strip of pages stands, what is saved and where the home button leads. Most
 * tests build a Level, which resets process state, loads progress, lets the test change it and
 * then opens the scene. The test pauses with Escape or TryGamePause, runs frames or seconds until
 * the slides end, and reads the page's fields. Game state sits in statics such as GameData and
 * RunMode, so values set before the Level is built would not survive its reset and load, and flags
 * such as isPlayNetworkMap are set after it but before the pause.
 */
#include "game/level_ui/UIPagePauseGame.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/content/GameData.h"
#include "game/content/GameSetting.h"
#include "game/content/ItemPackage.h"
#include "game/content/MapData.h"
#include "game/content/RunMode.h"
#include "game/core/TimeHelper.h"
#include "game/flow/GameController.h"
#include "game/flow/GameControllerStatePause.h"
#include "game/flow/GameControllerStatePlaying.h"
#include "game/flow/SceneHelper.h"
#include "game/frontend/UIPageQuickBuyProps.h"
#include "game/frontend/UIPageSendGiftAndShop.h"
#include "game/level_ui/UIPageDetail.h"
#include "game/level_ui/UIPagePhonePart.h"
#include "game/level_ui/UIPageScene.h"
#include "game/look/AudioController.h"
#include "game/online/ADHelper.h"
#include "game/ui/MyButton.h"
#include "game/ui/TextPrinter.h"
#include "game/ui/UIRoot.h"
#include "tests/support/LevelScene.h"
#include "tests/support/ProcessState.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using twofold::DetailType;
using twofold::GameData;
using twofold::UIPagePauseGame;
using twofold::test::TestEngine;

constexpr int PACK_LEVEL = 201;                                      // pack 1, level 1
// Distance between neighbouring pages on the strip. Page i is laid out at x = i * PITCH, so
// bringing it into view means moving the strip to -i * PITCH.
constexpr float PITCH = 1200.0f + UIPagePauseGame::DETAIL_PAGE_GAP;  // px

// Gives "" for a null image and for an image with no sprite, so a missing picture shows up as a
// failed name comparison and not as a crash.
std::string SpriteOf(const engine::Image* image) {
    return image && image->GetSprite() ? image->GetSprite()->name : "";
}

// A level in the game scene as the game builds it, playing, with the button sound's clip and
// numbered English texts. Built per case: each starts as the process does.
struct Level {
    // `before` runs once the saved progress is read and before the scene opens.
    explicit Level(const std::function<void()>& before = {}, int mapID = PACK_LEVEL) {
        // The reset has to come before everything else here, because the statics keep whatever an
        // earlier case in the same process left in them.
        twofold::test::ResetGameProcessState();
        t.WriteAsset("Audio/Sound/button.wav", TestEngine::Wav(5.0));
        t.WriteAsset("Audio/Music/inside.wav", TestEngine::Wav(5.0));
        WriteNumberedEnglish(t);
        GameData::Load();
        GameData::languageIndex = 0;
        // Runs after Load so that the saved progress cannot overwrite what the case sets, and
        // before the scene opens so that the pages are built from those values.
        if (before) before();
        const twofold::MapData map = twofold::test::FloorLevel(mapID, 1);
        twofold::test::OpenGameScene(t, map, 3);
        controller = twofold::GameController::GetInstance();
        root = twofold::UIRoot::GetInstance();
        // Without a root both pages stay null. Nothing is asserted here, so a test that wants a
        // clear failure checks the pointers itself.
        page = root ? root->GetPage<twofold::UIPagePauseGame>() : nullptr;
        scene = root ? root->GetPage<twofold::UIPageScene>() : nullptr;
    }

    // The Escape key, then the panels' slide.
    void PressEscape() {
        // The key is held for one frame and then released, so a later call counts as a new press.
        // The half second after it is longer than the panels' slide, which lets callers check
        // final positions.
        engine::Input::InjectKey(engine::KeyCode::Escape, true);
        t.RunFrames(1);
        engine::Input::InjectKey(engine::KeyCode::Escape, false);
        t.RunSeconds(0.5);
    }
    // States are shared instances, so being paused means that the controller's current state is
    // this very object.
    bool IsPaused() const {
        return controller->IsInState(twofold::GameControllerStatePause::GetInstance());
    }
    engine::Button* Button(const char* name) const { return page->GetButton(name); }
    // Asks for ActiveInHierarchy, not ActiveSelf: a button that is switched on inside a hidden
    // panel counts as not shown. An unknown name also gives false.
    bool IsShown(const char* name) const {
        engine::Button* b = Button(name);
        return b && b->GetGameObject()->ActiveInHierarchy();
    }
    // A click as a player makes it: only on a button in view.
    void Click(const char* name) {
        // A failed ASSERT returns from Click only. The test carries on after it, so the checks
        // that follow may fail as well; the first message is the one to read.
        engine::Button* b = Button(name);
        ASSERT_NE(b, nullptr) << name;
        ASSERT_TRUE(b->GetGameObject()->ActiveInHierarchy()) << name << " is not in view";
        b->OnPointerClick({});
    }
    bool IsButtonSoundPlaying() const {
        return twofold::AudioController::GetInstance()->IsPlaying(twofold::SoundType::button);
    }
    // Call this before a click whose sound matters. A clip still running from an earlier click
    // would otherwise be taken for the new one.
    void StopButtonSound() {
        twofold::AudioController::GetInstance()->Stop(twofold::SoundType::button);
    }
    // The two panels rest at 0 on different axes: the main panel is checked by its x, the details
    // panel by its y.
    engine::RectTransform* MainPanel() const { return page->goMainPauseBG->GetRectTransform(); }
    engine::RectTransform* DetailsPanel() const { return page->goDetailsBG->GetRectTransform(); }
    bool IsPhonePartShown() const {
        return root->GetPageFindingAgain<twofold::UIPagePhonePart>()->GetGameObject()->ActiveSelf();
    }

    // The engine is declared first, so it is built before the constructor body needs it. The
    // pointers below are borrowed: Level never deletes what they point to.
    TestEngine t;
    twofold::GameController* controller = nullptr;
    twofold::UIRoot* root = nullptr;
    UIPagePauseGame* page = nullptr;
    twofold::UIPageScene* scene = nullptr;
};

// ---- the pause on a pack level ----

TEST(UIPagePauseGameTest, EscapeOnAPackLevelShowsTheDetailsPanelAndBackResumes) {
    Level level([] { GameData::detailCount = 2; });
    ASSERT_TRUE(level.page && level.controller);
    EXPECT_FALSE(level.page->GetGameObject()->ActiveSelf());

    level.PressEscape();
    ASSERT_TRUE(level.IsPaused());
    // A time scale of 0 stops scaled time, so the slide that PressEscape waits for has to run on
    // unscaled time to reach y = 0.
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    EXPECT_TRUE(level.page->GetGameObject()->ActiveInHierarchy());
    EXPECT_TRUE(level.page->goDetailsBG->ActiveSelf());
    EXPECT_FLOAT_EQ(level.DetailsPanel()->GetAnchoredPosition().y, 0.0f);
    EXPECT_FALSE(level.page->goMainPauseBG->ActiveSelf());
    EXPECT_FALSE(level.IsShown("ButtonTipDetails"));
    EXPECT_TRUE(level.page->silderSound1->GetGameObject()->ActiveInHierarchy());
    EXPECT_FALSE(level.IsPhonePartShown());

    // Pressed through the pointer, where the button stands on the screen.
    engine::Button* back = level.Button("ButtonBack");
    ASSERT_TRUE(level.IsShown("ButtonBack"));
    // The touch is injected in screen coordinates while the button's position is in the canvas,
    // hence the conversion through the root canvas. Unlike Level::Click, this path also proves
    // that nothing lies over the button.
    const engine::Vector3 at = back->GetTransform()->GetPosition();
    const Vector2 screen = level.page->GetCanvas()->GetRootCanvas()->CanvasToScreen({at.x, at.y});
    // Press and release need separate frames, or the input would not be seen going down before it
    // comes up.
    engine::Input::InjectTouch(1, engine::TouchPhase::Began, screen);
    level.t.RunFrames(1);
    engine::Input::InjectTouch(1, engine::TouchPhase::Ended, screen);
    level.t.RunFrames(2);
    EXPECT_TRUE(level.controller->IsInState(twofold::GameControllerStatePlaying::GetInstance()));
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_FALSE(level.page->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(level.IsPhonePartShown());
}

// Both kinds of level run through the same checks, so each expectation is written as a function of
// isCommunity: the main panel and the help button go with true, the details panel and its own
// sound slider with false.
TEST(UIPagePauseGameTest, CommunityLevelsOpenOnTheMainPanelWithTodaysSkins) {
    struct Case {
        const char* name;
        bool isCommunity;
    };
    for (const Case& c : {Case{"pack level", false}, Case{"community level", true}}) {
        SCOPED_TRACE(c.name);
        Level level;
        // A community level played as the game plays one: the run flag set once it started.
        twofold::RunMode::isPlayNetworkMap = c.isCommunity;
        // The page picks its panel when it opens, so the flag has to be set before this call.
        level.controller->TryGamePause();
        level.t.RunSeconds(0.5);
        EXPECT_EQ(level.page->goMainPauseBG->ActiveSelf(), c.isCommunity);
        EXPECT_EQ(level.page->goDetailsBG->ActiveSelf(), !c.isCommunity);
        EXPECT_EQ(level.IsShown("ButtonTipDetails"), c.isCommunity);
        EXPECT_EQ(level.page->silderSound1->GetGameObject()->ActiveSelf(), !c.isCommunity);
        EXPECT_TRUE(level.page->silderSound->GetGameObject()->ActiveSelf());
        EXPECT_EQ(
            SpriteOf(
                level.Button("ButtonTipDetails")->GetGameObject()->GetComponent<engine::Image>()),
            "help_off1");
        if (c.isCommunity) {
            EXPECT_FLOAT_EQ(level.MainPanel()->GetAnchoredPosition().x, 0.0f);
            // The new day's draw: two different skins of 1..7 (none owned yet), each shown with
            // its name (skins 1..7 are lines 514..520).
            const int skin1 = twofold::GameData::todaySkin_PagePause_1;
            const int skin2 = twofold::GameData::todaySkin_PagePause_2;
            EXPECT_NE(skin1, skin2);
            for (const int skin : {skin1, skin2}) {
                EXPECT_GE(skin, 1);
                EXPECT_LE(skin, 7);
            }
            EXPECT_EQ(SpriteOf(level.page->imageSuggestSkin1.Get()),
                      "icon_skin_" + std::to_string(skin1));
            EXPECT_EQ(SpriteOf(level.page->imageSuggestSkin2.Get()),
                      "icon_skin_" + std::to_string(skin2));
            EXPECT_EQ(level.page->textSkinName1->GetText(), "line " + std::to_string(513 + skin1));
            EXPECT_EQ(level.page->textSkinName2->GetText(), "line " + std::to_string(513 + skin2));
            // The button wears the video picture as long as the skin has not been tried on today;
            // the reward test below sees it change to "buy_btn".
            EXPECT_EQ(SpriteOf(level.page->GetButton("BtnBuySuggestSkin1")
                                   ->GetGameObject()
                                   ->GetComponent<engine::Image>()),
                      "ad_btn");
        } else {
            EXPECT_EQ(level.page->imageSuggestSkin1->GetSprite(), nullptr) << "not refreshed";
        }
        // The page's own texts come from the language file.
        const GameObject* title = level.page->goMainPauseBG->FindChild("TextTitle");
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->GetComponent<engine::Text>()->GetText(), "line 766");
    }
}

// Needs only the engine and the loaded texts, no scene, because the lookup is static.
TEST(UIPagePauseGameTest, SkinNamesAreTheShopsLines) {
    TestEngine t;
    WriteNumberedEnglish(t);
    GameData::Load();
    GameData::languageIndex = 0;
    // Skin 0 breaks the pattern of 513 + skin: its name comes after the other seven, at 521.
    // Numbers outside 0..7, tested just past both ends with 8 and -1, get a fixed fallback name
    // that is not taken from the language file.
    const std::pair<int, const char*> cases[] = {
        {0, "line 521"}, {1, "line 514"}, {7, "line 520"}, {8, "新皮肤"}, {-1, "新皮肤"}};
    for (const auto& [skin, name] : cases)
        EXPECT_EQ(twofold::UIPageSendGiftAndShop::GetSkinDescribe(skin), name) << skin;
}

// ---- the strip of mechanic pages ----

TEST(UIPagePauseGameTest, TheStripShowsTheUnlockedPagesAndTurnsByWholePages) {
    // Four unlocked pages have the indexes 0 to 3, so the strip should open at page 3, with x at
    // -3 * PITCH.
    Level level([] { GameData::detailCount = 4; });
    level.PressEscape();
    ASSERT_TRUE(level.IsPaused());
    UIPagePauseGame* page = level.page;
    ASSERT_EQ(page->imageDetails.size(), 15u);
    for (int i = 0; i < 15; ++i) {
        SCOPED_TRACE(i);
        engine::GameObject* detail = page->imageDetails[i]->GetGameObject();
        // Locked pages are switched off but keep their place in the layout, so the position check
        // holds for all fifteen.
        EXPECT_EQ(detail->ActiveSelf(), i < 4);
        EXPECT_FALSE(page->buttonCloses[i]->ActiveSelf());
        EXPECT_EQ(detail->GetRectTransform()->GetAnchoredPosition(),
                  (Vector2{static_cast<float>(i) * PITCH, 75.0f}));
    }
    engine::RectTransform* strip = page->GetDetailsStrip();
    EXPECT_FLOAT_EQ(page->GetOffset(), PITCH);
    EXPECT_EQ(page->GetCurDetailIndex(), 3) << "the newest page";
    EXPECT_FLOAT_EQ(strip->GetAnchoredPosition().x, -3.0f * PITCH);

    // Typing has finished on every page in view.
    auto typingDone = [&] {
        // Clears the flag on every printer, so that one found active later must have been started
        // by the turn under test.
        for (const auto& printer : page->printers)
            printer->isActive = false;
    };
    typingDone();
    level.Click("ButtonLeft");
    // Stops partway through the slide from page 3 to page 2. The strict bounds on both sides prove
    // that the strip moves gradually and does not jump.
    level.t.RunSeconds(0.25);
    const float half = strip->GetAnchoredPosition().x;
    EXPECT_GT(half, -3.0f * PITCH);
    EXPECT_LT(half, -2.0f * PITCH) << "slides on unscaled time while paused";
    level.t.RunSeconds(0.3);
    EXPECT_FLOAT_EQ(strip->GetAnchoredPosition().x, -2.0f * PITCH);
    EXPECT_TRUE(page->printers[0]->isActive) << "pages in view type again";
    EXPECT_FALSE(page->printers[5]->isActive) << "a locked page stays as it is";

    // The turns build on each other, starting from page 2 where the click above left the strip.
    // Reordering the rows changes the expected indexes.
    struct Turn {
        const char* what;
        std::function<void()> act;
        int expected;
    };
    const Turn turns[] = {
        {"right", [&] { level.Click("ButtonRight"); }, 3},
        {"right at the newest page", [&] { level.Click("ButtonRight"); }, 3},
        {"five back", [&] { page->SetCurDetailIndexOffset(-5); }, 0},
        {"left at the first page", [&] { level.Click("ButtonLeft"); }, 0},
        {"offset 0", [&] { page->SetCurDetailIndexOffset(0); }, 0},
    };
    for (const Turn& turn : turns) {
        SCOPED_TRACE(turn.what);
        turn.act();
        // Longer than a full slide, so the strip stands still when its position is compared.
        level.t.RunSeconds(0.6);
        EXPECT_EQ(page->GetCurDetailIndex(), turn.expected);
        EXPECT_FLOAT_EQ(strip->GetAnchoredPosition().x, -PITCH * static_cast<float>(turn.expected));
    }

    // Within a pixel of its page the strip neither moves nor types again.
    typingDone();
    // The strip is on page 0, whose place is x = 0. Moving it to 1 puts it off by exactly one
    // pixel, the largest gap that must still count as being in place.
    strip->SetAnchoredPosition({1.0f, 0.0f});
    page->RefreshDetailPos(false);
    level.t.RunSeconds(0.6);
    EXPECT_FLOAT_EQ(strip->GetAnchoredPosition().x, 1.0f);
    EXPECT_FALSE(page->printers[0]->isActive);
}

TEST(UIPagePauseGameTest, ASavedPageCountPastTheLastPageShowsEveryPage) {
    // Only fifteen pages exist, so a count of 40 must be cut down to them. Used as it stands, the
    // newest page would be index 39, beyond the end of imageDetails.
    Level level([] { GameData::detailCount = 40; });
    level.PressEscape();
    UIPagePauseGame* page = level.page;
    EXPECT_EQ(page->GetCurDetailIndex(), 14);
    for (const auto& detail : page->imageDetails)
        EXPECT_TRUE(detail->GetGameObject()->ActiveSelf());
    // The right button must stop at the last real page, not at the saved count: the index stays 14
    // and the strip stays at -14 * PITCH.
    level.Click("ButtonRight");
    level.t.RunSeconds(0.6);
    EXPECT_EQ(page->GetCurDetailIndex(), 14);
    EXPECT_FLOAT_EQ(page->GetDetailsStrip()->GetAnchoredPosition().x, -14.0f * PITCH);
}

TEST(UIPagePauseGameTest, TheHelpButtonSwapsThePanelsAndAQuickTripleTapKeepsTheDetails) {
    // The help button is in view only on a community level, so the flag is set before pausing. The
    // page then starts on the main panel with the button showing "help_off1".
    Level level;
    twofold::RunMode::isPlayNetworkMap = true;
    level.controller->TryGamePause();
    level.t.RunSeconds(0.5);
    auto helpSprite = [&] {
        return SpriteOf(
            level.Button("ButtonTipDetails")->GetGameObject()->GetComponent<engine::Image>());
    };

    level.Click("ButtonTipDetails");
    // The picture changes with the click itself, while the panels need the slide to end before one
    // of them is hidden.
    EXPECT_EQ(helpSprite(), "help_on1");
    level.t.RunSeconds(0.5);
    EXPECT_FALSE(level.page->goMainPauseBG->ActiveSelf()) << "slid out, then hidden";
    EXPECT_TRUE(level.page->goDetailsBG->ActiveSelf());
    EXPECT_FLOAT_EQ(level.DetailsPanel()->GetAnchoredPosition().y, 0.0f);

    level.Click("ButtonTipDetails");
    EXPECT_EQ(helpSprite(), "help_off1");
    level.t.RunSeconds(0.5);
    EXPECT_TRUE(level.page->goMainPauseBG->ActiveSelf());
    EXPECT_FALSE(level.page->goDetailsBG->ActiveSelf());

    // Details, main, details again before any slide ends: the last choice stands.
    for (int i = 0; i < 3; ++i) {
        // Two frames are far shorter than a slide, so each tap lands while the panels still move.
        // A hide left over from an earlier slide must not switch off the panel chosen last; after
        // an odd number of taps that is the details panel.
        level.Click("ButtonTipDetails");
        level.t.RunFrames(2);
    }
    level.t.RunSeconds(0.5);
    EXPECT_EQ(helpSprite(), "help_on1");
    EXPECT_TRUE(level.page->goDetailsBG->ActiveSelf());
    EXPECT_FLOAT_EQ(level.DetailsPanel()->GetAnchoredPosition().y, 0.0f);
    EXPECT_FALSE(level.page->goMainPauseBG->ActiveSelf());
}

TEST(UIPagePauseGameTest, TheDetailPageStagesOnePageRisingIntoView) {
    for (DetailType type : {DetailType::laser, DetailType::grass}) {
        const int index = static_cast<int>(type);
        SCOPED_TRACE(index);
        Level level([] { GameData::detailCount = 9; });
        twofold::UIRoot::GetInstance()->GetPage<twofold::UIPageDetail>()->SetIsWillShowDetail(true);
        level.controller->TryGamePause();
        UIPagePauseGame* page = level.page;
        // No frame runs between the pause and the position check below, so the page is still
        // caught at its starting point, y = -1080, before it rises to 0.
        page->ShowDetail(type);
        EXPECT_EQ(page->GetCurDetailIndex(), index);
        for (int i = 0; i < 15; ++i) {
            // Nine pages are unlocked, yet only the requested one may show: ShowDetail overrides
            // the usual rule that switches on every page below detailCount.
            EXPECT_EQ(page->imageDetails[i]->GetGameObject()->ActiveSelf(), i == index) << i;
            EXPECT_FALSE(page->buttonCloses[i]->ActiveSelf()) << i;
        }
        for (const char* name : {"ButtonHome", "ButtonBack", "ButtonLeft", "ButtonRight"})
            EXPECT_FALSE(level.IsShown(name)) << name;
        EXPECT_FALSE(page->silderSound1->GetGameObject()->ActiveSelf());
        EXPECT_TRUE(page->printers[index]->isShowCloseButton);
        EXPECT_EQ(page->printers[index]->curDetel, index);
        engine::RectTransform* rect =
            page->imageDetails[index]->GetGameObject()->GetRectTransform();
        EXPECT_EQ(rect->GetAnchoredPosition(), (Vector2{0.0f, -1080.0f}));
        level.t.RunSeconds(0.6);
        EXPECT_EQ(rect->GetAnchoredPosition(), (Vector2{0.0f, 0.0f}));
        EXPECT_FLOAT_EQ(page->GetDetailsStrip()->GetAnchoredPosition().x, 0.0f);

        twofold::UIPagePhonePart* phone =
            level.root->GetPageFindingAgain<twofold::UIPagePhonePart>();
        const bool isGrass = type == DetailType::grass;
        // The rewind page: smaller, under the touch controls, which keep only the rewind button.
        EXPECT_FLOAT_EQ(page->imageDetails[index]->GetTransform()->GetLocalScale().x,
                        isGrass ? 0.7f : 1.0f);
        EXPECT_EQ(level.IsPhonePartShown(), isGrass);
        if (isGrass) {
            EXPECT_EQ(phone->GetCanvas()->EffectiveSortingOrder(), 5);
            for (const char* hud : {"ButtonAction", "ButtonMemory", "ButtonJump"})
                EXPECT_FALSE(level.scene->GetMyButton(hud)->GetGameObject()->ActiveSelf()) << hud;
        }

        // Its close button ends the stage and play goes on.
        page->buttonCloses[index]->SetActive(true);
        // The close button was hidden until the test switched it on, as Click insists on a button
        // in view. Silencing the sound first makes the check after the click tell whether this
        // click was a quiet one.
        level.StopButtonSound();
        level.Click(("ButtonClose" + std::to_string(index)).c_str());
        EXPECT_FALSE(level.IsButtonSoundPlaying());
        EXPECT_TRUE(
            level.controller->IsInState(twofold::GameControllerStatePlaying::GetInstance()));
        EXPECT_FALSE(page->GetGameObject()->ActiveSelf());
        EXPECT_TRUE(level.IsPhonePartShown());
    }
}

// ---- the main panel ----

TEST(UIPagePauseGameTest, ControlModesChangeOnlyWhenAnotherIsChosen) {
    // A fresh Level starts in mode 0, so choosing the keyboard is the row where nothing changes:
    // no sound and no write, though the display must still match the mode.
    struct Case {
        const char* button;
        int mode;
        bool isChange;
    };
    const Case cases[] = {
        {"ButtonControlKeyBoard", 0, false},
        {"ButtonControlJoyTik", 1, true},
        {"ButtonControlMaster", 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        Level level;
        twofold::RunMode::isPlayNetworkMap = true;
        level.controller->TryGamePause();
        level.t.RunSeconds(0.5);
        level.StopButtonSound();
        // A stored value apart from every mode, so that any write shows.
        engine::SettingsStore& settings = level.t.Get().Settings();
        settings.SetInt("joyStickMode", 9);
        level.Click(c.button);
        EXPECT_EQ(GameData::joyStickMode, c.mode);
        EXPECT_EQ(level.IsButtonSoundPlaying(), c.isChange);
        // Three outcomes can be told apart: 9 means nothing was written, the mode's number means
        // it was saved, and -1 would mean the key had vanished.
        EXPECT_EQ(settings.GetInt("joyStickMode", -1), c.isChange ? c.mode : 9)
            << "saved at once, and only for a change";
        // All three entries are checked, not just the chosen one, so a mode that stayed lit after
        // the change would be caught.
        for (int i = 0; i < 3; ++i) {
            const bool isOn = i == c.mode;
            EXPECT_EQ(SpriteOf(level.page->imageControlModes[i].Get()),
                      isOn ? "control_btn_on" : "control_btn_off");
            EXPECT_EQ(level.page->goControlModeChecks[i]->ActiveSelf(), isOn);
            EXPECT_EQ(level.page->textControlModes[i]->GetColor(),
                      isOn ? UIPagePauseGame::COLOR_MODE_ON : UIPagePauseGame::COLOR_MODE_OFF);
        }
        // The touch controls wear the mode's skin: the arrow pad only in mode 0.
        EXPECT_EQ(
            level.root->GetPageFindingAgain<twofold::UIPagePhonePart>()->goDirBG0->ActiveSelf(),
            c.mode == 0);
    }
}

TEST(UIPagePauseGameTest, VolumesAreWholeNumbersAndTheMusicTakesItsAtOnce) {
    // Values unlike each other, so that a slider wired to the wrong volume would show.
    Level level([] {
        GameData::soundVol = 20;
        GameData::musicVol = 90;
    });
    twofold::AudioController* audio = twofold::AudioController::GetInstance();
    // Music has to be playing before the slider moves, because the last check reads the volume of
    // its live source.
    audio->Play(twofold::MusicType::inside);
    level.PressEscape();
    UIPagePauseGame* page = level.page;
    EXPECT_FLOAT_EQ(page->silderSound1->GetValue(), 20.0f);
    EXPECT_FLOAT_EQ(page->silderMusic->GetValue(), 90.0f);
    EXPECT_FLOAT_EQ(page->imageLineMusic1->GetFillAmount(), 0.9f);

    // The fraction is cut off, not rounded: 37.8 becomes 37, where rounding would give 38. The
    // bars then fill to 37 / 100 = 0.37, on the hidden main panel as well as on the details panel.
    page->silderSound1->SetValue(37.8f);
    EXPECT_EQ(GameData::soundVol, 37);
    for (const auto& line : {page->imageLineSound, page->imageLineSound1})
        EXPECT_FLOAT_EQ(line->GetFillAmount(), 0.37f);

    // Again cut off, from 64.9 to 64. The stored value, both bars and the playing source must
    // agree on it, with no need to close the page first.
    page->silderMusic->SetValue(64.9f);
    EXPECT_EQ(GameData::musicVol, 64);
    for (const auto& line : {page->imageLineMusic, page->imageLineMusic1})
        EXPECT_FLOAT_EQ(line->GetFillAmount(), 0.64f);
    EXPECT_FLOAT_EQ(audio->GetVolume(audio->GetAudioSource(twofold::MusicType::inside)), 0.64f);
}

TEST(UIPagePauseGameTest, PropButtonsOpenThePropsPageForTheirProp) {
    Level level;
    twofold::RunMode::isPlayNetworkMap = true;
    level.controller->TryGamePause();
    level.t.RunSeconds(0.5);
    twofold::UIPageQuickBuyProps* props = level.root->GetPage<twofold::UIPageQuickBuyProps>();
    ASSERT_NE(props, nullptr);
    twofold::ItemPackage::itemPackages.emplace();  // the shop list arrived
    for (auto [button, type] :
         {std::pair{"BtnSuggestPropsOnPauseShop1", twofold::PropsType::CHECKPOINT},
          std::pair{"BtnSuggestPropsOnPauseShop2", twofold::PropsType::SOULTIP}}) {
        SCOPED_TRACE(button);
        // Closed before each click, so that the page found showing was opened by this button and
        // not left over from the previous one.
        props->Close();
        level.Click(button);
        EXPECT_TRUE(props->IsShowing());
        EXPECT_EQ(props->GetCurPropsType(), type);
    }
}

// ---- leaving for home ----

TEST(UIPagePauseGameTest, HomeLeadsBackByKindOfLevel) {
    // Each row gives the level being left and where the home button must lead. Map 5 appears
    // twice: a tutorial replay goes to the start scene, the same map as a story level goes to map
    // 33, so the replay flag outranks the map number.
    struct Case {
        const char* what;
        int mapID;
        bool isTutorialReplay;
        bool isCommunity;
        int scene;  // -1: no switch
        int map;
        bool isBornEaglePos;
    };
    constexpr int START = twofold::SceneHelper::SCENE_START;
    constexpr int GAME = twofold::SceneHelper::SCENE_GAME;
    // The pack rows fit ten ids to a pack, counted from 201: 221 gives (221 - 201) / 10 + 1 = 3
    // and so map 403, 290 gives 9 and map 409. 300 would fall into a tenth pack, and there the
    // button must not switch scenes.
    const Case cases[] = {
        {"tutorial replay", 5, true, false, START, -1, false},
        {"pack 1", 205, false, false, GAME, 401, false},
        {"pack 3", 221, false, false, GAME, 403, false},
        {"pack 9", 290, false, false, GAME, 409, false},
        {"a pack id in no pack", 300, false, false, -1, -1, false},
        {"story level", 5, false, false, GAME, 33, true},
        {"tutorial level", 41, false, false, GAME, 33, true},
        {"home", 33, false, false, START, -1, false},
        {"community", 0, false, true, START, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestEngine t;
        twofold::test::ResetGameProcessState();
        GameData::Load();
        twofold::UIPageScene* scene = twofold::test::OpenLevelPage(t);
        twofold::test::ShowMapId(scene, c.mapID);
        GameData::isPlayFromTutorial = c.isTutorialReplay;
        twofold::RunMode::isPlayNetworkMap = c.isCommunity;
        // Clears the target, so a map number found after the click was set by that click.
        twofold::SceneHelper::SetNextMapID(-1);
        UIPagePauseGame* page = twofold::UIRoot::GetInstance()->GetPage<twofold::UIPagePauseGame>();
        // The page is shown directly, without a pause, as only the button's choice of destination
        // matters here.
        page->Show();
        page->GetButton("ButtonHome")->OnPointerClick({});
        EXPECT_EQ(twofold::SceneHelper::GetNextSceneID(), c.scene);
        // Rows with map -1 leave the map unchecked; for them only the scene counts.
        if (c.map >= 0) {
            EXPECT_EQ(twofold::SceneHelper::GetNextMapID(), c.map);
        }
        EXPECT_EQ(twofold::UIPageScene::IsBornEaglePos, c.isBornEaglePos);
        EXPECT_FALSE(GameData::isPlayFromTutorial);
    }
}

// ---- the notch ----

TEST(UIPagePauseGameTest, OnAndroidTheArrowsStepAwayFromTheNotch) {
    // Runs one step past both ends of the table. Settings -1 and 5 must give 0, and the range test
    // comes first so that the array is never read outside 0..4.
    for (int setting = -1; setting <= 5; ++setting) {
        const float expected = setting >= 0 && setting <= 4
                                   ? std::array{0.0f, 30.0f, 50.0f, 80.0f, 100.0f}[setting]
                                   : 0.0f;
        EXPECT_FLOAT_EQ(UIPagePauseGame::GetNotchOffset(setting), expected) << setting;
    }

    using Orientation = engine::Device::ScreenOrientation;
    // Only the arrow on the notch's side moves, and it moves inwards: setting 3 means 80 px, added
    // to x on the left and subtracted on the right. Desktop uses setting 4, worth 100 px on
    // Android, to show that the platform alone keeps the arrows in place.
    struct Case {
        const char* what;
        engine::Device::PlatformKind platform;
        int setting;
        Orientation orientation;
        float leftShift, rightShift;  // px from the laid-out x
    };
    const Case cases[] = {
        {"notch left", engine::Device::PlatformKind::Android, 3, Orientation::LandscapeLeft, 80, 0},
        {"notch right", engine::Device::PlatformKind::Android, 3, Orientation::LandscapeRight, 0,
         -80},
        {"unknown setting", engine::Device::PlatformKind::Android, 7, Orientation::LandscapeLeft, 0,
         0},
        {"desktop", engine::Device::PlatformKind::Desktop, 4, Orientation::LandscapeLeft, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Level level([&] { GameData::liuhaiOffsetValue = c.setting; });
        // Both positions are read before the page first opens, so they are the laid-out ones that
        // the shifts are measured from.
        const Vector2 left =
            level.Button("ButtonLeft")->GetGameObject()->GetRectTransform()->GetAnchoredPosition();
        const Vector2 right =
            level.Button("ButtonRight")->GetGameObject()->GetRectTransform()->GetAnchoredPosition();
        level.PressEscape();
        // Platform and orientation change while the page is already open, and a single frame must
        // be enough for the arrows to follow.
        engine::Device& device = level.t.Get().GetDevice();
        device.SetPlatform(c.platform);
        device.SetOrientation(c.orientation);
        level.t.RunFrames(1);
        EXPECT_EQ(
            level.Button("ButtonLeft")->GetGameObject()->GetRectTransform()->GetAnchoredPosition(),
            (Vector2{left.x + c.leftShift, left.y}));
        EXPECT_EQ(
            level.Button("ButtonRight")->GetGameObject()->GetRectTransform()->GetAnchoredPosition(),
            (Vector2{right.x + c.rightShift, right.y}));
        // The time left today, hh:mm:ss.
        EXPECT_EQ(level.page->textTimeCountDown->GetText(),
                  twofold::TimeHelper::GetTodayRemainTime());
    }
}

// ---- today's skins for a video ----

TEST(UIPagePauseGameTest, ARewardPutsTheSkinOnForATrialAndTheLevelStaysPaused) {
    // The rows cover both ways to the reward, with and without a video, and use different slots so
    // that each button is tied to its own skin and its own flag.
    struct Case {
        const char* what;
        bool isSkipAd;
        const char* button;
        int slot;
    };
    const Case cases[] = {
        {"granted at once", true, "BtnBuySuggestSkin1", 1},
        {"after the video", false, "BtnBuySuggestSkin2", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Player 0 lies outside the drawn range of 1..7, so the trial is sure to change
        // indexOfPlayer, while indexOfRealPlayer must keep the 0.
        Level level([] { GameData::indexOfPlayer = 0; });
        twofold::GameSetting::IS_SKIP_AD = c.isSkipAd;
        // A video service that rewards every video it shows.
        struct Rewarding final : twofold::ADHelper::RewardVideoService {
            void Load() override {}
            bool IsReady() const override { return true; }
            // Reports the reward and then the closing from within Play itself, so the whole video
            // is over before the call returns.
            void Play() override {
                twofold::ADHelper::HandleRewardBasedVideoRewarded();
                twofold::ADHelper::HandleRewardBasedVideoClosed();
            }
        };
        twofold::ADHelper::SetService(std::make_unique<Rewarding>());
        twofold::RunMode::isPlayNetworkMap = true;
        level.controller->TryGamePause();
        level.t.RunSeconds(0.5);
        // Read only after the pause, since today's skins are drawn when the page opens, and kept
        // in a local for comparison after the click.
        const int skin =
            c.slot == 1 ? GameData::todaySkin_PagePause_1 : GameData::todaySkin_PagePause_2;

        level.Click(c.button);
        level.t.RunFrames(2);
        EXPECT_EQ(GameData::indexOfPlayer, skin);
        EXPECT_TRUE(GameData::isTempPlayer);
        EXPECT_EQ(GameData::indexOfRealPlayer, 0);
        // The flag is checked in memory and in the settings store, where it is kept as 1; the
        // default of 0 makes a missing entry fail.
        EXPECT_TRUE(c.slot == 1 ? GameData::todayTryOnTempSkin1 : GameData::todayTryOnTempSkin2);
        EXPECT_EQ(level.t.Get().Settings().GetInt(
                      c.slot == 1 ? "todayTryOnTempSkin1" : "todayTryOnTempSkin2", 0),
                  1)
            << "saved";
        engine::Button* button = level.Button(c.button);
        EXPECT_EQ(SpriteOf(button->GetGameObject()->GetComponent<engine::Image>()), "buy_btn");
        EXPECT_EQ(button->GetGameObject()->GetComponentInChildren<engine::Text>()->GetText(),
                  "line 510");
        // Putting on a skin must not resume play, so both the state and the time scale are checked
        // after the frames have run.
        EXPECT_TRUE(level.IsPaused());
        EXPECT_EQ(engine::Time::TimeScale(), 0.0f) << "the level stays still behind the page";

        // Tried on: the button now leads to the shop's skins.
        twofold::UIPageSendGiftAndShop* shop =
            level.root->GetPage<twofold::UIPageSendGiftAndShop>();
        // The same button now takes its other path. With the day's trial used up, it opens the
        // shop on the skin tab and leaves the gift mode off.
        level.Click(c.button);
        EXPECT_TRUE(shop->IsShowing());
        EXPECT_TRUE(shop->IsShowSkinTab());
        EXPECT_FALSE(shop->GetIsFromSendGift());
    }
}

}  // namespace
