#pragma once

#include "game/core/StateMachine.h"

namespace twofold {

class GameController;

// The player plays. Entry restores a pending rewind and offers the level's tutorials; each frame
// drives the first level's hints, the pack-6 hub's skin cell and the level page's clocks.
class GameControllerStatePlaying
    : public SingletonState<GameControllerStatePlaying, GameController> {
  public:
    void OnEnter(GameController* owner) override;
    void Tick(GameController* owner) override;
    void FixedTick(GameController* owner) override;
    void OnExit(GameController* owner) override;
};

}  // namespace twofold
