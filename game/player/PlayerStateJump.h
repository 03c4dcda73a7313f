#pragma once

#include "game/core/StateMachine.h"

namespace twofold {

class Player;

// The first jump: the take-off speed peaking 140 px higher; lands or falls, tested in each fixed
// step. Ground tiles near the player take their pointed colliders while it lasts.
class PlayerStateJump : public SingletonState<PlayerStateJump, Player> {
  public:
    void OnEnter(Player* selfActor) override;
    void Tick(Player* selfActor) override;
    void FixedTick(Player* selfActor) override;
    void OnExit(Player* selfActor) override;
};

}  // namespace twofold
