#include "game/flow/GameController.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/community/UIPageUGCInGame.h"
#include "game/content/GameData.h"
#include "game/content/GameDataController.h"
#include "game/content/GameSetting.h"
#include "game/content/MapData.h"
#include "game/content/MapDataUtils.h"
#include "game/content/TutorialState.h"
#include "game/core/Ability.h"
#include "game/core/ActionController.h"
#include "game/core/Actor.h"
#include "game/core/ActorManager.h"
#include "game/core/TimeHelper.h"
#include "game/flow/GameControllerStateIdle.h"
#include "game/flow/GameControllerStatePause.h"
#include "game/flow/GameControllerStatePlaying.h"
#include "game/flow/GameControllerStateStart.h"
#include "game/flow/SceneHelper.h"
#include "game/level_ui/UIPageDetail.h"
#include "game/level_ui/UIPagePauseGame.h"
#include "game/level_ui/UIPageRate.h"
#include "game/level_ui/UIPageScene.h"
#include "game/level_ui/UIPageShare.h"
#include "game/look/AudioController.h"
#include "game/objects/Portal.h"
#include "game/online/NetworkController.h"
#include "game/player/CameraConreoller.h"
#include "game/player/Player.h"
#include "game/player/PlayerStateIdle.h"
#include "game/player/SuccessPoint.h"
#include "game/story/TutorialController.h"
#include "game/ui/UIRoot.h"
#include "game/ui/UIUtils.h"
#include "tests/support/LevelScene.h"
#include "tests/support/ServerDouble.h"
#include "tests/support/TestEngine.h"

using engine::Color;
using engine::GameObject;
using twofold::AbilityType;
using twofold::Actor;
using twofold::ActorManager;
using twofold::AudioController;
using twofold::ButtonType;
using twofold::CameraConreoller;
using twofold::GameController;
using twofold::GameData;
using twofold::GameDataController;
using twofold::GameSetting;
using twofold::MapDataUtils;
using twofold::MusicType;
using twofold::NetworkController;
using twofold::Player;
using twofold::TutorialController;
using twofold::TutorialType;
using twofold::UIPageScene;
using twofold::test::ShowMapId;
using twofold::test::TestEngine;

namespace {

// What an actor's ability saw when the level flow reached it.
struct Seen {
    std::vector<std::string> hooks;
    bool insideAtInsideSwitch = false;
    std::optional<Color> backgroundAtSwitch;
};

class ProbeAbility : public twofold::Ability {
  public:
    explicit ProbeAbility(Seen* seen) : seen(seen) { abilityType = AbilityType::FLAG; }
    void OnGameStateEnterIdle() override { seen->hooks.push_back("Idle"); }
    void OnGameStateEnterStart() override { seen->hooks.push_back("Start"); }
    void OnGameStateEnterPlaying() override { seen->hooks.push_back("Playing"); }
    void OnChangeToInsideWorld() override {
        seen->hooks.push_back("Inside");
        seen->insideAtInsideSwitch = GameController::IsInside();
        seen->backgroundAtSwitch = CameraConreoller::GetInstance()->GetBackgroundColor();
    }
    void OnChangeToOutsideWorld() override {
        seen->hooks.push_back("Outside");
        seen->insideAtInsideSwitch = GameController::IsInside();
        seen->backgroundAtSwitch = CameraConreoller::GetInstance()->GetBackgroundColor();
    }

