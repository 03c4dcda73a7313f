#pragma once

#include "game/core/Ability.h"

namespace twofold {

// A firework of the outside world (type FIREWORK): loops its frames after a random start delay
// and, once 8 s have passed, bangs with a 1-in-10 chance every 4 s (scaled time).
class Firework : public Ability {
  public:
    Firework() { abilityType = AbilityType::FIREWORK; }

    void OnAdd(Actor* actor) override;
    void Tick() override;

    float passTime = 0.0f;  // s
};

}  // namespace twofold
