#pragma once

#include "game/core/Ability.h"

namespace twofold {

// The level-object ability of type CONVEYOR; made by the ability factory.
class Conveyor : public Ability {
  public:
    Conveyor() { abilityType = AbilityType::CONVEYOR; }
};

}  // namespace twofold
