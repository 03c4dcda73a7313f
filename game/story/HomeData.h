#pragma once

#include "game/core/Ability.h"

namespace twofold {

// The home and town ability of type HOMEDATA; made by the ability factory.
class HomeData : public Ability {
  public:
    HomeData() { abilityType = AbilityType::HOMEDATA; }

    // The action button's press while the player is in its region. For now it does nothing.
    // TODO(wire): the action arrives with the home hub.
    void DoAction() override {}
};

}  // namespace twofold
