#pragma once

#include "game/core/StateMachine.h"

namespace twofold {

class Player;

// The player hit by a hazard: the hurt animation on a body frozen in place, then Dead at the next
// physics step.
class PlayerStateHurt : public SingletonState<PlayerStateHurt, Player> {
  public:
    void OnEnter(Player* selfActor) override;
    void Tick(Player* selfActor) override;
    void FixedTick(Player* selfActor) override;
    // Back to rotation frozen only.
    void OnExit(Player* selfActor) override;
};

}  // namespace twofold
