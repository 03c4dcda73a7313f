#pragma once

#include "game/core/StateMachine.h"

namespace twofold {

class GameController;

// Runs the story scene of the run state's story index (0..6 -> scenes 1..7) frame by frame. The
// first tick only counts down; the second shows the letterbox, ignores game input, idles the
// player and enters the scene, and from then on the scene steps every frame. An index outside
// 0..6 runs no scene. Left when the scene calls TryPlaying.
class GameControllerStateStory : public SingletonState<GameControllerStateStory, GameController> {
  public:
    void OnEnter(GameController* owner) override;
    void Tick(GameController* owner) override;
    void FixedTick(GameController* owner) override;
    // Game input is accepted again and the letterbox slides out.
    void OnExit(GameController* owner) override;
};

}  // namespace twofold
