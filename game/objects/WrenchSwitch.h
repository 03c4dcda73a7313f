#pragma once

#include "game/core/Ability.h"

namespace twofold {

// The level-object ability of type WRENCHSWITCH; made by the ability factory.
class WrenchSwitch : public Ability {
  public:
    WrenchSwitch() { abilityType = AbilityType::WRENCHSWITCH; }
};

}  // namespace twofold
