#pragma once

#include "game/core/Ability.h"

namespace twofold {

// The level-object ability of type WRENCHSWITCH; made by the ability factory.
class WrenchSwitch : public Ability {
  public:
    WrenchSwitch() { abilityType = AbilityType::WRENCHSWITCH; }

    // The light line of the lever's current state.
    void PlayLightAnimation() {
        // TODO(wire): shows the on or off light animation of the lever (its light-line names).
    }
};

}  // namespace twofold
