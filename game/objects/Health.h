#pragma once

#include "game/core/Ability.h"

namespace twofold {

// The level-object ability of type HEALTH; made by the ability factory.
class Health : public Ability {
  public:
    Health() { abilityType = AbilityType::HEALTH; }
};

}  // namespace twofold
