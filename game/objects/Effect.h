#pragma once

#include "game/core/Ability.h"

namespace twofold {

// The level-object ability of type EFFECT; made by the ability factory.
class Effect : public Ability {
  public:
    Effect() { abilityType = AbilityType::EFFECT; }
};

}  // namespace twofold
