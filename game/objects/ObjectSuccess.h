#pragma once

#include "game/core/Ability.h"

namespace twofold {

// The level-object ability of type OBJECTSUCCESS; made by the ability factory.
class ObjectSuccess : public Ability {
  public:
    ObjectSuccess() { abilityType = AbilityType::OBJECTSUCCESS; }
};

}  // namespace twofold
