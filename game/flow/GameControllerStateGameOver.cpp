#include "game/flow/GameControllerStateGameOver.h"

#include "game/core/MathUtil.h"
#include "game/flow/GameController.h"
#include "game/ui/UIRoot.h"

namespace twofold {

void GameControllerStateGameOver::OnEnter(GameController*) {
    if (UIRoot* root = UIRoot::GetInstance()) root->ShowGameOver();
}

void GameControllerStateGameOver::Tick(GameController* owner) {
    if (owner->GetTimeInCurState() >= MathUtil::TIME_RESTART) owner->TryRestartGame();
}

void GameControllerStateGameOver::FixedTick(GameController*) {}

void GameControllerStateGameOver::OnExit(GameController*) {}

}  // namespace twofold
