#pragma once

#include "game/core/Ability.h"

namespace twofold {

// The level-object ability of type POLYGONCOLLISION; made by the ability factory.
class PolygonCollision : public Ability {
  public:
    PolygonCollision() { abilityType = AbilityType::POLYGONCOLLISION; }
};

}  // namespace twofold
