#pragma once

#include "game/core/Ability.h"

namespace twofold {

// The flower bed of the town (type TOWNBULIDING): grey in the inside world, a solid base and four
// solid blocks on child actors. The player's ground test counts it as ground.
class TownBuilding : public Ability {
  public:
    TownBuilding() { abilityType = AbilityType::TOWNBULIDING; }

    void OnAdd(Actor* actor) override;
    // A child actor holding one solid collider of that size and offset (px).
    void CreatCollision(float sizeX, float sizeY, float offsetX, float offsetY);
};

}  // namespace twofold
