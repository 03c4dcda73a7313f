#pragma once

#include "game/core/Ability.h"

namespace twofold {

// A town shop front (type TOWNSHOP): grey in the inside world, a thin solid ledge.
class TownShop : public Ability {
  public:
    TownShop() { abilityType = AbilityType::TOWNSHOP; }

    void OnAdd(Actor* actor) override;

    float colliderSizeX = 100.0f;     // px
    float colliderSizeY = 32.0f;      // px
    float colliderOffsetX = 36.0f;    // px
    float colliderOffsetY = -108.0f;  // px
};

}  // namespace twofold
