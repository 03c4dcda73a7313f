/*
 * Sets one class after another back to its starting state, so that a test doesn't begin with what
 * the one before it left. It goes from the game's data and settings to the objects made on demand,
 * then to flags, caches and queues, and ends by wiring the event handlers again. Nothing here
 * finds classes by itself: one that gains static state needs its own line.
 */
#include "tests/support/ProcessState.h"

#include "engine/render/RenderWorkers.h"
#include "game/community/UIPageUGCInGame.h"
#include "game/community/UserInfo.h"
#include "game/content/GameData.h"
#include "game/content/GameDataController.h"
#include "game/content/GameSetting.h"
#include "game/content/GameString.h"
#include "game/content/MapDataUtils.h"
#include "game/content/RunMode.h"
#include "game/core/ActionController.h"
#include "game/core/ActorManager.h"
#include "game/core/EventHub.h"
#include "game/core/GameUtils.h"
#include "game/core/LevelView.h"
#include "game/core/ProfileHelper.h"
#include "game/flow/SceneHelper.h"
#include "game/frontend/GameWiring.h"
#include "game/frontend/UIPageDLCSuccess.h"
#include "game/frontend/UIPageSendGiftAndShop.h"
#include "game/frontend/UIPageWorld.h"
#include "game/level_ui/UIPageDetail.h"
#include "game/level_ui/UIPageScene.h"
#include "game/look/AtlasHelper.h"
#include "game/look/FontHelper.h"
#include "game/look/MaterialHelper.h"
#include "game/look/OutLog.h"
#include "game/objects/EffectController.h"
#include "game/objects/Gravity.h"
#include "game/objects/Portal.h"
#include "game/online/ADHelper.h"
#include "game/online/AndroidHelper.h"
#include "game/online/BuildConfig.h"
#include "game/online/GAHelper.h"
#include "game/online/NetworkController.h"
#include "game/online/PushHelper.h"
#include "game/player/CheckPoint.h"
#include "game/player/SuccessPoint.h"
#include "game/story/StroyController.h"
#include "game/story/VideoController.h"

namespace twofold::test {

void ResetGameProcessState() {
    GameData::ResetToDefaults();
    GameSetting::ResetToDefaults();

    // These are called on the classes, with no object at hand.
    ActorManager::OnDestroyed();
    GameDataController::OnDestroyed();
    ActionController::OnDestroyed();
    AtlasHelper::OnDestroyed();
    MaterialHelper::OnDestroyed();
    EffectController::OnDestroyed();
    StroyController::OnDestroyed();
    VideoController::OnDestroyed();
    FontHelper::OnDestroyed();

    RunMode::ResetToDefaults();

    SceneHelper::ResetToDefaults();
    GameString::ResetToDefaults();
    GameUtils::ResetToDefaults();
    OutLog::ResetToDefaults();
    ProfileHelper::ResetToDefaults();
    ADHelper::ResetToDefaults();
    AndroidHelper::ResetToDefaults();
    // Let go through OnDestroyed like the group further up, although it stands among the plain
    // resets.
    BuildConfig::OnDestroyed();
    GAHelper::ResetToDefaults();
    NetworkController::ResetToDefaults();
    UIPageDLCSuccess::ResetToDefaults();
    // This class is put back flag by flag, as are several below, so a further static flag in one
    // of them stays as the last test left it until a line for it is added here.
    UIPageUGCInGame::SetIsPublishPlay(false);
    UIPageUGCInGame::SetIsPublishPlaySuccess(false);
    // This and the detail type below go back to -1, not to 0.
    UIPageWorld::SetWorldCurLevel(-1);
    UIPageDetail::SetCurDetailType(-1);
    UIPageScene::IsBornEaglePos = false;
    LevelView::ResetToDefaults();
    SuccessPoint::isSuccessed = false;
    Portal::ResetToDefaults();
    CheckPoint::ResetToDefaults();
    // Entries added by one test would otherwise still be in the container when the next one reads
    // it.
    MapDataUtils::netMapMemoryGridPoss.clear();
    PushHelper::ResetToDefaults();
    Gravity::ForgetFrictionMaterial();
    UIPageSendGiftAndShop::mySkin.clear();
    UserInfo::ResetToDefaults();
    engine::RenderWorkers::SetThreadCount(0);
    // Every test runs with the handlers the game wires at start-up.
    EventHub::ResetToDefaults();
    // Comes after the EventHub reset; in the other order the reset would undo the wiring just
    // made.
    WireGameEvents();
}

}  // namespace twofold::test
