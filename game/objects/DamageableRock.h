#pragma once

#include "game/core/Ability.h"

namespace twofold {

// The level-object ability of type DAMAGEABLEROCK; made by the ability factory.
class DamageableRock : public Ability {
  public:
    DamageableRock() { abilityType = AbilityType::DAMAGEABLEROCK; }
};

}  // namespace twofold
