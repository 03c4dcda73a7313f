#pragma once

#include "game/core/Ability.h"

namespace twofold {

// The level-object ability of type GROUP; made by the ability factory.
class Group : public Ability {
  public:
    Group() { abilityType = AbilityType::GROUP; }
};

}  // namespace twofold
