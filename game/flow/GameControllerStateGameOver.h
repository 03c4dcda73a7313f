#pragma once

#include "game/core/StateMachine.h"

namespace twofold {

class GameController;

// The player died: the black veil fades in, and the level restarts on the first frame at which
// MathUtil::TIME_RESTART of physics-step time has passed in this state.
class GameControllerStateGameOver
    : public SingletonState<GameControllerStateGameOver, GameController> {
  public:
    void OnEnter(GameController* owner) override;
    void Tick(GameController* owner) override;
    void FixedTick(GameController* owner) override;
    void OnExit(GameController* owner) override;
};

}  // namespace twofold
