#pragma once

#include "game/core/Ability.h"

namespace twofold {

// The home and town ability of type HOMEDOOR; made by the ability factory.
class HomeDoor : public Ability {
  public:
    HomeDoor() { abilityType = AbilityType::HOMEDOOR; }
};

}  // namespace twofold
