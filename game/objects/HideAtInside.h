#pragma once

#include "game/core/Ability.h"

namespace twofold {

// The level-object ability of type HIDEATINSIDE; made by the ability factory.
class HideAtInside : public Ability {
  public:
    HideAtInside() { abilityType = AbilityType::HIDEATINSIDE; }
};

}  // namespace twofold
