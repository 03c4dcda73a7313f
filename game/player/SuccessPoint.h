#pragma once

#include "game/core/Ability.h"

namespace twofold {

// The player mechanism ability of type SUCCESSPOINT; made by the ability factory.
class SuccessPoint : public Ability {
  public:
    SuccessPoint() { abilityType = AbilityType::SUCCESSPOINT; }
};

}  // namespace twofold
