#pragma once

#include "game/core/Ability.h"

namespace twofold {

// The level-object ability of type LASERIMAGE; made by the ability factory.
class LaserImage : public Ability {
  public:
    LaserImage() { abilityType = AbilityType::LASERIMAGE; }
};

}  // namespace twofold
