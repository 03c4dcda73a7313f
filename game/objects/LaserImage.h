#pragma once

#include "game/core/Ability.h"

namespace twofold {

// The level-object ability of type LASERIMAGE; made by the ability factory. Marks a laser's beam
// head, beam tail and hit effect, which the level editor passes over when it looks for the object
// in a cell. No behaviour.
class LaserImage : public Ability {
  public:
    LaserImage() { abilityType = AbilityType::LASERIMAGE; }
};

}  // namespace twofold
