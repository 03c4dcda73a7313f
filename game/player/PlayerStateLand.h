#pragma once

#include "game/core/StateMachine.h"

namespace twofold {

class Player;

// The player touching down: one frame with no speed, the land animation, sound and dust, then
// Idle.
class PlayerStateLand : public SingletonState<PlayerStateLand, Player> {
  public:
    void OnEnter(Player* selfActor) override;
    void Tick(Player* selfActor) override;
    void FixedTick(Player* selfActor) override;
    void OnExit(Player* selfActor) override;
};

}  // namespace twofold
