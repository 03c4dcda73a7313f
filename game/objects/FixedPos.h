#pragma once

#include "game/core/Ability.h"

namespace twofold {

// The level-object ability of type FIXEDPOS; made by the ability factory.
class FixedPos : public Ability {
  public:
    FixedPos() { abilityType = AbilityType::FIXEDPOS; }
};

}  // namespace twofold
