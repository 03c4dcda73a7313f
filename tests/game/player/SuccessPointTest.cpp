/*
 * Checks when a SuccessPoint completes a level and where that leads for story, pack, community,
 * tutorial and editor play. SuccessPointTest opens a level and adds an exit and a picture piece by
 * hand. A test then sets up the saved state, calls EnterExit and reads the result from the
 * controller's state, the next scene, GameData or the posted requests. The exit is entered by a
 * direct call, not through physics. Much of the state is static, so loops over several cases reset
 * what they read. SuccessPointReportTest adds doubles that record native calls.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/device/Device.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/community/UIPageUGCInGame.h"
#include "game/content/GameData.h"
#include "game/content/GameDataController.h"
#include "game/content/GameSetting.h"
#include "game/content/MapDataUtils.h"
#include "game/core/Actor.h"
#include "game/core/TimeHelper.h"
#include "game/editor/UIPageEditorPhone.h"
#include "game/flow/CommonLoading.h"
#include "game/flow/GameController.h"
#include "game/flow/GameControllerStateCG.h"
#include "game/flow/GameControllerStatePlaying.h"
#include "game/flow/SceneHelper.h"
#include "game/frontend/UIPageDLCSuccess.h"
#include "game/frontend/UIPageWorld.h"
#include "game/level_ui/UIPageScene.h"
#include "game/online/AndroidHelper.h"
#include "game/online/NetworkController.h"
#include "game/player/Player.h"
#include "game/player/SuccessPoint.h"
#include "game/story/TutorialController.h"
#include "game/ui/UIRoot.h"
#include "game/ui/UIUtils.h"
#include "tests/support/LevelScene.h"
#include "tests/support/NativeDoubles.h"
#include "tests/support/ServerDouble.h"
#include "tests/support/TestEngine.h"

using engine::GameObject;
using twofold::AbilityType;
using twofold::Actor;
using twofold::GameController;
using twofold::GameData;
using twofold::GameDataController;
using twofold::GameSetting;
using twofold::SceneHelper;
using twofold::SuccessPoint;
using twofold::test::ServerDouble;
using twofold::test::TestEngine;

namespace {

// A level playing map `mapID` with its player, a success point and one picture piece, in the
// inside world, on a build without the community unless a test turns it on.
class SuccessPointTest : public ::testing::Test {
  protected:
    // The member `t` is constructed before this body runs, so an engine exists when the scene is
    // built.
    SuccessPointTest() {
        GameSetting::IS_UGC_VERSION = false;
        const twofold::test::LevelScene scene = twofold::test::BuildLevelScene();
        page = scene.page;
        tutorial = scene.tutorial;
        // The pack result page beside the level page; the root finds its pages when it is made.
        GameObject* rootObject = page->GetGameObject()->GetParent();
        twofold::UIPageDLCSuccess::CreatPage(rootObject);
        // Destroyed immediately, so the old root is gone before its successor is added.
        // ResultPage() later asks the new root for the page.
        engine::DestroyImmediate(rootObject->GetComponent<twofold::UIRoot>());
        rootObject->AddComponent<twofold::UIRoot>();
    }

    // Leaves the level short of completion, because the piece is still shown. The ASSERTs return
    // from this helper alone, not from the test that called it.
    void StartLevel(int mapID) {
        controller = twofold::test::OpenLevel(t, mapID);
        ASSERT_TRUE(controller->IsInState(twofold::GameControllerStatePlaying::GetInstance()));
        if (!controller->GetPlayer()) controller->CreatPlayer();
        ASSERT_NE(controller->GetPlayer(), nullptr);
        // -1 stands for no scene requested. Tests compare with it to show that an exit did not ask
        // for a scene change.
        SceneHelper::SetNextSceneID(-1);

        auto* exitActor = twofold::UIUtils::CreatImage()->GetGameObject()->AddComponent<Actor>();
        exitActor->AddAbility(std::make_unique<SuccessPoint>());
        // The actor took over the ability through the unique_ptr. `point` is a borrowed pointer
        // that lives as long as the actor.
        point = exitActor->GetAbility<SuccessPoint>(AbilityType::SUCCESSPOINT);
        piece = twofold::UIUtils::CreatImage()->GetGameObject()->AddComponent<Actor>();
        piece->AddAbility(AbilityType::OBJECTSUCCESS);
        // The exit reacts in the inside world only, so a test that wants a refusal has to switch
        // this off itself.
        GameDataController::GetInstance()->SetIsInside(true);
    }
    // Ready to complete: the piece is collected.
    void StartReady(int mapID) {
        StartLevel(mapID);
        piece->HideGameObject();
    }
    // Enters the exit; a pack result page it opened is counted and closed again.
    void EnterExit() {
        // Closing the page again makes IsShowing() tell of a new opening on the next call, which
        // is what the counter needs. The hub and level text are copied first, so tests can read
        // them after the page has closed.
        point->OnEnterSuccessPoint(controller->GetPlayer()->myGameObject.Get());
        twofold::UIPageDLCSuccess* result = ResultPage();
        if (result && result->IsShowing()) {
            ++packResultsShown;
            resultPortal = result->mapIDForDLCPortal;
            resultLevel = result->textDLCLevel->GetText();
            result->Close();
        }
    }
    // Null when there is no root, which EnterExit treats as no page shown.
    static twofold::UIPageDLCSuccess* ResultPage() {
        twofold::UIRoot* root = twofold::UIRoot::GetInstance();
        return root ? root->GetPage<twofold::UIPageDLCSuccess>() : nullptr;
    }
    // Counts over the whole life of the server double, so tests that enter more than once compare
    // with a number taken beforehand.
    size_t FinishRequests() {
        size_t count = 0;
        for (const auto& request : server.Posted())
            count += request.reqType == "stage_finish";
        return count;
    }
    bool IsInCG() { return controller->IsInState(twofold::GameControllerStateCG::GetInstance()); }

    // Declared first and therefore destroyed last, after the server double. The raw pointers below
    // are borrowed from the scene.
    TestEngine t;
    twofold::test::ServerDouble server;
    twofold::UIPageScene* page = nullptr;
    twofold::TutorialController* tutorial = nullptr;
    GameController* controller = nullptr;
    SuccessPoint* point = nullptr;
    Actor* piece = nullptr;
    // The pack result pages the exit opened, the last one's hub and level text.
    int packResultsShown = 0;
    int resultPortal = 0;
    std::string resultLevel;
};

// Lifts one obstacle at a time: a piece still shown, the outside world, an object that is not the
// player. With all of them gone the count rises to 1, and a further entry without a new level
// start leaves it there.
TEST_F(SuccessPointTest, ReactsOnlyToThePlayerInsideWithNoPieceLeft) {
    StartLevel(3);
    // Flags are indexed by map number minus one, so [2] is map 3. Marked as seen, the level goes
    // to the world map, which is what GetShowWorldCount() counts. Unseen, it would enter the CG
    // state and the count would stay 0.
    GameData::isShowedCG[2] = true;
    GameObject* box = GameObject::CreateUI("Box");

    EnterExit();
    EXPECT_EQ(point->GetShowWorldCount(), 0) << "a piece is still shown";
    piece->HideGameObject();
    GameDataController::GetInstance()->SetIsInside(false);
    EnterExit();
    EXPECT_EQ(point->GetShowWorldCount(), 0) << "outside world";
    GameDataController::GetInstance()->SetIsInside(true);
    point->OnEnterSuccessPoint(box);
    EXPECT_EQ(point->GetShowWorldCount(), 0) << "not the player";
    EnterExit();
    EXPECT_EQ(point->GetShowWorldCount(), 1);
    EnterExit();
    EXPECT_EQ(point->GetShowWorldCount(), 1) << "completed once per level start";
}

// The exit's collider is a trigger and is disabled outside, so the player can't set it off there.
TEST_F(SuccessPointTest, ColliderFollowsTheWorld) {
    StartLevel(3);
    auto* collider = point->GetActor()->GetGameObject()->GetComponent<engine::BoxCollider2D>();
    ASSERT_NE(collider, nullptr);
    EXPECT_TRUE(collider->IsTrigger());
    point->OnChangeToOutsideWorld();
    EXPECT_FALSE(collider->IsEnabled());
    point->OnChangeToInsideWorld();
    EXPECT_TRUE(collider->IsEnabled());
}

// With isShowedCG[2] still false, map 3 enters the CG state and marks itself as seen. The world
// map is not shown and no next scene is requested yet.
TEST_F(SuccessPointTest, StoryFirstTimeGoesToTheChapterEndBoard) {
    StartReady(3);
    EnterExit();
    EXPECT_TRUE(IsInCG());
    EXPECT_TRUE(GameData::isShowedCG[2]);
    EXPECT_EQ(point->GetShowWorldCount(), 0);
    EXPECT_EQ(SceneHelper::GetNextSceneID(), -1);
}

TEST_F(SuccessPointTest, FirstStoryCompletionsGrantTheirAchievementsInTheCommunityBuild) {
    struct Case {
        const char* name;
        int mapID;
        bool isAllCollected;
        // Indices into isAchievemented in rising order, because the scan below collects them that
        // way.
        std::vector<int> granted;
    };
    const Case cases[] = {
        {"map 1", 1, false, {1}},
        {"map 2 grants nothing", 2, false, {}},
        {"map 19", 19, false, {5}},
        {"the ending with pieces missing", 32, false, {7, 8}},
        {"the ending with every piece", 32, true, {7, 9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Achievements and seen flags are cleared for each case, since both decide what is
        // granted. collectCount is not cleared here, so the case that fills it comes last.
        GameData::isAchievemented = {};
        GameData::isShowedCG = {};
        GameSetting::IS_UGC_VERSION = true;
        StartReady(c.mapID);
        if (c.isAllCollected) {
            // Maps 1 to 31 get their full totals in the saved counts at indices 0 to 30. The count
            // of map 32, the one being played, is set on the data controller instead.
            for (int m = 1; m < c.mapID; ++m)
                GameData::collectCount[static_cast<size_t>(m - 1)] =
                    twofold::MapDataUtils::GetCollectTotalCount(m);
            GameDataController::GetInstance()->SetCollectCount(
                twofold::MapDataUtils::GetCollectTotalCount(c.mapID));
        }
        EnterExit();
        std::vector<int> granted;
        for (int i = 0; i < GameData::ACHIEVEMENT_COUNT; ++i)
            if (GameData::isAchievemented[static_cast<size_t>(i)]) granted.push_back(i);
        EXPECT_EQ(granted, c.granted);
        // Removes this case's controller before the next one opens its level.
        engine::DestroyImmediate(controller->GetGameObject());
    }
}

// For map 3, a saved level of 2 rises to 3 and the world map opens at 3. A saved level of 10 is
// not lowered, and the world map opens at 2, the index of map 3.
TEST_F(SuccessPointTest, StorySeenBeforeRecordsProgressAndOpensTheWorldMap) {
    struct Case {
        int curLevelBefore;
        int curLevelAfter;
        int worldLevel;
    };
    const Case cases[] = {
        {2, 3, 3},    // first finish of the newest level
        {10, 10, 2},  // replay: progress kept, the world map shows the level's index
    };
    StartReady(3);
    GameData::isShowedCG[2] = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.curLevelBefore);
        // Without a new start the exit would ignore the second case, as it completes once per
        // attempt.
        point->OnGameStateEnterStart();  // the level is played again
        SceneHelper::SetNextSceneID(-1);
        GameData::curLevel = c.curLevelBefore;
        // The count keeps growing over the cases, so only its difference is compared.
        const int shown = point->GetShowWorldCount();
        EnterExit();
        EXPECT_FALSE(IsInCG());
        EXPECT_EQ(point->GetShowWorldCount(), shown + 1);
        EXPECT_EQ(GameData::curLevel, c.curLevelAfter);
        EXPECT_EQ(twofold::UIPageWorld::GetWorldCurLevel(), c.worldLevel);
        EXPECT_EQ(SceneHelper::GetNextSceneID(), SceneHelper::SCENE_WORLD);
        EXPECT_TRUE(SuccessPoint::isSuccessed);
    }
}

// Progress normally becomes the number of the finished map, but map 32 gives 31. ShowWorld() is
// called directly, which skips the conditions for entering the exit.
TEST_F(SuccessPointTest, LastStoryLevelClampsProgress) {
    StartReady(32);
    GameData::curLevel = 20;
    point->ShowWorld();
    EXPECT_EQ(GameData::curLevel, 31);
}

// A result is stored only when it beats the saved one: 3 replaces 1, then 2 leaves the 3 in place.
TEST_F(SuccessPointTest, BestCollectCountIsKept) {
    StartReady(3);
    GameData::collectCount[2] = 1;
    GameDataController::GetInstance()->SetCollectCount(3);
    point->ShowWorld();
    EXPECT_EQ(GameData::collectCount[2], 3);
    GameDataController::GetInstance()->SetCollectCount(2);
    point->ShowWorld();
    EXPECT_EQ(GameData::collectCount[2], 3);
}

// The replay flag takes precedence over the story path. Map 3 is unseen here, yet it does not
// enter the CG state, its flag stays false and curLevel stays 0. The flag is used up by the
// finish.
TEST_F(SuccessPointTest, TutorialReplayReturnsToTheStartSceneAndRecordsNothing) {
    StartReady(3);
    GameData::isPlayFromTutorial = true;
    EnterExit();
    EXPECT_FALSE(GameData::isPlayFromTutorial);
    EXPECT_EQ(SceneHelper::GetNextSceneID(), SceneHelper::SCENE_START);
    EXPECT_FALSE(GameData::isShowedCG[2]);
    EXPECT_EQ(GameData::curLevel, 0);
    EXPECT_FALSE(IsInCG());
}

// Read from the fixture's copies, as EnterExit has already closed the page. A pack finish neither
// sets isSuccessed nor enters the CG state.
TEST_F(SuccessPointTest, PackLevelShowsItsResultPage) {
    StartReady(212);
    EnterExit();
    EXPECT_EQ(packResultsShown, 1);
    EXPECT_EQ(resultPortal, 402);
    EXPECT_EQ(resultLevel, "1 - 2");
    EXPECT_FALSE(SuccessPoint::isSuccessed);
    EXPECT_FALSE(IsInCG());
}

// A community finish is one request per attempt, and re-entering the trigger does not repeat it.
// Story results such as the CG state, the next scene and isSuccessed stay untouched.
TEST_F(SuccessPointTest, CommunityFinishIsSentOnceWhileTheRequestRuns) {
    GameSetting::IS_UGC_VERSION = true;
    StartReady(5);
    twofold::NetworkController* network = twofold::NetworkController::GetInstance();
    network->SetIsPlayNetworkMap(true);
    const size_t before = FinishRequests();

    EnterExit();
    EXPECT_EQ(FinishRequests(), before + 1);
    EXPECT_FALSE(SuccessPoint::isSuccessed);
    // The player leaves and re-enters the trigger before the reply.
    point->OnChangeToOutsideWorld();
    point->OnChangeToInsideWorld();
    EnterExit();
    EXPECT_EQ(FinishRequests(), before + 1);
    EXPECT_FALSE(IsInCG());
    EXPECT_EQ(SceneHelper::GetNextSceneID(), -1);

    // Starts a new attempt while no frame has run since the first request. Permission to send
    // again therefore comes from the start, not from a reply.
    point->OnGameStateEnterStart();
    EnterExit();
    EXPECT_EQ(FinishRequests(), before + 2) << "a new attempt may send again";
}

TEST_F(SuccessPointTest, PackAndCommunityFinishesRunOncePerAttemptUntilARestart) {
    const struct {
        const char* what;
        int mapID;
        bool isCommunity;
    } cases[] = {{"pack level", 212, false}, {"community level", 5, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameSetting::IS_UGC_VERSION = c.isCommunity;
        packResultsShown = 0;
        StartReady(c.mapID);
        twofold::NetworkController::GetInstance()->SetIsPlayNetworkMap(c.isCommunity);
        const size_t requestsBefore = FinishRequests();
        // Adds result pages and requests so that both kinds share the same checks. In each case
        // one of the two stays at zero: pack levels open the page, community levels post.
        auto finishes = [&] {
            return static_cast<size_t>(packResultsShown) + FinishRequests() - requestsBefore;
        };

        EnterExit();
        // Out of the trigger and back in while the result page or the upload is under way.
        point->OnChangeToOutsideWorld();
        point->OnChangeToInsideWorld();
        EnterExit();
        EXPECT_EQ(finishes(), 1u);
        // Still set after leaving and re-entering; this is what holds back a second finish until
        // the restart clears it.
        EXPECT_TRUE(point->IsFinishing());

        // A restart (the player's death, or the restart key) is a new attempt.
        point->OnGameStateEnterRestart();
        EXPECT_FALSE(point->IsFinishing());
        EnterExit();
        EXPECT_EQ(finishes(), 2u);
        // The flag sits in the network controller, which this loop does not recreate, so it is
        // switched off by hand.
        twofold::NetworkController::GetInstance()->SetIsPlayNetworkMap(false);
        engine::DestroyImmediate(controller->GetGameObject());
        twofold::TimeHelper::SetTimeScale(1.0f);  // the result page froze the level
    }
}

// Follows the loading panel from the request to the reply. It is active as soon as the exit is
// entered and closes when the frames below deliver the scripted answer.
TEST_F(SuccessPointTest, CommunityFinishWaitsOnThePanelUntilTheReply) {
    GameSetting::IS_UGC_VERSION = true;
    StartReady(5);
    // The fixture's page is given its panel here, before the exit is entered, so that the test has
    // one to observe.
    page->commonLoading = twofold::CommonLoading::CreatPanel(page->GetGameObject());
    twofold::NetworkController::GetInstance()->SetIsPlayNetworkMap(true);
    // 12.3456 s is 12345.6 ms. The request must carry 12345, so the fraction is cut off; rounding
    // would give 12346.
    page->OnPlayingTimeChange(12.3456f);
    // Scripted before the exit is entered, because the request is posted during that call.
    server.Script("stage_finish", {ServerDouble::Reply(R"({"body":{"time_cost":12345}})")});

    EnterExit();
    ASSERT_EQ(FinishRequests(), 1u);
    EXPECT_EQ(server.Posted().back().body["time_cost"], 12345) << "whole ms, 32-bit";
    twofold::CommonLoading* loading = page->commonLoading.Get();
    EXPECT_TRUE(loading->GetGameObject()->ActiveSelf());
    EXPECT_EQ(loading->GetCurLoadType(), twofold::CommonLoadType::FINISH_STAGE);
    t.RunFrames(2);
    EXPECT_FALSE(loading->GetGameObject()->ActiveSelf()) << "the reply closes it";
    EXPECT_EQ(loading->textContent->GetText(), "StageFinishSuccess");
}

// A level started from the editor ends its test play and reports success to the publishing flow.
// Map 3 is unseen, but it neither enters the CG state nor gets marked, and no scene is requested.
TEST_F(SuccessPointTest, EditorTestPlayStopsAndRecordsNothing) {
    StartReady(3);
    twofold::UIPageEditorPhone::IsPlayingFromEditor = true;
    twofold::UIPageUGCInGame::SetIsPublishPlay(true);
    EnterExit();
    EXPECT_FALSE(twofold::UIPageEditorPhone::IsPlayingFromEditor);
    EXPECT_TRUE(twofold::UIPageUGCInGame::GetIsPublishPlaySuccess());
    EXPECT_FALSE(IsInCG());
    EXPECT_FALSE(GameData::isShowedCG[2]);
    EXPECT_EQ(SceneHelper::GetNextSceneID(), -1);
}

// Entering the exit during this tutorial step only notes that the level will succeed. A restart
// clears the shown tip but keeps that note, and OnSuccess() then completes the level without
// another entry.
TEST_F(SuccessPointTest, EagleBackTutorialWaitsForTheTip) {
    StartReady(3);
    tutorial->TryTutorial(twofold::TutorialType::EagleBack);
    ASSERT_TRUE(tutorial->IsInTutorialType(twofold::TutorialType::EagleBack));
    EnterExit();
    EXPECT_TRUE(point->IsWillSuccess());
    EXPECT_FALSE(IsInCG());
    point->OnGameStateEnterRestart();
    EXPECT_FALSE(point->isShowedTip);
    EXPECT_TRUE(point->IsWillSuccess());
    point->OnSuccess();
    EXPECT_TRUE(IsInCG());
}

// The counterpart of the test above for a level already seen: OnSuccess() closes the whole
// tutorial and requests the world scene instead of entering the CG state.
TEST_F(SuccessPointTest, EagleBackAtASeenLevelEndsTheTutorialsAndOpensTheWorldMap) {
    StartReady(3);
    tutorial->TryTutorial(twofold::TutorialType::EagleBack);
    ASSERT_TRUE(tutorial->IsInTutorialType(twofold::TutorialType::EagleBack));
    // The step's own tips answered. Its texts read the saved settings first, so the seen
    // level is marked after it.
    if (twofold::UIPageScene* page = twofold::GameController::GetUIPageScene()) page->HideTip(true);
    GameData::isShowedCG[2] = true;
    point->OnSuccess();
    EXPECT_TRUE(GameData::isFinishAllTutorial);
    EXPECT_EQ(tutorial->GetCurTutorialType(), twofold::TutorialType::Null);
    EXPECT_EQ(SceneHelper::GetNextSceneID(), SceneHelper::SCENE_WORLD);
}

// A plain number in the actor's config names the next map, so "17" gives 17. With no config, or
// one that doesn't parse, map 3 falls back to 3 + 1 = 4.
TEST_F(SuccessPointTest, NextMapComesFromTheConfig) {
    StartLevel(3);
    EXPECT_EQ(point->GetNextMapID(), 4);
    point->GetActor()->SetConfig("17");
    EXPECT_EQ(point->GetNextMapID(), 17);
    point->GetActor()->SetConfig("x7");
    EXPECT_EQ(point->GetNextMapID(), 4);
    // The config is the number alone: anything around it falls back to the next map.
    for (const char* config : {"+17", " 17", "17 ", "17x"}) {
        point->GetActor()->SetConfig(config);
        EXPECT_EQ(point->GetNextMapID(), 4) << '"' << config << '"';
    }
}

// Completions as the channel SDK's analytics and the attribution service hear of them.
class SuccessPointReportTest : public SuccessPointTest {
  protected:
    // The base fixture is complete before `doubles` is made, so the engine from t.Get() is ready
    // to receive them.
    SuccessPointReportTest() : doubles(t.Get()) {
        // Maps level 3 to the token that the story test expects the attribution double to have
        // received.
        t.WriteAsset("Config/BuildConfig.json", R"({"attributionTokens": {"level3": "lv0003"}})");
        t.Get().GetDevice().SetPlatform(engine::Device::PlatformKind::Android);
        // These two flags choose the channel build. The last test swaps them to show that the
        // other build reports nothing.
        GameSetting::IS_ANDROID_GP_VERSION = false;
        GameSetting::IS_ANDROID_VESSIMORA_VERSION = true;
        twofold::AndroidHelper::CreateBridgeObject();
    }
    // Compares the whole call including the quotes, so "level_2" is not found in a recorded
    // "level_2_2".
    bool Reported(const std::string& label) const {
        const std::string call = "AnalyticsOnEvent(\"" + label + "\")";
        for (const std::string& described : doubles.bridge->Described()) {
            if (described == call) return true;
        }
        return false;
    }

    twofold::test::NativeDoubles doubles;
};

// Finishing map 2 raises curLevel from 1 to 2. That step sends the analytics label of the finished
// level and the attribution event of the level now reached, which is level 3.
TEST_F(SuccessPointReportTest, StoryLevelTwoReportsItsLabelAndTheThirdLevelsEventOnce) {
    StartReady(2);
    GameData::isShowedCG[1] = true;
    GameData::curLevel = 1;
    EnterExit();
    EXPECT_EQ(GameData::curLevel, 2);
    EXPECT_TRUE(Reported("level_2"));
    EXPECT_EQ(doubles.attribution->tokens, std::vector<std::string>{"lv0003"});

    // Replayed, curLevel stays: no second level-3 event.
    SuccessPoint::isSuccessed = false;
    EnterExit();
    EXPECT_EQ(doubles.attribution->tokens.size(), 1u);
}

// A pack level sends an analytics label with two numbers and no attribution token. The second half
// repeats the finish under the other channel flag.
TEST_F(SuccessPointReportTest, PackLevelsReportPackAndLevelAndOtherBuildsNothing) {
    StartReady(212);
    EnterExit();
    EXPECT_TRUE(Reported("level_2_2"));
    EXPECT_TRUE(doubles.attribution->tokens.empty());

    GameSetting::IS_ANDROID_VESSIMORA_VERSION = false;
    GameSetting::IS_ANDROID_GP_VERSION = true;
    // Drops the calls recorded by the first finish, so the final check sees the second one alone.
    doubles.bridge->Clear();
    point->OnGameStateEnterRestart();  // a new attempt
    EnterExit();
    // Shows that the second completion really ran. Otherwise an empty bridge could simply mean
    // that nothing happened.
    EXPECT_EQ(packResultsShown, 2) << "completed again";
    EXPECT_TRUE(doubles.bridge->Described().empty());
}

}  // namespace
