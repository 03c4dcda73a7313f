/*
 * Drives the main page on a small scene made by hand: buttons are pressed by name, then the tests
 * read which scene and map were asked for, which panels and messages show, whether touches are
 * blocked and where the moved groups lie. Menu builds that scene and offers the presses and
 * readings. The tests that build a Menu per case first reset the process-wide state, since the
 * statics of GameData, GameSetting and SceneHelper outlive an engine. Settings a click depends on
 * are made between building the Menu and the click.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/device/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/community/UIPageUGC.h"
#include "game/content/GameData.h"
#include "game/content/GameSetting.h"
#include "game/content/GameString.h"
#include "game/flow/CommonLoading.h"
#include "game/flow/SceneHelper.h"
#include "game/frontend/UIPageMain.h"
#include "game/frontend/UIPageSettingPhone.h"
#include "game/look/ImageEffect_Mosaic.h"
#include "game/online/GAHelper.h"
#include "game/online/NetworkController.h"
#include "game/ui/UIRootMain.h"
#include "tests/support/LevelScene.h"
#include "tests/support/ProcessState.h"
#include "tests/support/ServerDouble.h"
#include "tests/support/TestEngine.h"

using engine::GameObject;
using twofold::GameData;
using twofold::GameSetting;
using twofold::SceneHelper;
using twofold::UIPageMain;
using twofold::test::TestEngine;

namespace {

// Lines of the language file the menu shows.
constexpr int TEXT_LEVEL_NOT_IN_BUILD = 916;
// An index into the text table that Menu fills, so it must stay below the 1000 entries made there.
constexpr int TEXT_OK = 68;

// The start scene as the menu uses it: a main camera; the UI root with the main page, its touch
// blocker, the faded images and text, the panels, the two groups the notch moves, the message
// panel; the community and settings pages. The pages have begun.
struct Menu {
    // The engine member t is built before this body runs, so objects can be created here at once.
    // The raw pointers kept in the struct belong to the engine's scene and are valid as long as t
    // is.
    Menu() {
        // The table is sized so that other text indexes below 1000 find an empty string rather
        // than run past the end. isLoaded is set by hand because the table is filled here without
        // a language file.
        std::vector<std::string> english(1000);
        english[TEXT_LEVEL_NOT_IN_BUILD] = "This part of the game is not in this build yet.";
        english[TEXT_OK] = "OK";
        twofold::GameString::GameStrings_English = english;
        twofold::GameString::isLoaded = true;

        camera = GameObject::Create("Main Camera");
        camera->AddComponent<engine::Camera>();
        GameObject* rootObject = GameObject::CreateUI("UIRootMain");
        page = GameObject::CreateUI("UIPageMain", rootObject)->AddComponent<UIPageMain>();
        ugc = GameObject::CreateUI("UIPageUGC", rootObject)->AddComponent<twofold::UIPageUGC>();
        setting = GameObject::CreateUI("UIPageSettingPhone", rootObject)
                      ->AddComponent<twofold::UIPageSettingPhone>();
        auto* root = rootObject->AddComponent<twofold::UIRootMain>();
        // The pages are made known twice: to the root, and below to the main page through its own
        // references. Both must name the same objects, or the menu would open a page the tests do
        // not look at.
        root->SetPage(page);
        root->SetPage(ugc);
        root->SetPage(setting);
        page->uiPageUGC = ugc;
        page->uiPageSettingPhone = setting;
        // These start transparent, so that a fade counts up from 0. The first entry has a special
        // part: the fade reads its progress from it, as the fade test shows.
        for (const char* name : {"ImageMenu", "ImageChapters"}) {
            page->imageChangeAlpha.emplace_back(Image(name));
            page->imageChangeAlpha.back()->SetAlpha(0.0f);
        }
        page->textChangeAlpha.emplace_back(
            GameObject::CreateUI("TextMenu", Object())->AddComponent<engine::Text>());
        page->textChangeAlpha.back()->SetAlpha(0.0f);
        page->imageWaitUGC = Image("ImageWaitUGC");
        page->imageTutorial = Image("ImageTutorial");
        page->imageGameStartNotice = Image("ImageGameStartNotice");
        page->scrollView = GameObject::CreateUI("ScrollView", Object())->GetRectTransform();
        page->settings = GameObject::CreateUI("Settings", Object())->GetRectTransform();
        page->commonLoading = twofold::CommonLoading::CreatPanel(Object());
        // Last, so that it lies over everything.
        page->imageAgainstTouch = Image("ImageAgainstTouch");
        // The pages begin in this frame, so the references above have to be set before it.
        t.RunFrames(1);
        page->HideimageAgainstTouch();  // the menu in use
    }

    GameObject* Object() const { return page->GetGameObject(); }
    engine::Image* Image(const char* name) const {
        return GameObject::CreateUI(name, Object())->AddComponent<engine::Image>();
    }
    // A click of a button of that name on the page.
    void Click(const std::string& name) {
        // The page tells buttons apart by the name of their object, so a fresh object with the
        // right name is enough. The button goes straight to OnClick, past pointer and touch
        // blocker, which means a click works here even while the blocker is up.
        page->OnClick(GameObject::CreateUI(name, Object())->AddComponent<engine::Button>());
    }
    bool IsBlocked() const { return page->imageAgainstTouch->GetGameObject()->ActiveSelf(); }

    // The message panel: whether it shows, its text and the captions of the buttons it shows.
    twofold::CommonLoading* Loading() const { return page->commonLoading.Get(); }
    bool IsMessageShown() const { return Loading()->GetGameObject()->ActiveSelf(); }
    std::string MessageText() const { return Loading()->textContent->GetText(); }
    // A hidden button gives an empty caption. In the tables below, an empty red or green text
    // therefore means that the button is not shown.
    static std::string Caption(engine::Button* button) {
        if (!button->GetGameObject()->ActiveSelf()) return "";
        return button->GetGameObject()->FindChild("Text")->GetComponent<engine::Text>()->GetText();
    }
    std::string Red() const { return Caption(Loading()->btnLeftRed.Get()); }
    std::string Green() const { return Caption(Loading()->btnRightGreen.Get()); }

    // Declared first so that it is built first and destroyed last; the pointers below refer to
    // objects it keeps.
    TestEngine t;
    GameObject* camera = nullptr;
    UIPageMain* page = nullptr;
    twofold::UIPageUGC* ugc = nullptr;
    twofold::UIPageSettingPhone* setting = nullptr;
};

// The part after ButtonDLC or ButtonTutorial must be a whole number from 1 to 9. Zero, 10, no
// digits, a sign, a space, a trailing letter and a number too big for an int all leave the menu
// alone. Packs open map 400 plus their number, so 3 gives 403. Tutorials 1 to 3 open maps 41 to
// 43, while 4 to 9 replay maps 5, 6, 11, 16, 22 and 24.
TEST(MainMenu, ButtonsOpenTheirLevelsOrSayTheBuildLacksThem) {
    constexpr int NONE = -1;
    const struct {
        const char* button;
        bool isInBuild;  // the level the button leads to has its file
        int scene;       // the scene then loaded, NONE for no load
        int map;         // the map it opens (0: as before)
        // The event is expected even when the level is missing: pack 4 still gives DLC04Click, so
        // it is noted before or regardless of the check for the file.
        const char* event;
        bool isPlayFromTutorial;
        int indexOfPlayFromTutorial;
    } cases[] = {
        {"ButtonDLC1", true, SceneHelper::SCENE_GAME, 401, "DLC01Click", false, 0},
        {"ButtonDLC3", true, SceneHelper::SCENE_GAME, 403, "DLC03Click", false, 0},
        {"ButtonDLC9", true, SceneHelper::SCENE_GAME, 409, "DLC09Click", false, 0},
        {"ButtonDLC0", true, NONE, 0, "", false, 0},
        {"ButtonDLC10", true, NONE, 0, "", false, 0},
        {"ButtonDLC", true, NONE, 0, "", false, 0},
        {"ButtonDLC-3", true, NONE, 0, "", false, 0},
        {"ButtonDLC3a", true, NONE, 0, "", false, 0},
        {"ButtonDLC 3", true, NONE, 0, "", false, 0},
        {"ButtonDLC99999999999", true, NONE, 0, "", false, 0},
        {"ButtonDLC4", false, NONE, 0, "DLC04Click", false, 0},
        {"ButtonTutorial1", true, SceneHelper::SCENE_GAME, 41, "", true, 1},
        {"ButtonTutorial2", true, SceneHelper::SCENE_GAME, 42, "", true, 2},
        {"ButtonTutorial3", true, SceneHelper::SCENE_GAME, 43, "", true, 3},
        {"ButtonTutorial4", true, SceneHelper::SCENE_GAME, 5, "", true, 4},
        {"ButtonTutorial5", true, SceneHelper::SCENE_GAME, 6, "", true, 5},
        {"ButtonTutorial6", true, SceneHelper::SCENE_GAME, 11, "", true, 6},
        {"ButtonTutorial7", true, SceneHelper::SCENE_GAME, 16, "", true, 7},
        {"ButtonTutorial8", true, SceneHelper::SCENE_GAME, 22, "", true, 8},
        {"ButtonTutorial9", true, SceneHelper::SCENE_GAME, 24, "", true, 9},
        {"ButtonTutorial0", true, NONE, 0, "", false, 0},
        {"ButtonTutorial10", true, NONE, 0, "", false, 0},
        {"ButtonTutorialx", true, NONE, 0, "", false, 0},
        {"ButtonTutorial4", false, NONE, 0, "", false, 0},
        {"ButtonStart", true, SceneHelper::SCENE_GAME, 33, "", false, 0},
        {"ButtonStart", false, SceneHelper::SCENE_WORLD, 0, "", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.button) + (c.isInBuild ? "" : " without its level"));
        twofold::test::ResetGameProcessState();
        Menu m;
        // Only rows that open a map get a level file. For rows with map 0 the isInBuild column has
        // no file to stand for.
        if (c.isInBuild && c.map != 0) twofold::test::WriteLevel(m.t, c.map);
        // A replay flag left from earlier: a tutorial button sets or clears it.
        GameData::isPlayFromTutorial = std::string(c.button).find("Tutorial") != std::string::npos;
        std::vector<std::string> logged;
        // Listening starts after the Menu is built, so that only lines from the click are counted.
        // The listener writes to a local vector and must be removed before that vector goes out of
        // scope.
        const int listener = engine::Log::Subscribe(
            [&](engine::LogKind, const std::string& line) { logged.push_back(line); });

        m.Click(c.button);
        engine::Log::Unsubscribe(listener);

        EXPECT_EQ(SceneHelper::GetNextSceneID(), c.scene);
        EXPECT_EQ(SceneHelper::GetNextMapID(), c.map);
        EXPECT_EQ(twofold::GAHelper::GetPreEventName(), c.event);
        EXPECT_EQ(GameData::isPlayFromTutorial, c.isPlayFromTutorial);
        EXPECT_EQ(GameData::indexOfPlayFromTutorial, c.indexOfPlayFromTutorial);
        // A missing level brings up the message only when there is nowhere else to go. ButtonStart
        // without map 33 loads the world scene instead, so it shows no message.
        const bool isLacking = !c.isInBuild && c.scene == NONE;
        EXPECT_EQ(m.IsMessageShown(), isLacking);
        if (isLacking) {
            EXPECT_EQ(m.MessageText(), "This part of the game is not in this build yet.");
            EXPECT_EQ(m.Red(), "");
            EXPECT_EQ(m.Green(), "OK");
            m.Loading()->btnRightGreen->OnClick().Invoke();
            EXPECT_FALSE(m.IsMessageShown());
        }
        // Falling back to the world has to leave exactly one log line about the home level. Each
        // line that contains the words adds 1 to the count.
        if (c.scene == SceneHelper::SCENE_WORLD) {
            int homeLines = 0;
            for (const std::string& line : logged)
                homeLines += line.find("home level") != std::string::npos;
            EXPECT_EQ(homeLines, 1);
        }
    }
}

TEST(MainMenu, PanelsAndPagesOpenAndCloseByTheirButtons) {
    Menu m;
    m.Click("ButtonTutorial");
    EXPECT_TRUE(m.page->imageTutorial->GetGameObject()->ActiveSelf()) << "the replay list";
    EXPECT_EQ(SceneHelper::GetNextSceneID(), -1);
    m.Click("ButtonCloseTutorial");
    EXPECT_FALSE(m.page->imageTutorial->GetGameObject()->ActiveSelf());

    // The notice is opened by hand, since no click in this test opens it; only its close button is
    // tested.
    m.page->imageGameStartNotice->GetGameObject()->SetActive(true);
    m.Click("ButtonCloseStartNotice");
    EXPECT_FALSE(m.page->imageGameStartNotice->GetGameObject()->ActiveSelf());

    // The page must be closed before the click, or the check after it would prove nothing.
    ASSERT_FALSE(m.setting->GetGameObject()->ActiveSelf());
    m.Click("ButtonSetting");
    EXPECT_TRUE(m.setting->GetGameObject()->ActiveSelf());

    // The plain community button asks nothing of progress or the network.
    GameSetting::IS_UGC_VERSION = false;
    // The same button has two outcomes, chosen by the flag at the moment of the click: without the
    // flag the waiting panel opens, with it the community page does. That is why the flag is set
    // before each click.
    m.Click("ButtonUGC");
    EXPECT_FALSE(m.ugc->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(m.page->imageWaitUGC->GetGameObject()->ActiveSelf());
    m.Click("ButtonCloseWaitUGC");
    EXPECT_FALSE(m.page->imageWaitUGC->GetGameObject()->ActiveSelf());
    GameSetting::IS_UGC_VERSION = true;
    m.Click("ButtonUGC");
    EXPECT_TRUE(m.ugc->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(m.page->imageWaitUGC->GetGameObject()->ActiveSelf());
    // Left open, this panel would fail the checks below that no message is shown.
    m.Loading()->Hide();  // the community page's first tab waits for its levels

    // Names the menu does not know, and the link buttons, leave the menu as it is.
    for (const char* name : {"ButtonNothing", "ButtonPrivacyPolicy", "ButtonYoutube", ""}) {
        m.Click(name);
        EXPECT_EQ(SceneHelper::GetNextSceneID(), -1) << name;
        EXPECT_FALSE(m.IsMessageShown()) << name;
    }
    // A null button has to be accepted. There is nothing to compare afterwards; the test is that
    // the call returns.
    m.page->OnClick(nullptr);
}

// The rows fix the order of the gates. Being offline comes before the network check: the last iOS
// foreign row has no network, yet shows the goals and not the network message. Progress is enough
// at level 6, or at level 5 when unlocked. With progress made but the list not loaded, the click
// is refused and the list is requested once.
TEST(MainMenu, CommunityEntryAsksForNetworkProgressAndTheFinishedList) {
    const std::string goalsCN = "您需要完成下列目标才可解锁编辑器和关卡论坛：";
    const std::string goalsEN =
        "You need to complete the following goals to unlock the editor and level forum:\n"
        "1. Log in with your account 2. Complete the first chapter of the main story.";
    // The messages are compared character by character, so the small differences between the rows
    // matter: the offline texts of two domestic editions have four spaces before the 1, the third
    // has none and words the login differently.
    const std::string chapterCN = "2.完成主线第一章内容（免费）, 了解基本机制";
    // Stands for the edition flags below: a row turns on one of them, or none with NO_EDITION.
    // With none on, no goals text fits, so a refused click shows nothing and opens nothing.
    enum Edition { GP, RIVPOD, KORST, IOS_IN, IOS_OUT, NO_EDITION };
    const struct {
        const char* what;
        Edition edition;
        bool isOnline, isReachable;
        int curLevel;
        bool isUnlock, isListLoaded;
        std::string text, red, green;  // the message; no text: none
        bool isMosaic;                 // the transition into the community page
        int listRequests;
    } cases[] = {
        {"no network, foreign", GP, true, false, 6, false, true, "Network disconnected", "", "ok",
         false, 0},
        {"no network, domestic", RIVPOD, true, false, 6, false, true, "您的网络当前已断开,无法进入",
         "", "好的", false, 0},
        {"list loaded", GP, true, true, 6, false, true, "", "", "", true, 0},
        {"unlocked at level 5", KORST, true, true, 5, true, true, "", "", "", true, 0},
        {"list not loaded, foreign", IOS_OUT, true, true, 6, false, false,
         "Loading,please try again later", "", "ok", false, 1},
        {"list not loaded, domestic", KORST, true, true, 6, false, false, "数据加载中,请稍后再试",
         "", "好的", false, 1},
        {"level 5, Rivpod", RIVPOD, true, true, 5, false, true,
         goalsCN + "\n1. 用微信或QQ的方式登陆 " + chapterCN, "", "好的", false, 0},
        {"level 5, Korst", KORST, true, true, 5, false, true,
         goalsCN + "\n1. 账号登陆 " + chapterCN, "", "好的", false, 0},
        {"level 5, iOS domestic", IOS_IN, true, true, 5, false, true,
         goalsCN + "\n1. 登录Apple ID " + chapterCN, "", "好的", false, 0},
        {"level 5, Google Play", GP, true, true, 5, false, true, goalsEN, "", "OK", false, 0},
        {"level 5, iOS foreign", IOS_OUT, true, true, 5, false, true, goalsEN, "", "OK", false, 0},
        {"level 5, no edition", NO_EDITION, true, true, 5, false, true, "", "", "", false, 0},
        {"offline, Rivpod", RIVPOD, false, true, 9, true, true,
         goalsCN + "\n    1. 用微信或QQ的方式登陆 " + chapterCN, "取消", "去登陆", false, 0},
        {"offline, iOS domestic", IOS_IN, false, true, 9, true, true,
         goalsCN + "\n    1. 登录Apple ID " + chapterCN, "取消", "去登陆", false, 0},
        {"offline, Google Play", GP, false, true, 9, true, true, goalsEN, "cancel", "Log", false,
         0},
        {"offline, iOS foreign", IOS_OUT, false, false, 0, false, false, goalsEN, "cancel", "Log",
         false, 0},
        {"offline, Korst", KORST, false, true, 9, true, true,
         goalsCN + "\n1. 登陆账号 " + chapterCN, "取消", "去登陆", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        twofold::test::ResetGameProcessState();
        Menu m;
        // A new server for each row, so that its count of requests starts from zero.
        twofold::test::ServerDouble server;
        m.t.Get().GetDevice().SetReachabilityOverride(c.isReachable ? engine::Reachability::LAN
                                                                    : engine::Reachability::None);
        // The flags are written after the reset and after the Menu has begun, so neither can
        // overwrite them before the click reads them.
        GameSetting::IS_ANDROID_GP_VERSION = c.edition == GP;
        GameSetting::IS_ANDROID_RIVPOD_VERSION = c.edition == RIVPOD;
        GameSetting::IS_ANDROID_VESSIMORA_VERSION = c.edition == KORST;
        GameSetting::IS_IOS_IN_VERSION = c.edition == IOS_IN;
        GameSetting::IS_IOS_OUT_VERSION = c.edition == IOS_OUT;
        GameSetting::IS_UGC_VERSION = c.isOnline;
        GameSetting::IS_UGC_UNLOCK = c.isUnlock;
        GameData::curLevel = c.curLevel;
        twofold::NetworkController::GetInstance()->isLoadedFinishStageList = c.isListLoaded;

        m.Click("ButtonOpenUGC");
        EXPECT_EQ(m.IsMessageShown(), !c.text.empty());
        if (!c.text.empty()) {
            EXPECT_EQ(m.MessageText(), c.text);
            EXPECT_EQ(m.Red(), c.red);
            EXPECT_EQ(m.Green(), c.green);
        }
        EXPECT_EQ(m.IsBlocked(), c.isMosaic) << "the transition blocks touches at once";
        // At 0.02 s a frame this is 0.6 s, long enough for the transition to open the page and
        // lift the blocker. For rows with a message it shows that nothing opens later either.
        m.t.RunFrames(30);
        EXPECT_EQ(m.ugc->GetGameObject()->ActiveSelf(), c.isMosaic);
        EXPECT_FALSE(m.IsBlocked());
        EXPECT_EQ(server.SendsOf("common_finishedSidList"), c.listRequests);
        if (c.text.empty()) continue;

        // Each button closes the message; only the offline one's green leads to the login.
        m.Loading()->btnRightGreen->OnClick().Invoke();
        EXPECT_FALSE(m.IsMessageShown());
        EXPECT_EQ(SceneHelper::GetNextSceneID(), -1);
        // Only the offline messages have a red button. The green one has already closed the
        // message, so it is opened again to try the red.
        if (c.red.empty()) continue;
        m.Click("ButtonOpenUGC");
        m.Loading()->btnLeftRed->OnClick().Invoke();
        EXPECT_FALSE(m.IsMessageShown());
    }
}

// Alpha grows by 0.05 a frame: 0.75 in frame 15 with touches still blocked, 0.80 in frame 16 when
// the menu is freed, 1.0 in frame 20 when the fade ends. Frame 21 checks that it stays there.
TEST(MainMenu, FadeInFreesTheMenuInFrame16AndEndsInFrame20) {
    Menu m;
    // The blocker has to be put up again first, because building the Menu took it down.
    m.page->ShowimageAgainstTouch();
    m.page->SetIsChangeAlpha();
    for (int frame = 1; frame <= 21; ++frame) {
        m.t.RunFrames(1);
        SCOPED_TRACE("frame " + std::to_string(frame));
        EXPECT_EQ(m.IsBlocked(), frame < 16);
        EXPECT_EQ(m.page->GetIsChangeAlpha(), frame < 20);
        const float alpha = m.page->imageChangeAlpha[0]->GetAlpha();
        EXPECT_NEAR(alpha, std::min(0.05f * static_cast<float>(frame), 1.0f), 1e-5f);
        // The check above allows a small error on both sides; this one does not, so alpha may
        // never pass 1 even by rounding.
        EXPECT_LE(alpha, 1.0f);
        EXPECT_EQ(m.page->imageChangeAlpha[1]->GetAlpha(), alpha);
        EXPECT_EQ(m.page->textChangeAlpha[0]->GetAlpha(), alpha);
    }
    // The first image leads: from half way the rest follows it.
    m.page->imageChangeAlpha[0]->SetAlpha(0.5f);
    // The other image and the text stand at 1.0 from the first fade. After one frame they are at
    // 0.5 + 0.05 = 0.55, so they take the first image's value; had each counted on from its own,
    // they would have stayed at 1.0.
    m.page->SetIsChangeAlpha();
    m.t.RunFrames(1);
    EXPECT_FLOAT_EQ(m.page->imageChangeAlpha[1]->GetAlpha(), 0.55f);
    EXPECT_FLOAT_EQ(m.page->textChangeAlpha[0]->GetAlpha(), 0.55f);
}

TEST(MainMenu, MosaicTransitionBlocksTouchesUntilThePictureIsClear) {
    for (const bool hasImageEffects : {true, false}) {
        for (const bool bAutoEnter : {true, false}) {
            SCOPED_TRACE(std::string(hasImageEffects ? "image effects" : "no image effects") +
                         (bAutoEnter ? ", auto enter" : ", kept"));
            twofold::test::ResetGameProcessState();
            Menu m;
            engine::MaterialLibrary::Current().SetSupportsImageEffects(hasImageEffects);
            int actions = 0;
            // The action must run exactly once, in frame 5, with or without image effects and in
            // both modes. The blocker goes up inside this call, before a frame is run.
            m.page->AnimateMosaicEffectFull([&] { ++actions; }, bAutoEnter);
            auto* mosaic = m.camera->GetComponent<twofold::ImageEffect_Mosaic>();
            ASSERT_NE(mosaic, nullptr) << "installed on the main camera";
            EXPECT_TRUE(m.IsBlocked());
            // The wait is 0.1 s: five frames of 0.02 s.
            int maxSize = 0;
            for (int frame = 1; frame <= 40; ++frame) {
                m.t.RunFrames(1);
                SCOPED_TRACE("frame " + std::to_string(frame));
                EXPECT_EQ(actions, frame >= 5 ? 1 : 0);
                if (frame < 5) {
                    EXPECT_TRUE(m.IsBlocked());
                }
                // The size alone does not tell whether the picture is pixelated: the effect must
                // also be enabled and supported. While all three hold, touches have to stay
                // blocked.
                const bool isPixelated =
                    hasImageEffects && mosaic->IsEnabled() && mosaic->MosaicSize > 0;
                if (isPixelated) {
                    EXPECT_TRUE(m.IsBlocked());
                    // The peak is kept because with auto enter the size is back at 0 by the end;
                    // without it, a transition that never pixelated would look the same as a
                    // finished one.
                    maxSize = std::max(maxSize, mosaic->MosaicSize);
                }
            }
            if (!hasImageEffects) {
                EXPECT_FALSE(m.IsBlocked()) << "nothing pixelates, nothing holds the menu";
                EXPECT_EQ(maxSize, 0);
            } else if (bAutoEnter) {
                EXPECT_FALSE(m.IsBlocked());
                EXPECT_EQ(mosaic->MosaicSize, 0);
                EXPECT_FALSE(mosaic->IsEnabled());
                EXPECT_GE(maxSize, 100);
            } else {
                EXPECT_TRUE(m.IsBlocked()) << "kept for a scene change";
                // Without auto enter the picture stays at its coarsest and the blocker stays up,
                // still so after 40 frames, or 0.8 s.
                EXPECT_EQ(mosaic->MosaicSize, 200);
            }
        }
    }
}

TEST(MainMenu, NotchOffsetMovesTheScrollViewOrTheSettingsByOrientationOnAndroidOnly) {
    Menu m;
    // The two rest positions the offsets are measured from. They are set after the page's first
    // frame, so nothing done at its start replaces them.
    m.page->preScrollViewPos = {10.0f, 20.0f};
    m.page->preSettinPos = {-300.0f, 40.0f};
    engine::Device& device = m.t.Get().GetDevice();
    // Settings 1 to 4 have an offset; 0 and values outside that range, such as 5 and -1, give
    // none.
    const struct {
        int setting;
        float offset;
    } offsets[] = {{0, 0.0f},   {1, 30.0f}, {2, 50.0f}, {3, 80.0f},
                   {4, 100.0f}, {5, 0.0f},  {-1, 0.0f}};
    device.SetPlatform(engine::Device::PlatformKind::Android);
    for (const auto& o : offsets) {
        SCOPED_TRACE("setting " + std::to_string(o.setting));
        GameData::liuhaiOffsetValue = o.setting;
        device.SetOrientation(engine::Device::ScreenOrientation::LandscapeRight);
        m.t.RunFrames(1);
        // The position is worked out from the rest position each time and does not add up: setting
        // 1 gives 10 - 30 = -20, and setting 2 then gives 10 - 50 = -40, not -70.
        EXPECT_EQ(m.page->scrollView->GetAnchoredPosition().x, 10.0f - o.offset);
        EXPECT_EQ(m.page->scrollView->GetAnchoredPosition().y, 20.0f);
        EXPECT_EQ(m.page->settings->GetAnchoredPosition().x, -300.0f);
        EXPECT_EQ(m.page->settings->GetAnchoredPosition().y, 40.0f);
        device.SetOrientation(engine::Device::ScreenOrientation::LandscapeLeft);
        m.t.RunFrames(1);
        // Turning the device swaps the roles: the scroll view returns to its rest position and the
        // settings move right, with setting 3 from -300 to -220. Only x changes, y stays as it
        // was.
        EXPECT_EQ(m.page->scrollView->GetAnchoredPosition().x, 10.0f);
        EXPECT_EQ(m.page->settings->GetAnchoredPosition().x, -300.0f + o.offset);
        EXPECT_EQ(m.page->settings->GetAnchoredPosition().y, 40.0f);
    }
    // Elsewhere the layout is left alone.
    device.SetPlatform(engine::Device::PlatformKind::Desktop);
    GameData::liuhaiOffsetValue = 3;
    // A position that is neither the rest value 10 nor the shifted 10 - 80 = -70, so a write by
    // the page would show. The settings still lie at -300 from the last row, where on Android
    // setting 3 would move them to -220.
    m.page->scrollView->SetAnchoredPosition({1.0f, 2.0f});
    m.t.RunFrames(1);
    EXPECT_EQ(m.page->scrollView->GetAnchoredPosition().x, 1.0f);
    EXPECT_EQ(m.page->settings->GetAnchoredPosition().x, -300.0f);
}

}  // namespace
