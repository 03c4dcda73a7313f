#pragma once

#include "game/core/Ability.h"

namespace twofold {

// The home and town ability of type HOMEFINDYOURSELF; made by the ability factory. The marker of
// story scene 3.
class HomeFindYourSelf : public Ability {
  public:
    HomeFindYourSelf() { abilityType = AbilityType::HOMEFINDYOURSELF; }

    // Once its disappearing starts, the picture's alpha drops 0.02 a frame.
    void Tick() override;
    // The picture rises 100 px in 1 s and fades out.
    void PlayHideAnimation();
    bool IsPlayDisappearAnimation() const { return isPlayDisappearAnimation; }

  private:
    bool isPlayDisappearAnimation = false;
};

}  // namespace twofold
