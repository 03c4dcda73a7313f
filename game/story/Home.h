#pragma once

#include "game/core/Ability.h"

namespace twofold {

// The home and town ability of type HOME; made by the ability factory.
class Home : public Ability {
  public:
    Home() { abilityType = AbilityType::HOME; }
};

}  // namespace twofold
