#pragma once

#include "game/core/Ability.h"

namespace twofold {

class Gravity;

// The level-object ability of type BOOM; made by the ability factory. For now the TV lock, the
// faded-out and trigger state, the body's freezing and the recall; the jet cube's flight arrives
// with the level objects.
class Boom : public Ability {
  public:
    Boom() { abilityType = AbilityType::BOOM; }

    // The bomb is held by a TV.
    bool isBoomLockedByTV = false;

    // ---- state the rewind reads and writes ----
    // The cube rides a conveyor.
    bool isOnConveyor = false;
    // The cube was put back by a rewind and has not flown since.
    bool isResumeFromReadScene = false;

    // The actor's GRAVITY ability; null without one.
    Gravity* GetGravity() const;
    bool IsFadedOut() const { return isFadedOut; }
    // The cube holds the player down in a no-gravity zone. For now never; the cube's flight
    // arrives with the level objects.
    bool IsPressPlayerInNogravity() const { return false; }
    void SetIsFadedOut(bool value) { isFadedOut = value; }
    // The trigger flag of the cube's collision; nothing without one.
    void SetTrigger(bool isTrigger);
    // Frozen on all axes, or everything but y (the cube's x is always frozen).
    void SetFreezeY(bool isFreezeY);
    // Recalls a cube that has been fired: hidden, gravity off, faded out, a trigger, off any
    // conveyor and no longer resumed from a rewind.
    void StopFire();
    // Takes the cube off the conveyor carrying it. TODO(wire): its belt's rider list as well.
    void RemoveFromConveyor() { isOnConveyor = false; }

  private:
    bool isFadedOut = false;
};

}  // namespace twofold
