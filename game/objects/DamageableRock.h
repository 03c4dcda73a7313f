#pragma once

#include "game/core/Ability.h"

namespace twofold {

// The level-object ability of type DAMAGEABLEROCK; made by the ability factory. For now only
// its broken flag; breaking arrives with the level objects.
class DamageableRock : public Ability {
  public:
    DamageableRock() { abilityType = AbilityType::DAMAGEABLEROCK; }

    // Whole again.
    void OnGameStateEnterRestart() override {
        // TODO(wire): breakable again in the world where it breaks, its sprite reset.
        isDamaged = false;
    }

    // The rock would break now. TODO(wire): only in the world where it breaks; for now whole.
    bool GetIsCanDamage() const { return !isDamaged; }
    bool GetIsDamaged() const { return isDamaged; }
    void SetIsDamaged(bool value) { isDamaged = value; }

  private:
    bool isDamaged = false;
};

}  // namespace twofold
