#pragma once

#include "game/core/Ability.h"

namespace twofold {

// Floating debris of the level backdrop (type BROKENTHING): shown in the inside world only.
class BrokenThing : public Ability {
  public:
    BrokenThing() { abilityType = AbilityType::BROKENTHING; }

    // The reversed HIDEATINSIDE companion.
    void OnAdd(Actor* actor) override;
};

}  // namespace twofold
