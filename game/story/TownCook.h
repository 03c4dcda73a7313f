#pragma once

#include "game/core/Ability.h"

namespace twofold {

// The town's cook (type TOWNCOOK): town scenery with a body that hops straight up every
// timeJumpIntervel seconds of scaled time, from the moment it is added, also off screen.
class TownCook : public Ability {
  public:
    TownCook() { abilityType = AbilityType::TOWNCOOK; }

    // Town scenery, a solid collider and a falling body that never turns.
    void OnAdd(Actor* actor) override;
    // Adds the scaled frame time; past the interval the clock restarts and the cook jumps.
    void Tick() override;
    // The player's full take-off speed upwards; the sideways speed kept.
    void Jump();

    float colliderSizeX = 108.0f;    // px
    float colliderSizeY = 120.0f;    // px
    float colliderOffsetY = -16.0f;  // px
    float timeJumpIntervel = 3.0f;   // s
    float timePassed = 0.0f;         // s
};

}  // namespace twofold
