#pragma once

#include "game/core/Ability.h"

namespace twofold {

// The level-object ability of type PRESSSWITCH; made by the ability factory.
class PressSwitch : public Ability {
  public:
    PressSwitch() { abilityType = AbilityType::PRESSSWITCH; }
};

}  // namespace twofold
