#pragma once

#include "game/core/Ability.h"

namespace twofold {

// The level-object ability of type EGG; made by the ability factory.
class Egg : public Ability {
  public:
    Egg() { abilityType = AbilityType::EGG; }
};

}  // namespace twofold
