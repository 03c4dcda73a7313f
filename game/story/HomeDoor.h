#pragma once

#include "game/core/Ability.h"

namespace twofold {

// The home and town ability of type HOMEDOOR; made by the ability factory.
class HomeDoor : public Ability {
  public:
    HomeDoor() { abilityType = AbilityType::HOMEDOOR; }

    // The action button's press while the player is in its region. For now it does nothing.
    // TODO(wire): the action arrives with the home hub.
    void DoAction() override {}
};

}  // namespace twofold
