#pragma once

#include "game/core/Ability.h"

namespace twofold {

// The level-object ability of type TIPTRIGGERINSIDE; made by the ability factory.
class TipTriggerInside : public Ability {
  public:
    TipTriggerInside() { abilityType = AbilityType::TIPTRIGGERINSIDE; }
};

}  // namespace twofold
