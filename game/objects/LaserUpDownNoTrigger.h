#pragma once

#include <string>

#include "game/core/Ability.h"

namespace twofold {

// The level-object ability of type LASERUPDOWNNOTRIGGER; made by the ability factory. A vertical
// laser without a trigger, so no switch darkens it.
class LaserUpDownNoTrigger : public Ability {
  public:
    LaserUpDownNoTrigger() { abilityType = AbilityType::LASERUPDOWNNOTRIGGER; }

    // As LaserUpDown, then the actor's trigger is removed.
    void OnAdd(Actor* actor) override;

    std::string turnOnName = "laser_ud_on_";
    std::string laserName = "laser_ud_light";
    std::string laserAnimationName = "laser_ud_light_";
};

}  // namespace twofold
