#pragma once

#include "game/core/Ability.h"

namespace twofold {

// The home and town ability of type HOMEDATA; made by the ability factory.
class HomeData : public Ability {
  public:
    HomeData() { abilityType = AbilityType::HOMEDATA; }
};

}  // namespace twofold
