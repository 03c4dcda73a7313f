#pragma once

#include "game/core/Ability.h"

namespace twofold {

// The level-object ability of type TVSWITCH; made by the ability factory.
class TVSwitch : public Ability {
  public:
    TVSwitch() { abilityType = AbilityType::TVSWITCH; }
};

}  // namespace twofold
