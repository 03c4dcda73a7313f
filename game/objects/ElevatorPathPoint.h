#pragma once

#include "game/core/Ability.h"

namespace twofold {

// The level-object ability of type ELEVATORPATHPOINT; made by the ability factory.
class ElevatorPathPoint : public Ability {
  public:
    ElevatorPathPoint() { abilityType = AbilityType::ELEVATORPATHPOINT; }
};

}  // namespace twofold
