#pragma once

#include <string>

#include "game/core/Ability.h"

namespace twofold {

// The level-object ability of type LASERUPDOWN; made by the ability factory. Gives the actor's
// laser the vertical beam art and turn-on frames; the laser fires by the vertical table.
class LaserUpDown : public Ability {
  public:
    LaserUpDown() { abilityType = AbilityType::LASERUPDOWN; }

    // Ensures the actor's laser and hands it the names below.
    void OnAdd(Actor* actor) override;

    std::string turnOnName = "laser_ud_on_";
    std::string laserName = "laser_ud_light";
    std::string laserAnimationName = "laser_ud_light_";
};

}  // namespace twofold
