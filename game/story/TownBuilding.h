#pragma once

#include "game/core/Ability.h"

namespace twofold {

// The home and town ability of type TOWNBULIDING; made by the ability factory.
class TownBuilding : public Ability {
  public:
    TownBuilding() { abilityType = AbilityType::TOWNBULIDING; }
};

}  // namespace twofold
