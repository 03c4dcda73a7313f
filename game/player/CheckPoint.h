#pragma once

#include "game/core/Ability.h"
#include "game/player/Player.h"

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
    // Marks the point activated or not; a point already so changes nothing. Activating sends
    // the player into its CheckPoint state.
    void SetIsSavedPoint(bool isOn) {
        if (isOn == isSavedPoint) return;
        // TODO(wire): on plays "save_on_off_" once; off stops that animation.
        if (isOn) {
            if (Player* player = GetPlayer()) player->TryCheckPoint();
        }
        isSavedPoint = isOn;
    }

  private:
    bool isSavedPoint = false;
};

}  // namespace twofold
