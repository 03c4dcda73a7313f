#pragma once

#include "game/core/StateMachine.h"

namespace twofold {

class GameController;

// A level completed in editor mode: the black veil fades in while the player walks left, and
// after MathUtil::TIME_RESTART of physics-step time the run state's next map is built and
// started.
class GameControllerStateSuccess
    : public SingletonState<GameControllerStateSuccess, GameController> {
  public:
    void OnEnter(GameController* owner) override;
    void Tick(GameController* owner) override;
    void FixedTick(GameController* owner) override;
    void OnExit(GameController* owner) override;
};

}  // namespace twofold
