#pragma once

#include "game/core/StateMachine.h"

namespace twofold {

class Player;

// The player born again: full health and the born animation on a frozen body, then Idle at the
// next frame.
class PlayerStateReborn : public SingletonState<PlayerStateReborn, Player> {
  public:
    void OnEnter(Player* selfActor) override;
    void Tick(Player* selfActor) override;
    void FixedTick(Player* selfActor) override;
    // Rotation frozen only, game input accepted again, and the first portal no longer carrying
    // the player.
    void OnExit(Player* selfActor) override;
};

}  // namespace twofold
