#pragma once

#include "game/core/Ability.h"

namespace twofold {

// The level-object ability of type HURT; made by the ability factory.
class Hurt : public Ability {
  public:
    Hurt() { abilityType = AbilityType::HURT; }
};

}  // namespace twofold
