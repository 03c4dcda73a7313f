#pragma once

#include "game/core/Ability.h"

namespace twofold {

// The home and town ability of type HOMEFINDYOURSELF; made by the ability factory.
class HomeFindYourSelf : public Ability {
  public:
    HomeFindYourSelf() { abilityType = AbilityType::HOMEFINDYOURSELF; }
};

}  // namespace twofold
