#pragma once

#include "game/core/Ability.h"

namespace twofold {

// A door image (type HIDEDORR) that can be hidden and shown again.
class HideDoor : public Ability {
  public:
    HideDoor() { abilityType = AbilityType::HIDEDORR; }

    void OnAdd(Actor* actor) override { Ability::OnAdd(actor); }
    // true hides the actor, false shows it.
    void Hide(bool isHide);
};

}  // namespace twofold
