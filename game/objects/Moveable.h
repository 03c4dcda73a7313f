#pragma once

#include "game/core/Ability.h"

namespace twofold {

// The level-object ability of type MOVEABLE; made by the ability factory.
class Moveable : public Ability {
  public:
    Moveable() { abilityType = AbilityType::MOVEABLE; }
};

}  // namespace twofold