  private:
    Seen* seen;
};

// Runs `fn` in its Tick.
class TickProbe : public engine::Component {
  public:
    TickProbe() = default;
    TickProbe(const TickProbe&) = default;
    ENGINE_CLONEABLE(TickProbe)
    void Tick() override {
        if (fn) fn();
    }
    std::function<void()> fn;
};

bool SameColor(Color a, Color b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// The first map id from 1 up whose backdrop is scene `index`.
int MapOfScene(int index) {
    for (int id = 1; id < 500; ++id) {
        if (MapDataUtils::GetSceneIndex(id) == index) return id;
    }
    ADD_FAILURE() << "no map with scene index " << index;
    return 1;
}

// A stand-in game scene: a UI root with the level page and a pause page, the level camera,
// and (on request) the level-flow controller.
class GameControllerTest : public ::testing::Test {
  protected:
    GameControllerTest() {
        GameObject* rootObject = GameObject::CreateUI("UIRoot");
        page = GameObject::CreateUI("UIPageScene", rootObject)->AddComponent<UIPageScene>();
        pausePage = GameObject::CreateUI("UIPagePauseGame", rootObject)
                        ->AddComponent<twofold::UIPagePauseGame>();
        detailPage =
            GameObject::CreateUI("UIPageDetail", rootObject)->AddComponent<twofold::UIPageDetail>();
        root = rootObject->AddComponent<twofold::UIRoot>();
        pausePage->Close();
        detailPage->Close();
        camera = GameObject::Create("Camera")->AddComponent<CameraConreoller>();
    }

    GameController* AddController() {
        return GameObject::Create("GameController")->AddComponent<GameController>();
    }
    Actor* AddActor(std::unique_ptr<twofold::Ability> ability) {
        Actor* actor = twofold::UIUtils::CreatImage()->GetGameObject()->AddComponent<Actor>();
        actor->AddAbility(std::move(ability));
        return actor;
    }
    Seen* AddProbe() {
        AddActor(std::make_unique<ProbeAbility>(&seen));
        return &seen;
    }
    TutorialController* AddTutorial() {
        return GameObject::Create("TutorialController")->AddComponent<TutorialController>();
    }
    std::optional<MusicType> Music() { return AudioController::GetInstance()->GetCurMusic(); }

    TestEngine t;
    UIPageScene* page = nullptr;
    twofold::UIPagePauseGame* pausePage = nullptr;
    twofold::UIPageDetail* detailPage = nullptr;
    twofold::UIRoot* root = nullptr;
    CameraConreoller* camera = nullptr;
    Seen seen;
};

TEST_F(GameControllerTest, StartsAtTheEndOfTheFirstFrameAndPlaysOneStepLater) {
    ShowMapId(page, 5);
    twofold::test::WriteLevel(t, 5);
    twofold::SceneHelper::SetNextMapID(5);
    Seen* probe = AddProbe();
    GameController* controller = AddController();
    int hooksDuringTick = -1;
    GameObject::Create("tick")->AddComponent<TickProbe>()->fn = [&] {
        if (hooksDuringTick < 0) hooksDuringTick = static_cast<int>(probe->hooks.size());
    };

    t.RunFrames(1);
    EXPECT_EQ(hooksDuringTick, 0) << "Start waits for the end of the first frame";
    EXPECT_TRUE(controller->IsInState(twofold::GameControllerStateStart::GetInstance()));
    EXPECT_EQ(probe->hooks, (std::vector<std::string>{"Start", "Outside"}));
    EXPECT_TRUE(controller->IsPlaying());
    EXPECT_EQ(engine::Physics2D::Get().GetGravity().y, -9.8f);
    ASSERT_NE(controller->GetPlayer(), nullptr);
    // Start made the player idle; this level has no floor, so it falls from its first tick on.
    EXPECT_EQ(controller->GetPlayer()->GetStateMachine()->GetCurState(),
              twofold::PlayerStateIdle::GetInstance());

    t.RunFrames(1);
    EXPECT_TRUE(controller->IsInState(twofold::GameControllerStatePlaying::GetInstance()));
    EXPECT_EQ(probe->hooks, (std::vector<std::string>{"Start", "Outside", "Playing"}));
}

TEST_F(GameControllerTest, EditorModeGoesToIdleWithoutGravity) {
    GameSetting::IS_OPEN_EDITOR = true;
    Seen* probe = AddProbe();
    GameController* controller = AddController();
    t.RunFrames(3);
    EXPECT_TRUE(controller->IsInState(twofold::GameControllerStateIdle::GetInstance()));
    EXPECT_EQ(probe->hooks, (std::vector<std::string>{"Idle"}));
    EXPECT_EQ(engine::Physics2D::Get().GetGravity().y, 0.0f);
    EXPECT_EQ(controller->GetPlayer(), nullptr);
}

TEST_F(GameControllerTest, WorldSwitchSetsTheFlagBeforeActorsAndTheCameraAfterThem) {
    GameData::isFinishAllTutorial = true;
    ShowMapId(page, MapOfScene(1), 3);
    GameController* controller = AddController();
    Seen* probe = AddProbe();

    controller->TryChangeToInsideWorld();
    EXPECT_TRUE(probe->insideAtInsideSwitch) << "the run state's flag is set first";
    ASSERT_TRUE(probe->backgroundAtSwitch.has_value());
    EXPECT_TRUE(SameColor(*probe->backgroundAtSwitch, CameraConreoller::colorBlueBG))
        << "actors hear of the switch before the camera";
    EXPECT_TRUE(SameColor(camera->GetBackgroundColor(), Color::Black()));
    EXPECT_EQ(Music(), MusicType::inside);
    EXPECT_TRUE(page->IsButtonDisabled(ButtonType::Button_PutMemory));

    controller->TryChangeToOutsideWorld();
    EXPECT_FALSE(probe->insideAtInsideSwitch);
    EXPECT_TRUE(SameColor(*probe->backgroundAtSwitch, Color::Black()));
    EXPECT_TRUE(SameColor(camera->GetBackgroundColor(), CameraConreoller::colorBlueBG));
    EXPECT_EQ(Music(), MusicType::outside_scene1);
    EXPECT_FALSE(page->IsButtonDisabled(ButtonType::Button_PutMemory))
        << "a memory point may be put outside";

    controller->TryTransfer();
    EXPECT_TRUE(GameController::IsInside());
    controller->TryTransfer();
    EXPECT_FALSE(GameController::IsInside());
}

TEST_F(GameControllerTest, WorldSwitchMusicRules) {
    const struct {
        const char* what;
        bool inside;
        int mapID;
        bool finishedAll;
        std::optional<TutorialType> tutorial;  // none: no tutorial controller
        std::optional<MusicType> expected;     // none: the earlier track goes on
    } cases[] = {
        {"outside scene 0", false, MapOfScene(0), true, {}, MusicType::outside_scene0},
        {"outside scene 1", false, MapOfScene(1), true, {}, MusicType::outside_scene1},
        {"outside scene 2", false, MapOfScene(2), true, {}, MusicType::outside_scene2},
        {"outside scene 3", false, MapOfScene(3), true, {}, MusicType::outside_scene3},
        {"outside scene 5 keeps the music", false, MapOfScene(5), true, {}, std::nullopt},
        {"outside during Stroy_1", false, 1, false, TutorialType::Stroy_1, std::nullopt},
        {"outside during Stroy_1, all finished", false, MapOfScene(0), true, TutorialType::Stroy_1,
         MusicType::outside_scene0},
        {"outside, no tutorial", false, MapOfScene(0), false, TutorialType::Null,
         MusicType::outside_scene0},
        {"inside, all finished", true, 1, true, {}, MusicType::inside},
        {"inside pack 8", true, MapDataUtils::MapIDForDLC8, true, {}, MusicType::newyearTopic},
        {"inside hub of pack 8",
         true,
         MapDataUtils::MapIDForDLC1Portal + 7,
         true,
         {},
         MusicType::newyearTopic},
        {"inside before story 1 passed", true, 1, false, TutorialType::Stroy_1, std::nullopt},
        {"inside with no tutorial yet", true, 1, false, TutorialType::Null, std::nullopt},
        {"inside from Stroy_2 on", true, 1, false, TutorialType::Stroy_2, MusicType::inside},
    };
    GameController* controller = AddController();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Tutorials refuse to start once all are finished, so the flag comes afterwards.
        GameData::isFinishAllTutorial = false;
        ShowMapId(page, c.mapID);
        if (TutorialController* tutorial = TutorialController::GetInstance())
            tutorial->ResetCurTutorialType();
        if (c.tutorial && *c.tutorial != TutorialType::Null) {
            TutorialController* tutorial = TutorialController::GetInstance()
                                               ? TutorialController::GetInstance()
                                               : AddTutorial();
            tutorial->TryTutorial(*c.tutorial);
            ASSERT_EQ(tutorial->GetCurTutorialType(), *c.tutorial);
        }
        GameData::isFinishAllTutorial = c.finishedAll;
        AudioController::GetInstance()->Play(MusicType::stroy_1);
        if (c.inside)
            controller->TryChangeToInsideWorld();
        else
            controller->TryChangeToOutsideWorld();
        EXPECT_EQ(Music(), c.expected.value_or(MusicType::stroy_1));
    }
}

// Objects and the player read the tutorial through its state: the registered controller's
// type and step, never a duplicate's, and no tutorial once the controller is gone.
TEST_F(GameControllerTest, ObjectsSeeTheRegisteredTutorialOnlyWhileItLives) {
    using twofold::TutorialState;
    GameData::isFinishAllTutorial = false;
    TutorialController* tutorial = AddTutorial();
    tutorial->TryTutorial(TutorialType::PutMemory);
    tutorial->SetIndexOfTutorial(3);
    AddTutorial();  // a later duplicate destroys itself
    t.RunFrames(1);
    EXPECT_TRUE(TutorialState::IsInTutorialNow(TutorialType::PutMemory));
    ASSERT_NE(TutorialState::Current(), nullptr);
    EXPECT_EQ(TutorialState::Current()->indexOfTutorial, 3);

    engine::Destroy(tutorial->GetGameObject());
    t.RunFrames(1);
    EXPECT_FALSE(TutorialState::IsInTutorialNow(TutorialType::PutMemory));
    EXPECT_EQ(TutorialState::Current(), nullptr);
    TutorialController* fresh = AddTutorial();
    EXPECT_FALSE(TutorialState::IsInTutorialNow(TutorialType::PutMemory)) << "starts afresh";
    EXPECT_EQ(fresh->GetIndexOfTutorial(), 0);
}

TEST_F(GameControllerTest, PutMemoryButtonOnReturningOutside) {
    const struct {
        const char* what;
        int mapID;
        int memoryCount;
        bool finishedAll;
        bool fromTutorial;
        bool network;
        bool editor;
        bool disabledBefore;
        bool disabledAfter;
    } cases[] = {
        {"unfinished story run keeps a disabled button", 3, 3, false, false, false, false, true,
         true},
        {"unfinished story run keeps an enabled button", 3, 0, false, false, false, false, false,
         false},
        {"finished: enabled when a point may be put", 3, 3, true, false, false, false, true, false},
        {"finished: disabled when none is allowed", 3, 0, true, false, false, false, false, true},
        {"tutorial replay", 3, 3, false, true, false, false, true, false},
        {"community map", 0, 3, false, false, true, false, true, false},
        {"editor", 0, 3, false, false, false, true, true, false},
        {"chapter pack with unfinished tutorials", MapDataUtils::MapIDForDLC2, 3, false, false,
         false, false, true, false},
        {"chapter pack with no allowance keeps it", MapDataUtils::MapIDForDLC2, 0, false, false,
         false, false, false, false},
    };
    GameController* controller = AddController();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameData::isFinishAllTutorial = c.finishedAll;
        GameData::isPlayFromTutorial = c.fromTutorial;
        NetworkController::GetInstance()->SetIsPlayNetworkMap(c.network);
        GameSetting::IS_OPEN_EDITOR = c.editor;
        ShowMapId(page, c.mapID, c.memoryCount);
        if (c.disabledBefore)
            page->SetButtonDisable(ButtonType::Button_PutMemory);
        else
            page->SetButtonEnable(ButtonType::Button_PutMemory);
        controller->TryChangeToOutsideWorld();
        EXPECT_EQ(page->IsButtonDisabled(ButtonType::Button_PutMemory), c.disabledAfter);
    }
    NetworkController::GetInstance()->SetIsPlayNetworkMap(false);
}

