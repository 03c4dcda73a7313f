#pragma once

#include "game/core/Ability.h"

namespace twofold {

// The level-object ability of type PRESSSWITCHBASE; made by the ability factory.
class PressSwitchBase : public Ability {
  public:
    PressSwitchBase() { abilityType = AbilityType::PRESSSWITCHBASE; }
};

}  // namespace twofold
