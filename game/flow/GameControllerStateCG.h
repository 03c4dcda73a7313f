#pragma once

#include "game/core/StateMachine.h"

namespace twofold {

class GameController;

// After a story level whose end picture has not been shown: the picture board shows and game
// input is ignored. On a chapter-end map the chapter video starts once, 4 s into the state; on
// other maps, after 2.5 s, the first Return or touch sends the success points to the world map
// once per visit (during the eagle-back tutorial the masked text runs from 3.3 s instead).
// Times are physics-step seconds in the state.
class GameControllerStateCG : public SingletonState<GameControllerStateCG, GameController> {
  public:
    void OnEnter(GameController* owner) override;
    void Tick(GameController* owner) override;
    void FixedTick(GameController* owner) override;
    // Game input is accepted again.
    void OnExit(GameController* owner) override;
};

}  // namespace twofold
