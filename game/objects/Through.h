#pragma once

#include "game/core/Ability.h"

namespace twofold {

// A thin ledge: a solid box over the cell's full width and its upper 48 px (y +6 .. +54 px
// from the cell centre).
class Through : public Ability {
  public:
    Through() { abilityType = AbilityType::THROUGH; }

    void OnAdd(Actor* actor) override;
};

}  // namespace twofold
