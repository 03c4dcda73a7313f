#pragma once

#include "game/core/Ability.h"

namespace twofold {

// Marks a copy that a scrolling backdrop layer made of itself (type BACKGROUNDAPPEND).
class BackGroundAppend : public Ability {
  public:
    BackGroundAppend() { abilityType = AbilityType::BACKGROUNDAPPEND; }
};

}  // namespace twofold
