#pragma once

#include <string>

#include "game/core/Ability.h"

namespace twofold {

// The god statue of the town (type TOWNGOD), a solid cell the story scenes animate.
class TownGod : public Ability {
  public:
    TownGod() { abilityType = AbilityType::TOWNGOD; }

    void OnAdd(Actor* actor) override;
    // Ignored while a frame animation runs. Looping: the frames named after the picture; once:
    // the shine frames, left showing at the end.
    void PlayAnimation(bool isLoop);
    // Stops the frames and shows the still statue, spriteName.
    void StopAnimation();
    // The waking frames, once.
    void PlayWakeAnimation();
    // A frame animation runs now.
    bool IsAnimating() const;

    std::string spriteName = "god_shine_01";
    std::string wakeAnimationName = "god_";
};

}  // namespace twofold
