#pragma once

#include "game/core/Ability.h"

namespace twofold {

// The sprite-frame animation ability (type FRAMEANIMATION); made by the ability factory.
class FrameAnimation : public Ability {
  public:
    FrameAnimation() { abilityType = AbilityType::FRAMEANIMATION; }
};

}  // namespace twofold
