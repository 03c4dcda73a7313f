#pragma once

#include "game/core/Ability.h"

namespace twofold {

// The level-object ability of type EAGLE; made by the ability factory.
class Eagle : public Ability {
  public:
    Eagle() { abilityType = AbilityType::EAGLE; }

    // The action button's press while the player is in its region. For now it does nothing;
    // the action arrives with the level objects.
    virtual void DoAction() {}
    // The eagle comes to take the player out. For now it only counts its calls; the flight
    // arrives with the level objects.
    virtual void Appear() { ++appearCount; }
    int GetAppearCount() const { return appearCount; }

  private:
    int appearCount = 0;
};

}  // namespace twofold
