#pragma once

#include "game/core/Ability.h"

namespace twofold {

// The level-object ability of type EXPAND; made by the ability factory.
class Expand : public Ability {
  public:
    Expand() { abilityType = AbilityType::EXPAND; }
};

}  // namespace twofold
