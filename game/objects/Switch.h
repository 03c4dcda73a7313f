#pragma once

#include "game/core/Ability.h"

namespace twofold {

// The level-object ability of type SWITCH; made by the ability factory.
class Switch : public Ability {
  public:
    Switch() { abilityType = AbilityType::SWITCH; }
};

}  // namespace twofold
