#pragma once

#include "game/core/Ability.h"

namespace twofold {

// The level-object ability of type LASERUPDOWNNOTRIGGER; made by the ability factory.
class LaserUpDownNoTrigger : public Ability {
  public:
    LaserUpDownNoTrigger() { abilityType = AbilityType::LASERUPDOWNNOTRIGGER; }
};

}  // namespace twofold
