#pragma once

#include "game/core/Ability.h"

namespace twofold {

// The player mechanism ability of type CHECKPOINT; made by the ability factory.
class CheckPoint : public Ability {
  public:
    CheckPoint() { abilityType = AbilityType::CHECKPOINT; }

    // The action button's press while the player is in its region. For now it does nothing;
    // the action arrives with the player mechanisms.
    virtual void DoAction() {}
};

}  // namespace twofold
