#pragma once

#include "game/core/Ability.h"

namespace twofold {

// The level-object ability of type BIGGROUND; made by the ability factory.
class BigGround : public Ability {
  public:
    BigGround() { abilityType = AbilityType::BIGGROUND; }
};

}  // namespace twofold
