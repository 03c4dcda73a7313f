#pragma once

#include "game/core/Ability.h"

namespace twofold {

// The level-object ability of type LIGHTLINE; made by the ability factory.
class LightLine : public Ability {
  public:
    LightLine() { abilityType = AbilityType::LIGHTLINE; }
};

}  // namespace twofold
