#pragma once

#include "game/core/Ability.h"

namespace twofold {

// The level-object ability of type DAMAGEABLEROCKINSIDE; made by the ability factory.
class DamageableRockInside : public Ability {
  public:
    DamageableRockInside() { abilityType = AbilityType::DAMAGEABLEROCKINSIDE; }
};

}  // namespace twofold
