#pragma once

#include "game/core/Ability.h"

namespace twofold {

// The level-object ability of type RandomThing; made by the ability factory.
class RandomThing : public Ability {
  public:
    RandomThing() { abilityType = AbilityType::RandomThing; }
};

}  // namespace twofold
