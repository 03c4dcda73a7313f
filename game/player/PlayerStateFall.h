#pragma once

#include "game/core/StateMachine.h"

namespace twofold {

class Player;

// The player falling: no faster than 15 units/s down, landing when the probe finds ground. Just
// off a ledge (from Run) the probe is off and the collider hangs 40 px lower for 0.2 s; rising or
// still, the collider lets everything through.
class PlayerStateFall : public SingletonState<PlayerStateFall, Player> {
  public:
    void OnEnter(Player* selfActor) override;
    void Tick(Player* selfActor) override;
    void FixedTick(Player* selfActor) override;
    void OnExit(Player* selfActor) override;
};

}  // namespace twofold
