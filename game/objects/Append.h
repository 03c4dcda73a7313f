#pragma once

#include "game/core/Ability.h"

namespace twofold {

// The level-object ability of type APPEND; made by the ability factory.
class Append : public Ability {
  public:
    Append() { abilityType = AbilityType::APPEND; }
};

}  // namespace twofold
