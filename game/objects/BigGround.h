#pragma once

#include "game/core/Ability.h"

namespace twofold {

// A one-piece ground slab: a solid 3780 x 432 px box (35 x 4 cells) centred on the image, grey
// inside; the image catches no touches.
class BigGround : public Ability {
  public:
    BigGround() { abilityType = AbilityType::BIGGROUND; }

    void OnAdd(Actor* actor) override;

  private:
    float collisionSizeX = 3780.0f;  // px
    float collisionSizeY = 432.0f;   // px
};

}  // namespace twofold
