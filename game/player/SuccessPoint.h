#pragma once

#include "game/core/Ability.h"

namespace twofold {

// The player mechanism ability of type SUCCESSPOINT; made by the ability factory.
class SuccessPoint : public Ability {
  public:
    SuccessPoint() { abilityType = AbilityType::SUCCESSPOINT; }

    // The current level has been completed; cleared by the level start.
    inline static bool isSuccessed = false;
};

}  // namespace twofold
