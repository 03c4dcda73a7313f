#pragma once

#include "game/core/Ability.h"

namespace twofold {

// The level-object ability of type BUBBLEGUN; made by the ability factory.
class BubbleGun : public Ability {
  public:
    BubbleGun() { abilityType = AbilityType::BUBBLEGUN; }

    // Starts or stops shooting. TODO(wire): the shots themselves; for now only the flag.
    void TurnOn() { isShooting = true; }
    void TurnOff() { isShooting = false; }
    bool GetIsShooting() const { return isShooting; }

  private:
    bool isShooting = false;
};

}  // namespace twofold
