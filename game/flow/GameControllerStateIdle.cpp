/*
 * Puts the level at rest once, on entry, and does nothing per frame, so the state lasts until a
 * Try... call on the controller replaces it.
 */
#include "game/flow/GameControllerStateIdle.h"

#include "game/content/EventHub.h"
#include "game/content/GameEvents.h"
#include "game/core/ActorManager.h"
#include "game/core/PhysicsHelper.h"
#include "game/flow/GameController.h"

namespace twofold {

void GameControllerStateIdle::OnEnter(GameController*) {
    PhysicsHelper::SetNoneGravity();
    // Actors are told before LevelIdleEvent goes out, with gravity already off by then.
    ActorManager::GetInstance()->OnGameStateEnterIdle();
    EventHub::Raise(LevelIdleEvent{});
}

void GameControllerStateIdle::Tick(GameController*) {}

void GameControllerStateIdle::FixedTick(GameController*) {}

void GameControllerStateIdle::OnExit(GameController*) {}

}  // namespace twofold
