#pragma once

#include "game/core/Ability.h"

namespace twofold {

// The level-object ability of type TRIGGER; made by the ability factory.
class Trigger : public Ability {
  public:
    Trigger() { abilityType = AbilityType::TRIGGER; }

    // ---- on flag ----
    bool IsOn() const { return isOn; }
    // Writes the flag alone.
    void SetIsOn(bool value) {
        // TODO(wire): on a TV actor the TV's own turn-on or turn-off steps run as well.
        isOn = value;
    }
    bool isOn = false;
};

}  // namespace twofold
