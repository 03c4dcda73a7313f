#pragma once

#include "game/core/Ability.h"

namespace twofold {

// The player mechanism ability of type PUSHABLE; made by the ability factory.
class Pushable : public Ability {
  public:
    Pushable() { abilityType = AbilityType::PUSHABLE; }
};

}  // namespace twofold
