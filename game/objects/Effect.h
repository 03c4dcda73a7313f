#pragma once

#include "game/core/Ability.h"

namespace twofold {

// Marks an actor of the effect pool (type EFFECT); made by the ability factory.
class Effect : public Ability {
  public:
    Effect() { abilityType = AbilityType::EFFECT; }

    void OnAdd(Actor* actor) override;
    // Ends a running effect and hides the actor, so no effect outlives a restart and the copy is
    // idle for reuse.
    void OnGameStateEnterRestart() override;
};

}  // namespace twofold
