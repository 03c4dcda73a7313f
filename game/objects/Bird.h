#pragma once

#include "game/core/Ability.h"

namespace twofold {

// The level-object ability of type BIRD; made by the ability factory.
class Bird : public Ability {
  public:
    Bird() { abilityType = AbilityType::BIRD; }
};

}  // namespace twofold
