#pragma once

#include "game/core/StateMachine.h"

namespace twofold {

class Player;

// The dead player on a frozen body, the hurt animation left on its last picture, while the level
// flow's game over leads to the restart. Left only for Reborn.
class PlayerStateDead : public SingletonState<PlayerStateDead, Player> {
  public:
    // Stops the horizontal speed and asks the level flow for its game over.
    void OnEnter(Player* selfActor) override;
    void Tick(Player* selfActor) override;
    void FixedTick(Player* selfActor) override;
    // Back to rotation frozen only.
    void OnExit(Player* selfActor) override;
};

}  // namespace twofold