TEST_F(GameControllerTest, PlayingEntryRunsAgainOnlyAfterLeavingIt) {
    GameController* controller = AddController();
    Seen* probe = AddProbe();
    auto playingEntries = [&] {
        int n = 0;
        for (const std::string& hook : probe->hooks)
            n += hook == "Playing";
        return n;
    };
    controller->TryPlaying();
    controller->TryPlaying();
    EXPECT_EQ(playingEntries(), 1);
    controller->TryGamePause();
    EXPECT_TRUE(controller->IsInState(twofold::GameControllerStatePause::GetInstance()));
    controller->TryPlaying();
    EXPECT_EQ(playingEntries(), 2);
}

TEST_F(GameControllerTest, PauseIsRefusedWhileTheFirstPortalTransfers) {
    GameController* controller = AddController();
    controller->TryPlaying();
    Actor* portalActor = AddActor(std::make_unique<twofold::Portal>());
    auto* portal = portalActor->GetAbility<twofold::Portal>(AbilityType::PORTAL);
    ASSERT_NE(portal, nullptr);
    portal->isTransfering = true;
    EXPECT_FALSE(controller->IsCanEnterPause());
    controller->TryGamePause();
    EXPECT_TRUE(controller->IsInState(twofold::GameControllerStatePlaying::GetInstance()));

    // A destroyed first portal no longer holds the pause back.
    engine::DestroyImmediate(portalActor->GetGameObject());
    EXPECT_TRUE(controller->IsCanEnterPause());
    Actor* second = AddActor(std::make_unique<twofold::Portal>());
    EXPECT_FALSE(second->GetAbility<twofold::Portal>(AbilityType::PORTAL)->IsTransfering());
    controller->TryGamePause();
    EXPECT_TRUE(controller->IsInState(twofold::GameControllerStatePause::GetInstance()));
}

