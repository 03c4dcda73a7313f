#pragma once

#include "game/core/Ability.h"

namespace twofold {

// The player mechanism ability of type GRAVITY; made by the ability factory.
class Gravity : public Ability {
  public:
    Gravity() { abilityType = AbilityType::GRAVITY; }
};

}  // namespace twofold
