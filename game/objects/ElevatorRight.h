#pragma once

#include "game/core/Ability.h"

namespace twofold {

// The level-object ability of type ELEVATORRIGHT; made by the ability factory.
class ElevatorRight : public Ability {
  public:
    ElevatorRight() { abilityType = AbilityType::ELEVATORRIGHT; }
};

}  // namespace twofold
