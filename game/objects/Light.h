#pragma once

#include "game/core/Ability.h"

namespace twofold {

// Makes its actor a lamp: the image takes the light-blend material, which the actor never
// replaces afterwards, and the lamp is hidden in the inside world (HIDEATINSIDE).
class Light : public Ability {
  public:
    Light() { abilityType = AbilityType::LIGHT; }

    void OnAdd(Actor* actor) override;
};

}  // namespace twofold
