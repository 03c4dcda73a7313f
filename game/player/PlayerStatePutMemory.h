#pragma once

#include "game/core/StateMachine.h"

namespace twofold {

class Player;

// The player putting down a memory point: a scene snapshot, then the put animation once on a
// still body with game input blocked; the point appears at the animation's third picture. Left
// for Idle when the animation ends.
class PlayerStatePutMemory : public SingletonState<PlayerStatePutMemory, Player> {
  public:
    void OnEnter(Player* selfActor) override;
    void Tick(Player* selfActor) override;
    void FixedTick(Player* selfActor) override;
    // Game input back, gravity back outside zones; in an editor test play a put that made its
    // point uses up one of the editor's points.
    void OnExit(Player* selfActor) override;
};

}  // namespace twofold
