/*
 * Checks that resetting the game's process state really clears what a played level leaves in
 * statics and singletons. A helper plays a level, gives each piece of state a value unlike its
 * starting one and lets the engine end; the test then resets and compares piece by piece. A value
 * set in the helper and its check in the test belong together: a check on state that was never
 * changed would pass without proving anything. New process-wide state therefore needs a line in
 * both places.
 */
#include "tests/support/ProcessState.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/community/UIPageUGCInGame.h"
#include "game/content/GameData.h"
#include "game/content/GameDataController.h"
#include "game/content/GameSetting.h"
#include "game/content/GameString.h"
#include "game/content/MapDataUtils.h"
#include "game/content/ShownLevel.h"
#include "game/content/TutorialState.h"
#include "game/core/ActionController.h"
#include "game/core/ActorManager.h"
#include "game/core/GameUtils.h"
#include "game/core/LevelView.h"
#include "game/editor/UIPageEditorPhone.h"
#include "game/flow/GameController.h"
#include "game/flow/GameMgr.h"
#include "game/flow/SceneHelper.h"
#include "game/frontend/UIPageDLCSuccess.h"
#include "game/frontend/UIPageWorld.h"
#include "game/level_ui/UIPageDetail.h"
#include "game/level_ui/UIPageScene.h"
#include "game/look/AtlasHelper.h"
#include "game/look/MaterialHelper.h"
#include "game/objects/EffectController.h"
#include "game/objects/Portal.h"
#include "game/online/ADHelper.h"
#include "game/online/AndroidHelper.h"
#include "game/online/BuildConfig.h"
#include "game/online/GAHelper.h"
#include "game/online/NetworkController.h"
#include "game/online/PushHelper.h"
#include "game/player/CameraConreoller.h"
#include "game/player/InputController.h"
#include "game/player/SuccessPoint.h"
#include "game/story/StroyController.h"
#include "game/story/TutorialController.h"
#include "game/story/VideoController.h"
#include "game/ui/UIRoot.h"
#include "game/ui/UIRootMain.h"
#include "tests/support/LevelScene.h"
#include "tests/support/TestEngine.h"

