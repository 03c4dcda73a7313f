#pragma once

#include "game/core/StateMachine.h"

namespace twofold {

class Player;

// The player standing: no horizontal speed, the stand animation, and a fall when the ground goes.
class PlayerStateIdle : public SingletonState<PlayerStateIdle, Player> {
  public:
    void OnEnter(Player* selfActor) override;
    void Tick(Player* selfActor) override;
    void FixedTick(Player* selfActor) override;
    void OnExit(Player* selfActor) override;
    // Set to 0 on entry; read by nothing yet.
    float idleTimeCost = 0.0f;
};

}  // namespace twofold
