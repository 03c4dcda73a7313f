#pragma once

#include <string>

#include "game/core/Ability.h"

namespace twofold {

// The TV switch (TVSWITCH): a Switch worked with the action button in its cell; its frames play
// forward to turn on, then loop while it stays on, and backwards to turn off.
class TVSwitch : public Ability {
  public:
    TVSwitch() { abilityType = AbilityType::TVSWITCH; }

    // Ensures the actor's Switch and gives it the TV switch's frames.
    void OnAdd(Actor* actor) override;
    void Tick() override;
    void OnGameStateEnterStart() override;

    // While on and no frames run: the on loop.
    void CheckLoopAnimation();
    // The same light in both states.
    void PlayLightAnimation();

    std::string turnOnAnimationName = "tv_switch_on_";
    std::string loopAnimation = "tv_switch_on_loop_";
    std::string lightAnimationName = "ight_switch_tv_";
};

}  // namespace twofold
