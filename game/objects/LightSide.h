#pragma once

#include "game/core/Ability.h"

namespace twofold {

// The level-object ability of type LIGHTSIDE; made by the ability factory.
class LightSide : public Ability {
  public:
    LightSide() { abilityType = AbilityType::LIGHTSIDE; }
};

}  // namespace twofold
