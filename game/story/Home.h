#pragma once

#include "game/core/Ability.h"

namespace twofold {

// The home and town ability of type HOME; made by the ability factory.
class Home : public Ability {
  public:
    Home() { abilityType = AbilityType::HOME; }

    // The action button's press while the player is in its region. For now it does nothing.
    // TODO(wire): the action arrives with the home hub.
    void DoAction() override {}
};

}  // namespace twofold
