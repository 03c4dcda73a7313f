#pragma once

#include "game/core/Ability.h"

namespace twofold {

// Decorative water (ability WATER): loops its frames, greys in the inside world, has no collider
// and catches no touches.
class Water : public Ability {
  public:
    Water() { abilityType = AbilityType::WATER; }

    void OnAdd(Actor* actor) override;
};

}  // namespace twofold