namespace {

using namespace twofold;

// Plays a level, leaves a mark on every piece of process state, ends the engine.
void PlayAndLeaveEverythingSet() {
    // A local, so the engine ends when this function returns, while the statics set below live on
    // for the reset to clear.
    test::TestEngine t;
    test::BuildLevelScene();
    GameController* controller = test::OpenLevel(t, 3);
    // A failed ASSERT leaves only this function, which must return void for it; the test goes on
    // with the reset.
    ASSERT_NE(controller, nullptr);
    if (!controller->GetPlayer()) controller->CreatPlayer();

    // Asking for the instance is enough to create it, so there is something for the reset to drop.
    ActorManager::GetInstance();
    GameDataController::GetInstance()->AddColletCount();
    ActionController::GetInstance();
    AtlasHelper::GetInstance()->GetSceneAtlas();
    MaterialHelper::GetInstance()->LoadAll();
    EffectController::GetInstance()->PlayEffect("ef_", 0.0f, 0.0f, false, false);
    StroyController::GetInstance()->OnEnterStroy1();
    VideoController::CreatController(nullptr, nullptr)->PlayVideo(0);
    NetworkController::GetInstance()->SetIsPlayNetworkMap(true);

    GameData::curLevel = 12;
    GameData::isLoaded = true;
    GameSetting::IS_OPEN_EDITOR = true;
    // False because the reset value of this flag is true, unlike the flags around it.
    GameSetting::IS_UGC_VERSION = false;
    UIPageEditorPhone::IsPlayingFromEditor = true;
    SceneHelper::SetNextSceneID(SceneHelper::SCENE_WORLD);
    SceneHelper::SetNextMapID(7);
    GameString::GameStrings_English = std::vector<std::string>{"text"};
    GameString::isLoaded = true;
    GameUtils::SetMallList({1}, {2}, {3}, {4}, {5}, {6}, {7}, {8}, {9}, {10});
    // Engages the optional with an empty value; the reset must disengage it, not just empty it.
    GameUtils::itemPackages.emplace();
    ADHelper::HandleRewardBasedVideoClosed();
    UIPageDLCSuccess::OnGameStateEnterStart();
    UIPageUGCInGame::SetIsPublishPlay(true);
    UIPageUGCInGame::SetIsPublishPlaySuccess(true);
    UIPageWorld::SetWorldCurLevel(5);
    UIPageDetail::SetCurDetailType(4);
    GAHelper::SendEvent("Restart");
    UIPageScene::IsBornEaglePos = true;
    // Static, because the current-view pointer still refers to it after this function returns,
    // until the reset clears it.
    static LevelView strayView;
    LevelView::SetCurrent(&strayView);
    SuccessPoint::isSuccessed = true;
    Portal::PlayerPos = {100.0f, 200.0f};
    MapDataUtils::netMapMemoryGridPoss = {{1.0f, 2.0f}};
    PushHelper::isPassAllLevel = true;
    // Any text other than the starting one will do; the test expects the exact starting text back.
    PushHelper::tip24_cn = "changed";
    AndroidHelper::CreateBridgeObject()->OpenAlbum(AndroidHelper::ALBUM_TAG_MAP_COVER);
    AndroidHelper::SetQuitApplication([] {});
    // Made while the engine runs, since it is read from that engine's assets.
    BuildConfig::GetInstance();
    // Lets one frame pass with everything set, before the engine ends.
    t.RunFrames(1);
}

TEST(ProcessState, ResetAfterALevelLeavesNothingOfItBehind) {
    // The order matters: the engine and its scene are gone before the reset, so the reset has to
    // cope with state that outlived them.
    PlayAndLeaveEverythingSet();
    test::ResetGameProcessState();

    // IsInstanceNull looks without creating. GetInstance on a singleton like StroyController makes
    // a new one and would hide whether the old one was dropped.
    EXPECT_TRUE(ActorManager::IsInstanceNull());
    EXPECT_TRUE(GameDataController::IsInstanceNull());
    EXPECT_TRUE(ActionController::IsInstanceNull());
    EXPECT_TRUE(AtlasHelper::IsInstanceNull());
    EXPECT_TRUE(MaterialHelper::IsInstanceNull());
    EXPECT_TRUE(EffectController::IsInstanceNull());
    EXPECT_TRUE(StroyController::IsInstanceNull());
    // Comes after the null check because this call creates the instance again. The new one must
    // not know the calls recorded by the old.
    EXPECT_TRUE(StroyController::GetInstance()->GetRecentCalls().empty()) << "made afresh";
    // The scene singletons went with their objects.
    EXPECT_EQ(GameController::GetInstance(), nullptr);
    // For the scene singletons GetInstance gives null when there is none, so it can be asked
    // directly.
    EXPECT_EQ(UIRoot::GetInstance(), nullptr);
    EXPECT_EQ(UIRootMain::GetInstance(), nullptr);
    EXPECT_EQ(GameMgr::GetInstance(), nullptr);
    EXPECT_EQ(CameraConreoller::GetInstance(), nullptr);
    EXPECT_EQ(InputController::GetInstance(), nullptr);
    EXPECT_EQ(TutorialController::GetInstance(), nullptr);
    EXPECT_EQ(VideoController::GetInstance(), nullptr);
    EXPECT_EQ(TutorialState::Current(), nullptr);
    EXPECT_TRUE(NetworkController::IsInstanceNull());

    EXPECT_EQ(GameData::curLevel, 0);
    EXPECT_FALSE(GameData::isLoaded);
    EXPECT_FALSE(GameSetting::IS_OPEN_EDITOR);
    EXPECT_TRUE(GameSetting::IS_UGC_VERSION);
    EXPECT_FALSE(UIPageEditorPhone::IsPlayingFromEditor);
    // With no next scene set the id is -1, while the map id below starts at 0.
    EXPECT_EQ(SceneHelper::GetNextSceneID(), -1);
    EXPECT_EQ(SceneHelper::GetNextMapID(), 0);
    EXPECT_FALSE(GameString::GameStrings_English);
    EXPECT_FALSE(GameString::isLoaded);
    // Two of the ten lists filled by SetMallList stand for the rest.
    EXPECT_TRUE(GameUtils::giftId.empty());
    EXPECT_TRUE(GameUtils::skinPriority.empty());
    EXPECT_FALSE(GameUtils::itemPackages);
    EXPECT_EQ(ADHelper::PendingCount(), 0);
    EXPECT_EQ(UIPageDLCSuccess::GetTimeStart(), 0.0);
    EXPECT_FALSE(UIPageUGCInGame::GetIsPublishPlay());
    EXPECT_FALSE(UIPageUGCInGame::GetIsPublishPlaySuccess());
    EXPECT_EQ(UIPageWorld::GetWorldCurLevel(), 0) << "read from the saved progress again";
    // -1 is the starting type; the helper set 4.
    EXPECT_EQ(UIPageDetail::GetCurDetailType(), -1);
    EXPECT_EQ(GAHelper::GetPreEventName(), "");
    EXPECT_FALSE(UIPageScene::IsBornEaglePos);
    // The stray view itself still exists as a static; only the pointer to it is cleared.
    EXPECT_EQ(LevelView::Current(), nullptr);
    EXPECT_EQ(ShownLevel::Current(), nullptr) << "the lower folders' view of it goes too";
    EXPECT_FALSE(SuccessPoint::isSuccessed);
    // The starting position is a marker constant, not the origin.
    EXPECT_EQ(Portal::PlayerPos, Portal::PLAYER_POS_NONE);
    EXPECT_TRUE(MapDataUtils::netMapMemoryGridPoss.empty());
    EXPECT_FALSE(PushHelper::isPassAllLevel);
    EXPECT_EQ(PushHelper::tip24_cn, "和她一起冒险，发现隐藏在背后的真相！");
    EXPECT_EQ(AndroidHelper::GetInstance(), nullptr);
    EXPECT_EQ(AndroidHelper::openAlbumTagID, 0);
    EXPECT_TRUE(BuildConfig::IsInstanceNull()) << "read again from the next engine's assets";
}

}  // namespace
