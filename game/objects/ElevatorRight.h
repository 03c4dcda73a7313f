#pragma once

#include "game/core/Ability.h"

namespace twofold {

// Mirrors the actor's lift: the rail in the placed column, the slab in the column to its right.
// Removing it puts the rail back on the right.
class ElevatorRight : public Ability {
  public:
    ElevatorRight() { abilityType = AbilityType::ELEVATORRIGHT; }

    void OnAdd(Actor* actor) override;
    void OnRemove() override;

  private:
    float offsetX = -54.0f;                   // px, the rail's top piece from the drawn position
    [[maybe_unused]] float offsetY = -28.0f;  // px, kept with the rail's record
};

}  // namespace twofold
