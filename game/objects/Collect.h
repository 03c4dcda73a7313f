#pragma once

#include "game/core/Ability.h"

namespace twofold {

// The level-object ability of type COLLECT; made by the ability factory.
class Collect : public Ability {
  public:
    Collect() { abilityType = AbilityType::COLLECT; }
};

}  // namespace twofold
