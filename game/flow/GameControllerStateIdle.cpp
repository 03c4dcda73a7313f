#include "game/flow/GameControllerStateIdle.h"

#include "game/core/ActorManager.h"
#include "game/core/PhysicsHelper.h"
#include "game/flow/GameController.h"
#include "game/player/CameraConreoller.h"

namespace twofold {

void GameControllerStateIdle::OnEnter(GameController*) {
    PhysicsHelper::SetNoneGravity();
    ActorManager::GetInstance()->OnGameStateEnterIdle();
    if (CameraConreoller* camera = CameraConreoller::GetInstance()) camera->OnGameStateEnterIdle();
}

void GameControllerStateIdle::Tick(GameController*) {}

void GameControllerStateIdle::FixedTick(GameController*) {}

void GameControllerStateIdle::OnExit(GameController*) {}

}  // namespace twofold
