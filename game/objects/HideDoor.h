#pragma once

#include "game/core/Ability.h"

namespace twofold {

// The level-object ability of type HIDEDORR; made by the ability factory.
class HideDoor : public Ability {
  public:
    HideDoor() { abilityType = AbilityType::HIDEDORR; }
};

}  // namespace twofold
