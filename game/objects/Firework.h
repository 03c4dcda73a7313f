#pragma once

#include "game/core/Ability.h"

namespace twofold {

// The level-object ability of type FIREWORK; made by the ability factory.
class Firework : public Ability {
  public:
    Firework() { abilityType = AbilityType::FIREWORK; }
};

}  // namespace twofold
