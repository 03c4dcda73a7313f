#pragma once

#include "game/core/Ability.h"

namespace twofold {

// The home and town ability of type TOWNCOOK; made by the ability factory.
class TownCook : public Ability {
  public:
    TownCook() { abilityType = AbilityType::TOWNCOOK; }
};

}  // namespace twofold
