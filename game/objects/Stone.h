#pragma once

#include "game/core/Ability.h"

namespace twofold {

// The level-object ability of type STONE; made by the ability factory.
class Stone : public Ability {
  public:
    Stone() { abilityType = AbilityType::STONE; }
};

}  // namespace twofold
