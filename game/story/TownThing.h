#pragma once

#include "game/core/Ability.h"

namespace twofold {

// The home and town ability of type TOWNTHING; made by the ability factory.
class TownThing : public Ability {
  public:
    TownThing() { abilityType = AbilityType::TOWNTHING; }
};

}  // namespace twofold
