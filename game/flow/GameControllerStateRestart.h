#pragma once

#include "game/core/StateMachine.h"

namespace twofold {

class GameController;

// The same level set back to its beginning: map objects, run counters and snapshots, world,
// actors, gravity, camera bound, buttons and the ability tutorial, in that order. An early story
// tutorial may put back its own saved scene instead, and a pending rewind leaves the level to its
// restore. The first physics step plays on with the player reborn.
class GameControllerStateRestart
    : public SingletonState<GameControllerStateRestart, GameController> {
  public:
    void OnEnter(GameController* owner) override;
    void Tick(GameController* owner) override;
    void FixedTick(GameController* owner) override;
    void OnExit(GameController* owner) override;
};

}  // namespace twofold
