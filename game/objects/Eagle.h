#pragma once

#include "game/core/Ability.h"

namespace twofold {

// The level-object ability of type EAGLE; made by the ability factory.
class Eagle : public Ability {
  public:
    Eagle() { abilityType = AbilityType::EAGLE; }
};

}  // namespace twofold
