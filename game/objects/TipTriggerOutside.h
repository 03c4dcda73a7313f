#pragma once

#include "game/core/Ability.h"

namespace twofold {

// The level-object ability of type TIPTRIGGEROUTSIDE; made by the ability factory.
class TipTriggerOutside : public Ability {
  public:
    TipTriggerOutside() { abilityType = AbilityType::TIPTRIGGEROUTSIDE; }
};

}  // namespace twofold
