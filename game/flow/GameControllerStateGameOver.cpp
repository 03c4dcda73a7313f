/*
 * Announces the death once on entry, then lets Tick poll the time in the state until the restart
 * is due.
 */
#include "game/flow/GameControllerStateGameOver.h"

#include "game/content/EventHub.h"
#include "game/content/GameEvents.h"
#include "game/core/MathUtil.h"
#include "game/flow/GameController.h"

namespace twofold {

void GameControllerStateGameOver::OnEnter(GameController*) {
    EventHub::Raise(ShowGameOverEvent{});
}

void GameControllerStateGameOver::Tick(GameController* owner) {
    // Compared with >= because frames rarely land exactly on the limit; the first one at or past
    // it restarts.
    if (owner->GetTimeInCurState() >= MathUtil::TIME_RESTART) owner->TryRestartGame();
}

void GameControllerStateGameOver::FixedTick(GameController*) {}

void GameControllerStateGameOver::OnExit(GameController*) {}

}  // namespace twofold
