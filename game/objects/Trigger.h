#pragma once

#include "game/core/Ability.h"

namespace twofold {

// The level-object ability of type TRIGGER; made by the ability factory.
class Trigger : public Ability {
  public:
    Trigger() { abilityType = AbilityType::TRIGGER; }
};

}  // namespace twofold
