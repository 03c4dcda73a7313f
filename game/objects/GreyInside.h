#pragma once

#include "game/core/Ability.h"

namespace twofold {

// The level-object ability of type GREYINSIDE; made by the ability factory.
class GreyInside : public Ability {
  public:
    GreyInside() { abilityType = AbilityType::GREYINSIDE; }
};

}  // namespace twofold
