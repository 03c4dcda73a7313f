#pragma once

#include "game/core/Ability.h"

namespace twofold {

// The level-object ability of type LASERUPDOWN; made by the ability factory.
class LaserUpDown : public Ability {
  public:
    LaserUpDown() { abilityType = AbilityType::LASERUPDOWN; }
};

}  // namespace twofold
