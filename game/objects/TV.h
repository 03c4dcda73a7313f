#pragma once

#include "game/core/Ability.h"

namespace twofold {

// The level-object ability of type TV; made by the ability factory.
class TV : public Ability {
  public:
    TV() { abilityType = AbilityType::TV; }

    // On: the block is solid. TODO(wire): its look, sound and collider; for now the flag.
    void SetIsOn(bool value) { isOn = value; }
    bool GetIsOn() const { return isOn; }

  private:
    bool isOn = false;
};

}  // namespace twofold
