#pragma once

#include "game/core/StateMachine.h"

namespace twofold {

class Player;

// The second jump, as high as the first; lands or falls, tested in each frame. Ground tiles near
// the player take their pointed colliders while it lasts.
class PlayerStateSecondJump : public SingletonState<PlayerStateSecondJump, Player> {
  public:
    void OnEnter(Player* selfActor) override;
    void Tick(Player* selfActor) override;
    void FixedTick(Player* selfActor) override;
    void OnExit(Player* selfActor) override;
};

}  // namespace twofold
