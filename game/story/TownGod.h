#pragma once

#include "game/core/Ability.h"

namespace twofold {

// The home and town ability of type TOWNGOD; made by the ability factory.
class TownGod : public Ability {
  public:
    TownGod() { abilityType = AbilityType::TOWNGOD; }
};

}  // namespace twofold
