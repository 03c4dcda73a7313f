#pragma once

#include "game/core/Ability.h"

namespace twofold {

// The level-object ability of type THROUGH; made by the ability factory.
class Through : public Ability {
  public:
    Through() { abilityType = AbilityType::THROUGH; }
};

}  // namespace twofold
