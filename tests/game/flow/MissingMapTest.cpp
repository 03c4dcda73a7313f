// Every road out of a level toward a map whose file is missing or damaged: the player is told
// why and stays on (or comes back to) the level, alive and playing; the log names the file.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/content/GameData.h"
#include "game/content/MapData.h"
#include "game/flow/GameController.h"
#include "game/flow/GameControllerStatePlaying.h"
#include "game/flow/SceneHelper.h"
#include "game/level_ui/UIPageGameOver.h"
#include "game/level_ui/UIPagePauseGame.h"
#include "game/level_ui/UIPageScene.h"
#include "game/player/Player.h"
#include "game/ui/UIRoot.h"
#include "game/ui/UIUtils.h"
#include "game/ui/WaitTips.h"
#include "tests/support/LevelScene.h"
#include "tests/support/ProcessState.h"
#include "tests/support/TestEngine.h"

namespace {

using twofold::GameController;
using twofold::GameData;
using twofold::SceneHelper;
using twofold::test::TestEngine;

const std::string NOT_IN_BUILD = "line " + std::to_string(GameController::TEXT_MAP_NOT_IN_BUILD);
const std::string UNREADABLE = "line " + std::to_string(GameController::TEXT_MAP_UNREADABLE);

// A level of the game scene as the game builds it, playing, with numbered English texts and
// the error lines of the log kept.
struct Level {
    explicit Level(int mapID) {
        twofold::test::ResetGameProcessState();
        twofold::test::WriteNumberedEnglish(t);
        GameData::Load();
        GameData::languageIndex = 0;
        // Past the early story, whose levels keep the pause to themselves.
        GameData::isFinishAllTutorial = true;
        listener = engine::Log::Subscribe([this](engine::LogKind kind, const std::string& line) {
            if (kind == engine::LogKind::Error) errors.push_back(line);
        });
        twofold::test::OpenGameScene(t, twofold::test::FloorLevel(mapID, 1), 3);
    }
    ~Level() { engine::Log::Unsubscribe(listener); }

    static GameController* Controller() { return GameController::GetInstance(); }
    static twofold::UIPageScene* Page() { return GameController::GetUIPageScene(); }
    static twofold::Player* Player() { return GameController::GetCurPlayer(); }
    int ActiveScene() { return t.Get().Scenes().ActiveSceneIndex(); }
    void PressEscape() {
        engine::Input::InjectKey(engine::KeyCode::Escape, true);
        t.RunFrames(1);
        engine::Input::InjectKey(engine::KeyCode::Escape, false);
        t.RunSeconds(0.5);
    }
    // The text of the level page's message, or "" while it is hidden.
    static std::string Message() {
        twofold::WaitTips* tips = Page() ? Page()->waitTips.Get() : nullptr;
        if (!tips || !tips->GetGameObject()->ActiveInHierarchy()) return "";
        return tips->textWaitTips->GetText();
    }
    bool IsLoggedWith(const std::string& part) const {
        for (const std::string& line : errors) {
            if (line.find(part) != std::string::npos) return true;
        }
        return false;
    }

    // The message shows `text`; its one button closes it, and the player, alive on level
    // `mapID`, then runs right as keys make it.
    void ExpectPlayingOnAfterMessage(int mapID, const std::string& text) {
        ASSERT_EQ(ActiveScene(), SceneHelper::SCENE_GAME);
        ASSERT_NE(Controller(), nullptr);
        ASSERT_NE(Player(), nullptr);
        EXPECT_EQ(Page()->GetCurMapID(), mapID);
        EXPECT_EQ(Message(), text);
        EXPECT_TRUE(Controller()->IsInState(twofold::GameControllerStatePlaying::GetInstance()));
        EXPECT_FALSE(Player()->IsDead());

        twofold::WaitTips* tips = Page()->waitTips.Get();
        ASSERT_TRUE(tips->buttonCloseWaitTips->GetGameObject()->ActiveInHierarchy());
        tips->buttonCloseWaitTips->OnPointerClick({});
        EXPECT_EQ(Message(), "");
        const float x = twofold::UIUtils::GetPosition(Player()->GetRectTransform()).x;
        engine::Input::InjectKey(GameData::KeyCode_Right, true);
        t.RunSeconds(0.5);
        engine::Input::InjectKey(GameData::KeyCode_Right, false);
        EXPECT_GT(twofold::UIUtils::GetPosition(Player()->GetRectTransform()).x, x + 50.0f);
        EXPECT_FALSE(Player()->IsDead());
    }

