#pragma once

#include "game/core/Ability.h"

namespace twofold {

// The home and town ability of type TOWNSHOP; made by the ability factory.
class TownShop : public Ability {
  public:
    TownShop() { abilityType = AbilityType::TOWNSHOP; }
};

}  // namespace twofold
