#pragma once

#include "game/core/StateMachine.h"

namespace twofold {

class Player;

// The player pushing the box of its last TryPush: the push animation and dust, and one scene
// snapshot named after the box at the first physics step in which the box moves. Left when the
// box ends the push, or at once when the box is gone.
class PlayerStatePush : public SingletonState<PlayerStatePush, Player> {
  public:
    // Dust outside zones and the idle countdown back to 90 s.
    void OnEnter(Player* selfActor) override;
    void Tick(Player* selfActor) override;
    void FixedTick(Player* selfActor) override;
    void OnExit(Player* selfActor) override;
};

}  // namespace twofold
