#pragma once

#include "game/core/StateMachine.h"

namespace twofold {

class GameController;

// The editor's still level: world gravity off, actors and camera told of the editor's view.
class GameControllerStateIdle : public SingletonState<GameControllerStateIdle, GameController> {
  public:
    void OnEnter(GameController* owner) override;
    void Tick(GameController* owner) override;
    void FixedTick(GameController* owner) override;
    void OnExit(GameController* owner) override;
};

}  // namespace twofold
