#pragma once

#include "game/core/StateMachine.h"

namespace twofold {

class Player;

// The player working a lever or TV switch: walks to the target of its last TrySwitch, faces
// right, plays the lever animation once (backwards to switch off) and toggles the action
// button's current switch, with game input blocked throughout. Left for Idle when the lever
// animation ends.
class PlayerStateSwitch : public SingletonState<PlayerStateSwitch, Player> {
  public:
    // A snapshot named after the current switch, when there is one; the walk starts.
    void OnEnter(Player* selfActor) override;
    void Tick(Player* selfActor) override;
    void FixedTick(Player* selfActor) override;
    void OnExit(Player* selfActor) override;
};

}  // namespace twofold
