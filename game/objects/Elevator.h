#pragma once

#include "game/core/Ability.h"

namespace twofold {

// The level-object ability of type ELEVATOR; made by the ability factory.
class Elevator : public Ability {
  public:
    Elevator() { abilityType = AbilityType::ELEVATOR; }
};

}  // namespace twofold
