#pragma once

#include "game/core/Ability.h"

namespace twofold {

// The player mechanism ability of type PUSHABLEHIDEINSIDE; made by the ability factory.
class PushableHideInside : public Ability {
  public:
    PushableHideInside() { abilityType = AbilityType::PUSHABLEHIDEINSIDE; }
};

}  // namespace twofold
