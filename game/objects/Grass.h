#pragma once

#include "game/core/Ability.h"

namespace twofold {

// The level-object ability of type GRASS; made by the ability factory.
class Grass : public Ability {
  public:
    Grass() { abilityType = AbilityType::GRASS; }
};

}  // namespace twofold