TEST_F(GameControllerTest, PauseHoldsTimeAndSoundsAndResumeUndoesThem) {
    const struct {
        const char* what;
        bool detailPending;
    } cases[] = {{"pause page", false}, {"detail page pending", true}};
    GameController* controller = AddController();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        detailPage->SetIsWillShowDetail(c.detailPending);
        controller->TryPlaying();
        controller->TryGamePause();
        EXPECT_EQ(twofold::TimeHelper::GetTimeScale(), 0.0f);
        EXPECT_EQ(pausePage->IsShowing(), !c.detailPending);
        EXPECT_EQ(detailPage->IsShowing(), c.detailPending);
        EXPECT_EQ(AudioController::GetInstance()->GetIsPauseSound(), !c.detailPending);
        EXPECT_TRUE(SameColor(camera->GetBackgroundColor(), CameraConreoller::colorPause));

        controller->TryPlaying();
        EXPECT_EQ(twofold::TimeHelper::GetTimeScale(), 1.0f);
        EXPECT_FALSE(pausePage->IsShowing());
        EXPECT_FALSE(AudioController::GetInstance()->GetIsPauseSound());
        EXPECT_TRUE(SameColor(camera->GetBackgroundColor(), CameraConreoller::colorBlueBG));
        detailPage->Close();
    }
}

