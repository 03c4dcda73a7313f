#include "game/content/GameDataController.h"

namespace twofold {

std::unique_ptr<GameDataController> GameDataController::instance;

GameDataController* GameDataController::GetInstance() {
    if (!instance) instance.reset(new GameDataController());
    return instance.get();
}

void GameDataController::OnDestroyed() {
    instance.reset();
}

}  // namespace twofold
