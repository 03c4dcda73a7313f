#pragma once

#include "game/core/Ability.h"

namespace twofold {

// The level-object ability of type CONVEYORLEFT; made by the ability factory.
class ConveyorLeft : public Ability {
  public:
    ConveyorLeft() { abilityType = AbilityType::CONVEYORLEFT; }
};

}  // namespace twofold
