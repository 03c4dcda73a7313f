#pragma once

#include "game/core/Ability.h"

namespace twofold {

// The level-object ability of type WATER; made by the ability factory.
class Water : public Ability {
  public:
    Water() { abilityType = AbilityType::WATER; }
};

}  // namespace twofold
