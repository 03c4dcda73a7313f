#pragma once

#include "game/core/StateMachine.h"

namespace twofold {

class Player;

// The player pushing a box. For now it does nothing; pushing arrives with the player mechanisms.
class PlayerStatePush : public SingletonState<PlayerStatePush, Player> {
  public:
    void OnEnter(Player*) override {}
    void Tick(Player*) override {}
    void FixedTick(Player*) override {}
    void OnExit(Player*) override {}
};

}  // namespace twofold
