#pragma once

#include "game/core/Ability.h"

namespace twofold {

// The inside kind of rock (ability DAMAGEABLEROCKINSIDE): adds a DamageableRock set to reverse,
// so the actor carries both types and breaks only while the inside world is shown.
class DamageableRockInside : public Ability {
  public:
    DamageableRockInside() { abilityType = AbilityType::DAMAGEABLEROCKINSIDE; }

    void OnAdd(Actor* actor) override;
};

}  // namespace twofold
