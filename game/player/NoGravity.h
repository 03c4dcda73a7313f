#pragma once

#include "game/core/Ability.h"

namespace twofold {

// The player mechanism ability of type NOGRAVITY; made by the ability factory.
class NoGravity : public Ability {
  public:
    NoGravity() { abilityType = AbilityType::NOGRAVITY; }
};

}  // namespace twofold
