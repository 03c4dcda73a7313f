#pragma once

#include "game/core/Ability.h"

namespace twofold {

// The level-object ability of type StoveOrFire; made by the ability factory.
class StoveOrFire : public Ability {
  public:
    StoveOrFire() { abilityType = AbilityType::StoveOrFire; }
};

}  // namespace twofold
