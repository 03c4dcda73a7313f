#pragma once

#include "game/core/Ability.h"

namespace twofold {

// The player mechanism ability of type CHECKPOINT; made by the ability factory.
class CheckPoint : public Ability {
  public:
    CheckPoint() { abilityType = AbilityType::CHECKPOINT; }
};

}  // namespace twofold
