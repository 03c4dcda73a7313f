#pragma once

#include "game/core/Ability.h"

namespace twofold {

// The player mechanism ability of type FLAG; made by the ability factory.
class Flag : public Ability {
  public:
    Flag() { abilityType = AbilityType::FLAG; }
};

}  // namespace twofold
