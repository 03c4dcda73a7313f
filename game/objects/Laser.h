#pragma once

#include "game/core/Ability.h"

namespace twofold {

// The level-object ability of type LASER; made by the ability factory.
class Laser : public Ability {
  public:
    Laser() { abilityType = AbilityType::LASER; }
};

}  // namespace twofold
