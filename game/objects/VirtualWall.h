#pragma once

#include "game/core/Ability.h"

namespace twofold {

// The level-object ability of type VIRTUALWALL; made by the ability factory.
class VirtualWall : public Ability {
  public:
    VirtualWall() { abilityType = AbilityType::VIRTUALWALL; }
};

}  // namespace twofold
