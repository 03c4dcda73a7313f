/*
 * Freezes the game on entry and releases it on exit, with no work in between. The run state's
 * detail flag chooses which page opens. Since Tick and FixedTick are empty, the resume must come
 * from outside, as when the controller calls TryPlaying.
 */
#include "game/flow/GameControllerStatePause.h"

#include "game/content/EventHub.h"
#include "game/content/GameDataController.h"
#include "game/content/GameEvents.h"
#include "game/core/ActorManager.h"
#include "game/core/TimeHelper.h"
#include "game/flow/GameController.h"
#include "game/look/AudioController.h"

namespace twofold {

void GameControllerStatePause::OnEnter(GameController*) {
    TimeHelper::SetTimeScale(0.0f);
    // With a detail page pending, neither the pause page opens nor are the sounds paused here.
    if (!GameDataController::GetInstance()->GetIsWillShowDetail()) {
        EventHub::Raise(ShowPausePageEvent{});
        AudioController::GetInstance()->OnPause();
    }
    ActorManager::GetInstance()->OnGameStateEnterPause();
    EventHub::Raise(LevelPausedEvent{});
    // The detail page is asked for last, after the actors and the listeners know of the pause.
    if (GameDataController::GetInstance()->GetIsWillShowDetail())
        EventHub::Raise(ShowDetailPageEvent{});
}

void GameControllerStatePause::Tick(GameController*) {}

void GameControllerStatePause::FixedTick(GameController*) {}

void GameControllerStatePause::OnExit(GameController*) {
    TimeHelper::SetTimeScale(1.0f);
    // Raised on every exit, also when the detail page was shown instead of the pause page.
    EventHub::Raise(ClosePausePageEvent{});
    ActorManager::GetInstance()->OnGameStateEnterResume();
    EventHub::Raise(LevelResumedEvent{});
    // Also after a pause that showed the detail page and left the sounds playing.
    AudioController::GetInstance()->OnResume();
}

}  // namespace twofold
