#pragma once

#include "game/core/StateMachine.h"

namespace twofold {

class Player;

// The player running on the ground. For now it does nothing; its checks (stopping, jumping,
// falling, pushing) arrive with the player mechanisms.
class PlayerStateRun : public SingletonState<PlayerStateRun, Player> {
  public:
    void OnEnter(Player*) override {}
    void Tick(Player*) override {}
    void FixedTick(Player*) override {}
    void OnExit(Player*) override {}
};

}  // namespace twofold
