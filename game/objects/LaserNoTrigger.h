#pragma once

#include "game/core/Ability.h"

namespace twofold {

// The level-object ability of type LASERNOTRIGGER; made by the ability factory.
class LaserNoTrigger : public Ability {
  public:
    LaserNoTrigger() { abilityType = AbilityType::LASERNOTRIGGER; }
};

}  // namespace twofold
