/*
 * Raises the game-over event once, then steers the player left each physics step until the state's
 * time is up and the next game is requested.
 */
#include "game/flow/GameControllerStateSuccess.h"

#include "game/content/EventHub.h"
#include "game/content/GameEvents.h"
#include "game/core/MathUtil.h"
#include "game/core/PlayerBody.h"
#include "game/flow/GameController.h"

namespace twofold {

void GameControllerStateSuccess::OnEnter(GameController*) {
    EventHub::Raise(ShowGameOverEvent{});
}

void GameControllerStateSuccess::Tick(GameController* owner) {
    // Asked again on each later tick while this state stays current.
    if (owner->GetTimeInCurState() >= MathUtil::TIME_RESTART) owner->TryStartNextGame();
}

void GameControllerStateSuccess::FixedTick(GameController* owner) {
    if (PlayerBody* player = owner->GetPlayerBody()) player->OnTouchMove({-1.0f, 0.0f});
}

void GameControllerStateSuccess::OnExit(GameController*) {}

}  // namespace twofold