TEST_F(GameControllerTest, FirstLevelTipsFollowThePlayersCellInside) {
    const struct {
        float x, y;
        bool inside;
        int tip;  // -1: hidden
    } cases[] = {
        {12, 3, true, 4},   {14, 10, true, 3}, {17, 11, true, 3}, {16, 7, true, 2},
        {17, 8, true, 2},   {18, 6, true, 1},  {21, 5, true, 1},  {30, 9, true, -1},
        {16, 7, false, -1}, {21, 6, true, -1},
    };
    ShowMapId(page, 1);
    GameController* controller = AddController();
    controller->CreatPlayer();
    controller->TryPlaying();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.x << ", " << c.y << ") inside " << c.inside);
        page->ShowTextTip(9);
        GameDataController::GetInstance()->SetIsInside(c.inside);
        controller->GetPlayer()->gridPos = {c.x, c.y};
        controller->Tick();
        EXPECT_EQ(page->GetTextTipIndex(), c.tip);
    }
    // Past the first level nothing is touched: a hidden tip stays hidden on a tip cell, a shown
    // one stays shown outside.
    GameData::curLevel = 1;
    controller->GetPlayer()->gridPos = {12, 3};
    controller->Tick();
    EXPECT_EQ(page->GetTextTipIndex(), -1);
    page->ShowTextTip(4);
    GameDataController::GetInstance()->SetIsInside(false);
    controller->Tick();
    EXPECT_EQ(page->GetTextTipIndex(), 4);
}

