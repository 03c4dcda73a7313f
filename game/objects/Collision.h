#pragma once

#include "game/core/Ability.h"

namespace twofold {

// The level-object ability of type COLLISION; made by the ability factory.
class Collision : public Ability {
  public:
    Collision() { abilityType = AbilityType::COLLISION; }
};

}  // namespace twofold