    TestEngine t;
    std::vector<std::string> errors;
    int listener = 0;
};

TEST(MissingMapTest, ThePauseMenuTowardAMapItCannotOpenPlaysOnWithTheReason) {
    struct Case {
        const char* what;
        int mapID;
        int towardMapID;
        const char* towardFile;  // written as that map's file; null: none
        const std::string& message;
    };
    const Case cases[] = {
        {"pack 2 toward its hub, not in this build", 211, 402, nullptr, NOT_IN_BUILD},
        {"story level toward home, not in this build", 5, 33, nullptr, NOT_IN_BUILD},
        {"pack 1 toward its hub, damaged", 201, 401, "not a level file\n", UNREADABLE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Level level(c.mapID);
        if (c.towardFile)
            level.t.WriteAsset("Map/" + std::to_string(c.towardMapID) + ".json", c.towardFile);
        const engine::Ref<GameController> controller(Level::Controller());
        level.PressEscape();
        twofold::UIPagePauseGame* pause =
            twofold::UIRoot::GetInstance()->GetPage<twofold::UIPagePauseGame>();
        ASSERT_TRUE(pause->IsShowing());

        pause->GetButton("ButtonHome")->OnPointerClick({});
        level.t.RunFrames(6);
        ASSERT_TRUE(controller) << "the level was left";
        EXPECT_FALSE(pause->IsShowing());
        EXPECT_FALSE(twofold::UIPageScene::IsBornEaglePos) << "a rebirth stays at birth";
        EXPECT_EQ(SceneHelper::GetNextMapID(), c.mapID);
        EXPECT_TRUE(level.IsLoggedWith(std::to_string(c.towardMapID) + ".json"));
        level.ExpectPlayingOnAfterMessage(c.mapID, c.message);
    }
}

TEST(MissingMapTest, ThePauseMenuTowardAHubTheBuildHasLeavesForIt) {
    Level level(221);
    twofold::test::WriteLevel(level.t, 403, 0);
    level.PressEscape();
    twofold::UIRoot::GetInstance()
        ->GetPage<twofold::UIPagePauseGame>()
        ->GetButton("ButtonHome")
        ->OnPointerClick({});
    level.t.RunFrames(8);
    EXPECT_EQ(level.ActiveScene(), SceneHelper::SCENE_GAME);
    ASSERT_NE(Level::Page(), nullptr);
    EXPECT_EQ(Level::Page()->GetCurMapID(), 403);
    EXPECT_EQ(Level::Message(), "");
    EXPECT_FALSE(level.IsLoggedWith(".json")) << "no level file refused";
}

// The pack exit opens the start menu, which reads no level: a next map the build lacks does not
// hold the player in the hub.
TEST(MissingMapTest, ThePackExitLeavesTheHubWhateverTheNextMap) {
    twofold::test::ResetGameProcessState();
    TestEngine t;
    twofold::MapData hub = twofold::test::FloorLevel(401, 0);
    hub.spriteDatas->push_back(twofold::test::Cell("entrance_l", 1, 1, -58));
    twofold::test::OpenGameScene(t, hub, 3);
    SceneHelper::SetNextMapID(402);
    engine::Input::InjectKey(GameData::KeyCode_Left, true);
    const bool isLeft = t.RunFramesUntilAtMost(
        [&] { return t.Get().Scenes().ActiveSceneIndex() == SceneHelper::SCENE_START; }, 300);
    engine::Input::InjectKey(GameData::KeyCode_Left, false);
    EXPECT_TRUE(isLeft);
}

// A hub's door fades the veil to black and then loads its pack level; one the build lacks
// fades the veil out again over the hub.
TEST(MissingMapTest, AHubDoorTowardAMissingLevelFadesBackIntoTheHub) {
    Level level(401);
    const engine::Ref<GameController> controller(Level::Controller());
    const engine::Ref<twofold::UIPageGameOver> fade(
        twofold::UIRoot::GetInstance()->GetPage<twofold::UIPageGameOver>());
    fade->Show(212);
    EXPECT_TRUE(level.t.RunFramesUntilAtMost([&] { return !fade || !fade->IsShowing(); }, 200));
    ASSERT_TRUE(controller) << "the hub was left";
    EXPECT_LT(fade->GetImageBackground()->GetAlpha(), 0.05f) << "the veil went away";
    EXPECT_TRUE(level.IsLoggedWith("212.json"));
    level.ExpectPlayingOnAfterMessage(401, NOT_IN_BUILD);
}

// After a success the next map is read in place; one the build lacks restarts the level.
TEST(MissingMapTest, ASuccessTowardAMissingNextMapRestartsTheLevel) {
    Level level(211);
    Level::Controller()->TrySuccess(212);
    level.t.RunSeconds(1.0);
    EXPECT_TRUE(level.IsLoggedWith("212.json"));
    level.ExpectPlayingOnAfterMessage(211, NOT_IN_BUILD);
}

// From a scene without a level (the world map) the next map is only found missing in the game
// scene, which then opens the level the player left last.
TEST(MissingMapTest, AGameSceneWhoseMapIsMissingOpensTheLevelLeftLast) {
    Level level(211);
    ASSERT_TRUE(SceneHelper::LoadScene(SceneHelper::SCENE_WORLD));
    level.t.RunFrames(6);
    ASSERT_EQ(level.ActiveScene(), SceneHelper::SCENE_WORLD);

    // As the world map's way back home does: the eagle birth is the home map's.
    EXPECT_TRUE(SceneHelper::LoadScene(SceneHelper::SCENE_GAME, 212));
    twofold::UIPageScene::IsBornEaglePos = true;
    level.t.RunFrames(8);
    EXPECT_TRUE(level.IsLoggedWith("212.json"));
    EXPECT_EQ(SceneHelper::GetNextMapID(), 211);
    ASSERT_NE(Level::Player(), nullptr);
    EXPECT_NEAR(twofold::UIUtils::GetPosition(Level::Player()->GetRectTransform()).x, -600.0f, 1.0f)
        << "born at the level's own birth place";
    level.ExpectPlayingOnAfterMessage(211, NOT_IN_BUILD);
}

}  // namespace
