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

    // The check point has been activated.
    bool GetIsSavedPoint() const { return isSavedPoint; }
    // Marks the point activated or not; a point already so changes nothing.
    void SetIsSavedPoint(bool isOn) {
        if (isOn == isSavedPoint) return;
        // TODO(wire): on plays "save_on_off_" once and puts the player into its check-point
        // state; off stops that animation.
        isSavedPoint = isOn;
    }

  private:
    bool isSavedPoint = false;
};

}  // namespace twofold
