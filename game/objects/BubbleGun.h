#pragma once

#include "game/core/Ability.h"

namespace twofold {

// The level-object ability of type BUBBLEGUN; made by the ability factory.
class BubbleGun : public Ability {
  public:
    BubbleGun() { abilityType = AbilityType::BUBBLEGUN; }
};

}  // namespace twofold
