#pragma once

#include "game/core/Ability.h"

namespace twofold {

// The home and town ability of type HOMEINSIDE; made by the ability factory.
class HomeInside : public Ability {
  public:
    HomeInside() { abilityType = AbilityType::HOMEINSIDE; }
};

}  // namespace twofold
