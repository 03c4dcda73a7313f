#pragma once

#include "engine/core/Math.h"
#include "game/core/Ability.h"

namespace twofold {

// Turns the actor's belt to run leftwards: pieces laid to the left and mirrored, the collider
// extending left. Removing it turns the belt back.
class ConveyorLeft : public Ability {
  public:
    ConveyorLeft() { abilityType = AbilityType::CONVEYORLEFT; }

    void OnAdd(Actor* actor) override;
    void OnRemove() override;

  private:
    engine::Vector2 moveDir{-1.0f, 0.0f};
    float offsetX = -108.0f;
};

}  // namespace twofold
