#pragma once

#include "game/core/Ability.h"

namespace twofold {

// The player mechanism ability of type PUSHABLEHIDEINSIDE; made by the ability factory. For now
// only its broken flag: nothing covers it and it never rebuilds; both arrive with the player
// mechanisms.
class PushableHideInside : public Ability {
  public:
    PushableHideInside() { abilityType = AbilityType::PUSHABLEHIDEINSIDE; }

    bool IsBroken() const { return isBroken; }
    // Another solid object stands in its cell; for now never.
    bool CheckCover() const { return false; }
    // Rebuilds a broken, uncovered box outside; for now it does nothing.
    void CheckIsBoomFly() {}
    // The box's look for the world shown.
    void CheckWorld() {
        // TODO(wire): the destroy animation in the inside world, the build animation outside.
    }

    bool isBroken = false;
};

}  // namespace twofold
