#pragma once

#include "game/core/StateMachine.h"

namespace twofold {

class GameController;

// The game's pause: time scale 0, the pause page (or the pending detail page), sounds held;
// leaving it undoes each of these, sounds resuming on every exit.
class GameControllerStatePause : public SingletonState<GameControllerStatePause, GameController> {
  public:
    void OnEnter(GameController* owner) override;
    void Tick(GameController* owner) override;
    void FixedTick(GameController* owner) override;
    void OnExit(GameController* owner) override;
};

}  // namespace twofold
