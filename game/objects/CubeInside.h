#pragma once

#include "game/core/Ability.h"

namespace twofold {

// The level-object ability of type CUBEINSIDE; made by the ability factory.
class CubeInside : public Ability {
  public:
    CubeInside() { abilityType = AbilityType::CUBEINSIDE; }
};

}  // namespace twofold
