#pragma once

#include "game/core/Ability.h"

namespace twofold {

// A stove or fire of the outside world (type StoveOrFire): loops its frames.
class StoveOrFire : public Ability {
  public:
    StoveOrFire() { abilityType = AbilityType::StoveOrFire; }

    void OnAdd(Actor* actor) override;
};

}  // namespace twofold
