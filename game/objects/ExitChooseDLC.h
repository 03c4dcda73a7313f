#pragma once

#include "game/core/Ability.h"

namespace twofold {

// The level-object ability of type EXITCHOOSEDLC; made by the ability factory.
class ExitChooseDLC : public Ability {
  public:
    ExitChooseDLC() { abilityType = AbilityType::EXITCHOOSEDLC; }
};

}  // namespace twofold
