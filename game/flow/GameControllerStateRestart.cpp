/*
 * Puts the current level back to its beginning and hands over to Playing at the next physics step.
 * OnEnter may stop early, either for tutorial stages with their own reset or for a pending rewind.
 * FixedTick runs in these cases too, so the flow moves on to Playing whichever path was taken.
 */
#include "game/flow/GameControllerStateRestart.h"

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "game/content/EventHub.h"
#include "game/content/GameData.h"
#include "game/content/GameDataController.h"
#include "game/content/GameEvents.h"
#include "game/content/GameString.h"
#include "game/content/MapDataUtils.h"
#include "game/content/RunMode.h"
#include "game/content/TutorialState.h"
#include "game/core/ActorManager.h"
#include "game/core/LevelView.h"
#include "game/core/MathUtil.h"
#include "game/core/PhysicsHelper.h"
#include "game/core/PlayerBody.h"
#include "game/flow/GameController.h"

namespace twofold {

namespace {

constexpr int TEXT_GET_PIECE = 46;
constexpr int TEXT_ENTER_THE_DOOR = 30;
const engine::Vector2 RIGHT{1.0f, 0.0f};
const engine::Vector2 DOWN{0.0f, -1.0f};

// Keeps x and y of the screen position and drops z, as the arrows take 2D points.
engine::Vector2 ScreenPosOfCell(int col, int row) {
    const engine::Vector3 pos = MathUtil::GetScreenPosByGirdPos(col, row);
    return {pos.x, pos.y};
}

// The first level's door marks again: two arrows, every lock released, two locks, the hint.
void ShowEnterTheDoorMarks() {
    // The third flag is false, so the third position in each list is only a filler that repeats
    // the first.
    const std::vector<bool> isShow{true, true, false};
    EventHub::Raise(
        TutorialArrowsShown{isShow,
                            {ScreenPosOfCell(8, 4), ScreenPosOfCell(12, 5), ScreenPosOfCell(8, 4)},
                            {RIGHT, DOWN, RIGHT}});
    EventHub::Raise(TutorialLocksReleased{});
    EventHub::Raise(TutorialLocksShown{isShow, {{14.0f, 7.0f}, {17.0f, 8.0f}, {14.0f, 7.0f}}});
    EventHub::Raise(LevelDialogShown{GameString::GetString(TEXT_ENTER_THE_DOOR)});
}

// The early story keeps its own restart; false when the restart is to stop here.
bool RunTutorialRestart(bool hasPage, int mapID) {
    // DLC, community and editor-test levels, and players past the tutorials, take the normal
    // restart.
    if (GameData::isFinishAllTutorial || MapDataUtils::IsDLC(mapID) || RunMode::isPlayNetworkMap ||
        RunMode::isPlayingFromEditor)
        return true;
    const TutorialState* tutorial = TutorialState::Current();
    const TutorialType type = tutorial ? tutorial->curTutorialType : TutorialType::Null;
    // In stage GetPiece with a page, the hint is shown and the test below then still ends the
    // restart.
    if (type == TutorialType::GetPiece && hasPage)
        EventHub::Raise(LevelDialogShown{GameString::GetString(TEXT_GET_PIECE)});
    if (type == TutorialType::PutMemory_2 || type == TutorialType::GetPiece ||
        type == TutorialType::EagleBack) {
        // These stages are reset by the event's listeners, so the caller must not also rebuild the
        // level.
        EventHub::Raise(TutorialSceneReset{});
        return false;
    }
    // The remaining stages get the door marks and go on with the normal restart; a run started
    // from the tutorial goes on without them.
    if (!GameData::isPlayFromTutorial && hasPage) ShowEnterTheDoorMarks();
    return true;
}

bool IsAnyAbilityTutorialGateOpen() {
    return MapDataUtils::IsCanDoTVTutorial() || MapDataUtils::IsCanDoBoomTutorial() ||
           MapDataUtils::IsCanDoBubbleTutorial() ||
           MapDataUtils::IsCanDoDamageableInsideTutorial() ||
           MapDataUtils::IsCanDoDamageableOutsideTutorial() ||
           MapDataUtils::IsCanDoNogravityTutorial();
}

}  // namespace

void GameControllerStateRestart::OnEnter(GameController* owner) {
    const bool hasPage = GameController::GetUIPageScene() != nullptr;
    GameDataController* data = GameDataController::GetInstance();
    if (!RunTutorialRestart(hasPage, data->GetCurMapID())) return;
    // Comes before the rewind test, so community listeners hear of a restart that is a rewind as
    // well.
    if (RunMode::isPlayNetworkMap) EventHub::Raise(CommunityLevelRestartEvent{});
    // The rewind puts the level back itself when Playing begins.
    if (data->GetIsReadScene()) return;

    // The map is refreshed first; without a view the remaining resets still run.
    if (LevelView* view = LevelView::Current()) view->RefreshMap();
    GameDataController::curDetailType = -1;
    data->OnGameStateEnterRestart();
    // Switches the world, not the flow state. It follows the run-state reset because it reads that
    // state to choose the music and the put-memory button.
    owner->TryChangeToOutsideWorld();
    ActorManager::GetInstance()->OnGameStateEnterRestart();
    // Restores world gravity, which the Idle state turns off.
    PhysicsHelper::SetNormalGravity();
    EventHub::Raise(LevelRestartEvent{});
    // One open gate is enough to set the tutorial index back to 0.
    if (IsAnyAbilityTutorialGateOpen()) EventHub::Raise(TutorialIndexSet{0});
}

void GameControllerStateRestart::Tick(GameController*) {}

void GameControllerStateRestart::FixedTick(GameController* owner) {
    // Waiting for a physics step instead of changing state inside OnEnter lets the entry work
    // finish first. The player is reborn after Playing has been requested.
    owner->TryPlaying();
    if (PlayerBody* player = owner->GetPlayerBody()) player->TryReborn();
}

void GameControllerStateRestart::OnExit(GameController*) {}

}  // namespace twofold
