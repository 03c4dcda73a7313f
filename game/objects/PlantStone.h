#pragma once

#include "game/core/Ability.h"

namespace twofold {

// The level-object ability of type PLANTSTONE; made by the ability factory.
class PlantStone : public Ability {
  public:
    PlantStone() { abilityType = AbilityType::PLANTSTONE; }
};

}  // namespace twofold
