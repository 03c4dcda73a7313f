#pragma once

#include <cstdint>

#include "game/core/Ability.h"

namespace twofold {

// Hit points; full is MathUtil::HEALTH (1), never below 0. Full after add, at level start and at
// restart.
class Health : public Ability {
  public:
    Health() { abilityType = AbilityType::HEALTH; }

    void OnAdd(Actor* actor) override;
    void OnGameStateEnterStart() override;
    void OnGameStateEnterRestart() override;

    // Adds delta, floored at 0. Nothing without a level player or once health is 0; a loss on
    // the player's own actor asks the player for the hurt state first.
    void DoDelta(int32_t delta);
    void SetFullHealth();
    int32_t GetHealth() const { return health; }

  private:
    int32_t health = 0;
};

}  // namespace twofold
