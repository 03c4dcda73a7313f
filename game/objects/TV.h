#pragma once

#include "game/core/Ability.h"

namespace twofold {

// The level-object ability of type TV; made by the ability factory.
class TV : public Ability {
  public:
    TV() { abilityType = AbilityType::TV; }
};

}  // namespace twofold
