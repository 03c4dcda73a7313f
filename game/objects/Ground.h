#pragma once

#include "game/core/Ability.h"

namespace twofold {

// The level-object ability of type GROUND; made by the ability factory.
class Ground : public Ability {
  public:
    Ground() { abilityType = AbilityType::GROUND; }
};

}  // namespace twofold
