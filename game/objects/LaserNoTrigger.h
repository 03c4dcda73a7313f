#pragma once

#include "game/core/Ability.h"

namespace twofold {

// The level-object ability of type LASERNOTRIGGER; made by the ability factory. A horizontal
// laser without a trigger, so no switch darkens it.
class LaserNoTrigger : public Ability {
  public:
    LaserNoTrigger() { abilityType = AbilityType::LASERNOTRIGGER; }

    // Adds the laser, then removes the actor's trigger.
    void OnAdd(Actor* actor) override;
};

}  // namespace twofold