TEST_F(GameControllerTest, FirstLevelTipsWaitWhileThePhoneEditorIsOpen) {
    ShowMapId(page, 1);
    GameController* controller = AddController();
    controller->CreatPlayer();
    controller->TryPlaying();
    GameDataController::GetInstance()->SetIsInside(true);
    controller->GetPlayer()->gridPos = {12, 3};
    GameSetting::IS_OPEN_EDITOR = true;
    GameSetting::IS_USE_FOR_PHONE_EDITOR = true;
    controller->Tick();
    EXPECT_EQ(page->GetTextTipIndex(), -1);
    GameSetting::IS_OPEN_EDITOR = false;
    GameSetting::IS_USE_FOR_PHONE_EDITOR = false;
    controller->Tick();
    EXPECT_EQ(page->GetTextTipIndex(), 4);
}

TEST_F(GameControllerTest, PlayingRunsTheCommunityTimerOrTheIdleCountdown) {
    const struct {
        const char* what;
        int mapID;
        bool isSuccessed;
        bool isTimerRunning;
        bool isIdleCounting;
    } cases[] = {
        {"community level", 0, false, true, false},
        {"community level cleared", 0, true, false, false},
        {"story level", 5, false, false, true},
        {"pack level", MapDataUtils::GetHomeMapID(), false, false, false},
    };
    GameController* controller = AddController();
    t.RunFrames(1);
    const float dt = twofold::TimeHelper::GetDeltaTime();
    ASSERT_GT(dt, 0.0f);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ShowMapId(page, c.mapID);
        controller->TryPlaying();
        GameDataController::isSuccessed = c.isSuccessed;
        page->OnGameStateEnterStart();
        page->idleTime = UIPageScene::IDLE_COUNTDOWN;
        controller->Tick();
        EXPECT_FLOAT_EQ(page->GetPlayingTime(), c.isTimerRunning ? dt : 0.0f);
        EXPECT_FLOAT_EQ(page->idleTime,
                        UIPageScene::IDLE_COUNTDOWN - (c.isIdleCounting ? dt : 0.0f));
    }
}

TEST_F(GameControllerTest, CreatPlayerTwiceKeepsTheFirst) {
    GameController* controller = AddController();
    controller->CreatPlayer();
    twofold::Player* first = controller->GetPlayer();
    ASSERT_NE(first, nullptr);
    controller->CreatPlayer();
    EXPECT_EQ(controller->GetPlayer(), first);
    EXPECT_EQ(first->GetGameObject()->GetName(), "player");
    EXPECT_EQ(first->GetGameObject()->GetLayer(), 9);

    controller->OnEditorClear();
    EXPECT_EQ(controller->GetPlayer(), nullptr);
    EXPECT_TRUE(controller->IsInState(twofold::GameControllerStateIdle::GetInstance()));
}

TEST_F(GameControllerTest, SceneEndForgetsTheGameSceneSingletons) {
    GameController* controller = AddController();
    GameDataController* data = GameDataController::GetInstance();
    data->SetIsInside(true);
    data->SetNextMapID(12);
    data->AddMemoryPointCount();
    twofold::ActionController::GetInstance();
    ActorManager::GetInstance();
    NetworkController::GetInstance()->SetIsPlayNetworkMap(true);

    engine::Destroy(controller->GetGameObject());
    t.RunFrames(1);
    EXPECT_EQ(GameController::GetInstance(), nullptr);
    EXPECT_TRUE(ActorManager::IsInstanceNull());
    EXPECT_TRUE(twofold::ActionController::IsInstanceNull());
    EXPECT_FALSE(NetworkController::GetInstance()->GetIsPlayNetworkMap());
    GameDataController* fresh = GameDataController::GetInstance();
    EXPECT_FALSE(fresh->GetIsInside());
    EXPECT_EQ(fresh->GetNextMapID(), 0);
    EXPECT_EQ(fresh->GetMemoryPointCount(), 0);
    EXPECT_EQ(fresh->GetPreTimePutMemory(), std::numeric_limits<float>::lowest());
}

class GameControllerStartTest : public GameControllerTest {
  protected:
    int Errors() const { return errors; }
    void SetUp() override {
        listener = engine::Log::Subscribe([this](engine::LogKind kind, const std::string&) {
            if (kind == engine::LogKind::Error) ++errors;
        });
    }
    void TearDown() override { engine::Log::Unsubscribe(listener); }
    void WriteLevel(int mapID, int memoryCount) {
        twofold::test::WriteLevel(t, mapID, memoryCount);
    }
    bool PostedStageStart() const {
        for (const auto& request : server.Posted()) {
            if (request.reqType == "stage_start") return true;
        }
        return false;
    }

