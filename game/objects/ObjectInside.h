#pragma once

#include "game/core/Ability.h"

namespace twofold {

// The level-object ability of type OBJECTINSIDE; made by the ability factory.
class ObjectInside : public Ability {
  public:
    ObjectInside() { abilityType = AbilityType::OBJECTINSIDE; }
};

}  // namespace twofold
