#pragma once

#include "game/core/Ability.h"

namespace twofold {

// Town scenery seen in the outside world only (type TOWNTHING); story scene 1 hides them all.
class TownThing : public Ability {
  public:
    TownThing() { abilityType = AbilityType::TOWNTHING; }

    void OnAdd(Actor* actor) override;
};

}  // namespace twofold
