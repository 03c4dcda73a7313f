#pragma once

#include "game/core/StateMachine.h"

namespace twofold {

class Player;

// The player running on the ground at the speed move input set, with dust every 0.3 s of real
// time; falls when the ground goes.
class PlayerStateRun : public SingletonState<PlayerStateRun, Player> {
  public:
    void OnEnter(Player* selfActor) override;
    void Tick(Player* selfActor) override;
    void FixedTick(Player* selfActor) override;
    void OnExit(Player* selfActor) override;
};

}  // namespace twofold
