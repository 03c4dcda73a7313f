#pragma once

#include "game/core/Ability.h"

namespace twofold {

// The level-object ability of type BOOM; made by the ability factory.
class Boom : public Ability {
  public:
    Boom() { abilityType = AbilityType::BOOM; }
};

}  // namespace twofold
