#pragma once

#include "game/core/Ability.h"

namespace twofold {

// The level-object ability of type LIGHT; made by the ability factory.
class Light : public Ability {
  public:
    Light() { abilityType = AbilityType::LIGHT; }
};

}  // namespace twofold
