#pragma once

#include "game/core/Ability.h"

namespace twofold {

// The level-object ability of type COLLISIONINSIDE; made by the ability factory.
class CollisionInside : public Ability {
  public:
    CollisionInside() { abilityType = AbilityType::COLLISIONINSIDE; }
};

}  // namespace twofold
