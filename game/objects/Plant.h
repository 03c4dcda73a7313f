#pragma once

#include "game/core/Ability.h"

namespace twofold {

// The level-object ability of type PLANT; made by the ability factory.
class Plant : public Ability {
  public:
    Plant() { abilityType = AbilityType::PLANT; }
};

}  // namespace twofold