    twofold::test::ServerDouble server;
    int errors = 0;
    int listener = 0;
};

TEST_F(GameControllerStartTest, StoryLevelReadsItsFileAndNeverReportsAStageStart) {
    WriteLevel(7, 2);
    twofold::SceneHelper::SetNextMapID(7);
    twofold::SuccessPoint::isSuccessed = true;
    GameController* controller = AddController();
    controller->TryGameStart();
    EXPECT_FALSE(twofold::SuccessPoint::isSuccessed);
    EXPECT_EQ(page->GetCurMapID(), 7);
    EXPECT_EQ(page->GetCurMapMemoryCount(), 2);
    EXPECT_FALSE(PostedStageStart());
    EXPECT_FALSE(GameDataController::GetInstance()->isNetMapFirstSaveScene);
    EXPECT_EQ(Music(), MusicType::outside_scene3);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(GameControllerStartTest, CommunityLevelComesFromTheRecordAndReportsItsStart) {
    twofold::SceneHelper::SetNextMapID(7);  // no file: reading it would log an error
    NetworkController* network = NetworkController::GetInstance();
    twofold::MapInfo info;
    info.sid = 42;
    info.author_id = 9;
    info.mapData = std::make_shared<twofold::MapData>();
    info.mapData->mapID = 0;
    info.mapData->memoryCount = 2;
    network->SetCurMapInfo(info);
    network->SetIsPlayNetworkMap(true);
    GameController* controller = AddController();
    controller->TryGameStart();
    EXPECT_EQ(Errors(), 0) << "no map file is read";
    EXPECT_EQ(page->GetCurMapID(), 0);
    EXPECT_EQ(page->GetCurMapMemoryCount(), 2);
    ASSERT_TRUE(PostedStageStart());
    const auto& request = server.Posted().back();
    EXPECT_EQ(request.body["sid"], 42);
    EXPECT_EQ(request.body["author_id"], 9);
    // The level-start snapshot is taken with the flag set, which hides its read-scene item and
    // uses the flag up.
    GameDataController* data = GameDataController::GetInstance();
    EXPECT_EQ(data->GetSaveSceneDepth(), 1);
    EXPECT_FALSE(data->isNetMapFirstSaveScene);
    EXPECT_FALSE(page->IsShowingReadSceneImage());
    EXPECT_FALSE(data->IsExisSaveScene()) << "the level start alone is nothing to rewind to";
    network->SetIsPlayNetworkMap(false);
}

TEST_F(GameControllerStartTest, MapTwoAlwaysLeavesOneMemoryPoint) {
    WriteLevel(2, 0);
    twofold::SceneHelper::SetNextMapID(2);
    GameController* controller = AddController();
    controller->TryGameStart();
    EXPECT_EQ(page->GetCurMapMemoryCount(), 0);
    controller->TryPlaying();
    EXPECT_EQ(page->GetCurMapMemoryCount(), 1);
    EXPECT_EQ(GameDataController::GetInstance()->GetMemoryPointCount(), 0);
}

TEST_F(GameControllerStartTest, RatingFlagOfMapsTwentyAndSevenIsSetAtStart) {
    GameData::isFinishAllTutorial = true;
    const struct {
        int mapID;
        int flag;
    } cases[] = {{20, 1}, {7, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mapID);
        WriteLevel(c.mapID, 0);
        twofold::SceneHelper::SetNextMapID(c.mapID);
        GameController* controller = AddController();
        controller->TryGameStart();
        EXPECT_TRUE(GameData::isShowedRate[static_cast<size_t>(c.flag)]);
        EXPECT_FALSE(GameData::isShowedRate[static_cast<size_t>(1 - c.flag)]);
        GameData::isShowedRate = {};
        engine::DestroyImmediate(controller->GetGameObject());
    }
}

TEST_F(GameControllerStartTest, ALevelWhoseFileCannotBeReadIsNotStarted) {
    t.WriteAsset("Map/8.json", "not a level file\n");
    for (const int mapID : {999, 8}) {
        SCOPED_TRACE(mapID);
        errors = 0;
        twofold::SceneHelper::SetNextMapID(mapID);
        GameController* controller = AddController();
        t.RunFrames(3);
        EXPECT_EQ(Errors(), 1) << "one message naming the level and its file";
        EXPECT_EQ(controller->GetPlayer(), nullptr);
        EXPECT_FALSE(controller->IsInState(twofold::GameControllerStatePlaying::GetInstance()));
        EXPECT_FALSE(page->IsExistMapData());
        engine::DestroyImmediate(controller->GetGameObject());
    }
}

TEST_F(GameControllerStartTest, AnUnreadableNextMapLeavesTheShownLevelPlaying) {
    WriteLevel(7, 1);
    twofold::SceneHelper::SetNextMapID(7);
    GameController* controller = AddController();
    t.RunFrames(3);
    ASSERT_TRUE(controller->IsInState(twofold::GameControllerStatePlaying::GetInstance()));
    Player* player = controller->GetPlayer();

    GameDataController::GetInstance()->SetNextMapID(999);
    controller->TryStartNextGame();
    EXPECT_EQ(Errors(), 1);
    EXPECT_TRUE(controller->IsInState(twofold::GameControllerStatePlaying::GetInstance()));
    EXPECT_EQ(page->GetCurMapID(), 7);
    EXPECT_EQ(controller->GetPlayer(), player);
}

// The level flow on the game scene's own pages.
class GameControllerStartPagesTest : public ::testing::Test {
  protected:
    GameControllerStartPagesTest() {
        page = twofold::test::OpenLevelPage(t);
        root = twofold::UIRoot::GetInstance();
    }
    GameController* Start() {
        auto* controller = GameObject::Create("GameController")->AddComponent<GameController>();
        controller->TryGameStart();
        return controller;
    }

    TestEngine t;
    UIPageScene* page = nullptr;
    twofold::UIRoot* root = nullptr;
};

TEST_F(GameControllerStartPagesTest, ACommunityLevelAsksForItsCoverAndItsAuthorsHead) {
    NetworkController* network = NetworkController::GetInstance();
    twofold::MapInfo info;
    info.sid = 42;
    info.cover = "https://pictures.example/cover.png";
    info.author_head = "https://pictures.example/head.png";
    info.mapData = std::make_shared<twofold::MapData>();
    network->SetCurMapInfo(info);
    network->SetIsPlayNetworkMap(true);
    Start();
    const struct {
        engine::Image* image;
        const std::string& url;
    } asked[] = {{root->GetPage<twofold::UIPageUGCInGame>()->imageTopic.Get(), info.cover},
                 {root->GetPage<twofold::UIPageShare>()->imageOwnerHead.Get(), info.author_head}};
    for (const auto& a : asked) {
        ASSERT_NE(a.image, nullptr);
        EXPECT_EQ(NetworkController::GetImageUrl(a.image), a.url);
    }
    network->SetIsPlayNetworkMap(false);
}

TEST_F(GameControllerStartPagesTest, MapsSevenAndTwentyShowTheRatePromptTheFirstTimeOnly) {
    GameData::isLoaded = true;  // as after start-up: the page's caption does not reload progress
    GameData::isFinishAllTutorial = true;
    const struct {
        int mapID;
        int language;
        int titleSize;
    } cases[] = {{7, 0, 54}, {20, 1, 65}};
    twofold::UIPageRate* rate = root->GetPage<twofold::UIPageRate>();
    ASSERT_NE(rate, nullptr);
    ASSERT_FALSE(rate->IsShowing());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mapID);
        GameData::languageIndex = c.language;
        twofold::test::WriteLevel(t, c.mapID);
        twofold::SceneHelper::SetNextMapID(c.mapID);
        GameController* controller = Start();
        EXPECT_TRUE(rate->IsShowing());
        EXPECT_EQ(rate->textTitleSize->GetFontSize(), c.titleSize);
        rate->Close();
        engine::DestroyImmediate(controller->GetGameObject());

        controller = Start();
        EXPECT_FALSE(rate->IsShowing()) << "once per map";
        engine::DestroyImmediate(controller->GetGameObject());
    }
}

}  // namespace
