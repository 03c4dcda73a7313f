#pragma once

#include "game/core/StateMachine.h"

namespace twofold {

class GameController;

// Level start: reads the map (file or community record), makes the player, sets up a fresh run
// in the outside world; the first physics step after it brings the eagle and Playing. A level
// file that cannot be read (logged) starts nothing: no player, and the flow stays in Start.
class GameControllerStateStart : public SingletonState<GameControllerStateStart, GameController> {
  public:
    void OnEnter(GameController* owner) override;
    void Tick(GameController* owner) override;
    void FixedTick(GameController* owner) override;
    void OnExit(GameController* owner) override;
};

}  // namespace twofold
