#pragma once

#include "game/core/Ability.h"

namespace twofold {

// The level-object ability of type BROKENTHING; made by the ability factory.
class BrokenThing : public Ability {
  public:
    BrokenThing() { abilityType = AbilityType::BROKENTHING; }
};

}  // namespace twofold
