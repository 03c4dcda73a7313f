#pragma once

#include "game/core/StateMachine.h"

namespace twofold {

class Player;

// The player standing still. For now it does nothing; its checks (falling, moving, idle
// animation) arrive with the player mechanisms.
class PlayerStateIdle : public SingletonState<PlayerStateIdle, Player> {
  public:
    void OnEnter(Player*) override {}
    void Tick(Player*) override {}
    void FixedTick(Player*) override {}
    void OnExit(Player*) override {}
};

}  // namespace twofold
