#pragma once

#include "game/core/Ability.h"

namespace twofold {

// The player mechanism ability of type PORTAL; made by the ability factory.
class Portal : public Ability {
  public:
    Portal() { abilityType = AbilityType::PORTAL; }
};

}  // namespace twofold
