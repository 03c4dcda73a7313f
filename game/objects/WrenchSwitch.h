#pragma once

#include <string>

#include "game/core/Ability.h"

namespace twofold {

// The lever switch (WRENCHSWITCH): a Switch worked with the action button in its cell, its
// frames played forward to turn on and backwards to turn off, and an indicator light that shows
// its state from the level start on.
class WrenchSwitch : public Ability {
  public:
    WrenchSwitch() { abilityType = AbilityType::WRENCHSWITCH; }

    // Ensures the actor's Switch and gives it the lever's frames.
    void OnAdd(Actor* actor) override;
    void OnGameStateEnterStart() override;

    // The on or off light by the switch's current state; nothing without a switch.
    void PlayLightAnimation();

    std::string turnOnAnimationName = "switch_a_on_";
    std::string lightAnimationNameOn = "light_switch_mark_on_";
    std::string lightAnimationNameOff = "light_switch_mark_off_";
};

}  // namespace twofold
