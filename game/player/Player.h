#pragma once

#include "game/core/Actor.h"

namespace twofold {

// The player character: an actor that says so. Its abilities, states and input arrive with the
// player mechanisms.
class Player : public Actor {
  public:
    Player() = default;
    Player(const Player& other) = default;
    ENGINE_CLONEABLE(Player)

    bool IsPlayer() const override { return true; }
};

}  // namespace twofold
