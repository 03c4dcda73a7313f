#pragma once

#include "game/core/Ability.h"

namespace twofold {

// The level-object ability of type BOOM; made by the ability factory. For now only the TV lock
// as a plain field; the jet cube arrives with the level objects.
class Boom : public Ability {
  public:
    Boom() { abilityType = AbilityType::BOOM; }

    // The bomb is held by a TV.
    bool isBoomLockedByTV = false;
};

}  // namespace twofold
