/*
 * Keeps one controller reachable as the scene's instance while it lives, and on its destruction
 * also lets the game scene's static holders go, so that the next scene starts without them.
 */
#include "game/core/GameController.h"

#include "game/content/GameDataController.h"
#include "game/core/ActorManager.h"
#include "game/core/AtlasHelper.h"
#include "game/core/MaterialHelper.h"
#include "game/objects/EffectController.h"
#include "game/player/Player.h"

namespace twofold {

engine::Ref<GameController> GameController::instance;

void GameController::OnCreate() {
    BaseBehaviour::OnCreate();
    instance = this;
}

void GameController::OnDestroyed() {
    // Cleared only by its holder: OnCreate overwrites the instance, so an older controller
    // destroyed later must not erase its successor.
    if (instance.Get() == this) instance = nullptr;
    GameDataController::OnDestroyed();
    ActorManager::OnDestroyed();
    MaterialHelper::OnDestroyed();
    EffectController::OnDestroyed();
    AtlasHelper::OnDestroyed();
}

bool GameController::IsInside() {
    return GameDataController::GetInstance()->GetIsInside();
}

Player* GameController::GetPlayer() const {
    return player.Get();
}

}  // namespace twofold
