#pragma once

#include "game/core/Ability.h"

namespace twofold {

// The player mechanism ability of type MEMORYPOINT; made by the ability factory.
class MemoryPoint : public Ability {
  public:
    MemoryPoint() { abilityType = AbilityType::MEMORYPOINT; }
};

}  // namespace twofold
