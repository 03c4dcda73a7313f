#pragma once

#include "game/core/Ability.h"

namespace twofold {

class Gravity;

// The player mechanism ability of type PUSHABLE; made by the ability factory. For now the TV
// lock, the body's freezing, its ground probe and the end of a push; pushing itself arrives with
// the player mechanisms.
class Pushable : public Ability {
  public:
    Pushable() { abilityType = AbilityType::PUSHABLE; }

    // The box is held by a TV block.
    bool isLockedByTV = false;

    // ---- push test ----
    // The player pushes this box now. For now never; the push test and its timer arrive with
    // pushing.
    bool IsBePushing() { return false; }

    // ---- body, ground and the end of a push ----
    // A push is under way, from its first frame until it stops.
    bool isEnterPushing = false;
    // The box's horizontal movement is frozen, as while it rests.
    bool isFreezeingX = true;
    // Seconds pressed toward the box so far (scaled time).
    float timePushing = 0.0f;

    // The actor's GRAVITY ability; null without one.
    Gravity* GetGravity() const;
    // A live NOGRAVITY actor lies in the box's grid cell.
    bool IsInNonGravity() const;
    // Gravity scale on (the game's) or off; nothing without a body.
    void UseGravity(bool useGravity);
    // Casts GIRD_LENGTH / 2 + 30 px straight down from the box's centre, the box itself left
    // out; keeps and returns whether a collider was hit. Not during a physics step.
    bool CheckIsGrounded();
    // X and rotation frozen (y free), or rotation only.
    void SetFreezeX(bool isFreezeX);
    // Y frozen as well (everything once x is frozen), or back to the SetFreezeX constraints.
    void SetFreezeY(bool isFreezeY);
    // Ends a push: horizontal speed 0, timer 0, x frozen; a living player still pushing goes
    // idle.
    void StopPush();

  private:
    bool isGrounded = true;
};

}  // namespace twofold
