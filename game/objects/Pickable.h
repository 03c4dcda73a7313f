#pragma once

#include "game/core/Ability.h"

namespace twofold {

// The level-object ability of type PICKABLE; made by the ability factory.
class Pickable : public Ability {
  public:
    Pickable() { abilityType = AbilityType::PICKABLE; }
};

}  // namespace twofold
