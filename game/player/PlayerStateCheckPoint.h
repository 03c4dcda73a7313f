#pragma once

#include "game/core/StateMachine.h"

namespace twofold {

class Player;

// The player switching on a check point: its animation once on a still body, game input blocked,
// then Idle.
class PlayerStateCheckPoint : public SingletonState<PlayerStateCheckPoint, Player> {
  public:
    void OnEnter(Player* selfActor) override;
    void Tick(Player* selfActor) override;
    void FixedTick(Player* selfActor) override;
    void OnExit(Player* selfActor) override;
};

}  // namespace twofold
