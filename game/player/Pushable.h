#pragma once

#include "game/core/Ability.h"

namespace twofold {

// The player mechanism ability of type PUSHABLE; made by the ability factory. For now only the
// TV lock as a plain field; pushing arrives with the player mechanisms.
class Pushable : public Ability {
  public:
    Pushable() { abilityType = AbilityType::PUSHABLE; }

    // The box is held by a TV block.
    bool isLockedByTV = false;

    // ---- push test ----
    // The player pushes this box now. For now never; the push test and its timer arrive with
    // pushing.
    bool IsBePushing() { return false; }
};

}  // namespace twofold
