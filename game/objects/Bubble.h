#pragma once

#include "game/core/Ability.h"

namespace twofold {

// The level-object ability of type BUBBLE; made by the ability factory.
class Bubble : public Ability {
  public:
    Bubble() { abilityType = AbilityType::BUBBLE; }
};

}  // namespace twofold
