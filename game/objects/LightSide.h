#pragma once

#include "game/core/Ability.h"

namespace twofold {

// Marks the light image a LightLine makes; the level editor passes over actors carrying it when
// it looks for the object in a cell. No behaviour.
class LightSide : public Ability {
  public:
    LightSide() { abilityType = AbilityType::LIGHTSIDE; }
};

}  // namespace twofold
