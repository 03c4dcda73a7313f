#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Math.h"
#include "game/core/Ability.h"
#include "game/objects/TickRest.h"

namespace engine {
class Collision2D;
}  // namespace engine

namespace twofold {

class Gravity;

// A box the player moves one grid cell at a time by walking against it (ability PUSHABLE). It
// rests with x frozen; after TotalPushingTime of pressing toward it, it gives way (x free,
// height 88 px, gravity off), slides into the next cell, snaps onto its centre and goes on while
// the key is held. It falls with width 90 px and lands with a sound. Sizes are canvas px of the
// box's Collision, times scaled seconds. Main thread only, not during a physics step.
class Pushable : public Ability {
  public:
    Pushable() { abilityType = AbilityType::PUSHABLE; }
    ENGINE_SCENE_POOLED(Pushable)

    // A Collision and a Gravity body; x frozen; gravity on while the level flow plays.
    void OnAdd(Actor* actor) override;
    // Per frame: ground probe, push start and end, column snap, width, zone and freezing.
    void Tick() override;
    // In a no-gravity zone, notes whether the player touched the box from another row.
    void OnContactEnter(const engine::Collision2D& collision) override;
    void OnGameStateEnterIdle() override;
    // Gravity on, x frozen, timer 0, full size, and the box's light.
    void OnGameStateEnterStart() override;
    // x frozen, timer 0, full size, the TV lock released.
    void OnGameStateEnterRestart() override;

    // ---- size ----
    // Width collisionSmallX, gravity on.
    void SetSmallColliderSizeX();
    void SetNormalColliderSizeX();
    // When not small yet: height collisionSmallY, gravity off.
    void SetSmallColliderSizeY();
    // When small: height collisionNormal, gravity on.
    void SetNormalColliderSizeY();
    // Normal width once the box stands still on both axes.
    void CheckNormalColliderSizeX();

    // ---- body ----
    // The actor's GRAVITY ability; null without one.
    Gravity* GetGravity() const;
    // Gravity scale on (the game's) or off; nothing without a body.
    void UseGravity(bool useGravity);
    void SetVelocityXZero();
    // Onto the column's centre, except while the phone editor edits (no test play).
    void FixedPosX();
    // X and rotation frozen (y free), or rotation only.
    void SetFreezeX(bool isFreezeX);
    // Y frozen as well (everything once x is frozen), or back to the SetFreezeX constraints.
    void SetFreezeY(bool isFreezeY);

    // ---- tests ----
    // The player presses toward the box now; each call moves the push timer on (or back to 0)
    // and, from TotalPushingTime on, lets the box give way. True from the first frame.
    bool IsBePushing() override;
    // Nothing holds the box and the player is at it, standing or floating, alive.
    bool IsCanBePush();
    // Outside zones, a shown simulated gravity body other than a memory point stands on it.
    bool IsBePress();
    // A solid shown actor in its cell or beside it, or the box in column 0 or in the rightmost
    // column against the level's right border.
    bool IsBeBlock();
    // The first frame of a press: the push starts toward the box's far side.
    bool IsEnterPush();
    // The push under way ends now (the box may snap or shrink first).
    bool IsExitPush();
    // The box reached nextGirdPos (or came back to within 10 px of it); then snaps onto it.
    bool IsMoveToNextGird();
    // Casts GIRD_LENGTH / 2 + 30 px straight down from the box's centre, the box itself left
    // out; keeps and returns whether a collider was hit. A grounded box asleep stays grounded
    // without a cast.
    bool CheckIsGrounded();
    // A live NOGRAVITY actor lies in the box's grid cell.
    bool IsInNonGravity() const;
    // Some conveyor carries the box.
    bool GetIsOnConveyor() const;
    // The box's cell shifted one column toward the push, after the tutorial check.
    void SetNextGirdPos();

    // Ends a push: horizontal speed 0, timer 0, x frozen; a living player still pushing goes
    // idle; then the tutorial check.
    void StopPush();
    // Unless the box is a hidden pushable or a flag: its light line shows lightAnimationName.
    void PlayLightAnimation();
    // The pushing tutorials' steps, arrows and locks for the cell the box is in.
    void CheckTutorial();

    bool IsGrounded() const { return isGrounded; }
    bool IsFreezeingX() const { return isFreezeingX; }
    void ResetTimePushing() { timePushing = 0.0f; }
    void SetIsLocked(bool value) { isLocked = value; }
    bool GetIsLocked() const override { return isLocked; }
    bool GetIsLockedByTV() const override { return isLockedByTV; }
    engine::Vector2 GetNextGirdPos() const { return nextGirdPos; }

    static constexpr float TotalPushingTime = 0.5f;   // s
    static constexpr float collisionSmallX = 90.0f;   // px
    static constexpr float collisionSmallY = 88.0f;   // px
    static constexpr float collisionNormal = 108.0f;  // px
    static constexpr float TimeCheckCollider = 1.0f;  // s

    bool isPrePushing = false;
    // A push is under way, from its first frame until it stops.
    bool isEnterPushing = false;
    // Seconds pressed toward the box so far (scaled time).
    float timePushing = 0.0f;
    // The box's horizontal movement is frozen, as while it rests.
    bool isFreezeingX = true;
    bool isLocked = false;
    // The box is held by a TV block.
    bool isLockedByTV = false;
    std::string lightAnimationName = "light_inside_box_";

  private:
    // What the last full tick left: a box still so needs no tick (IsAtRest).
    struct Rest : TickRest {
        engine::Vector2 pos;   // canvas px
        engine::Vector3 cell;  // the grid cell at pos
        int constraints = 0;
        bool isFreezeingX = false;
        bool isLockedByTV = false;
    };

    // Asleep on the ground out of the player's reach, as the last full tick left it: the rest of
    // this frame's tick would change nothing.
    bool IsAtRest(const Gravity& gravity) const;
    // CheckIsGrounded once a frame, for every box at the first box's tick.
    void CheckIsGroundedThisFrame();
    // Sound and tutorial check on the frame the small box lands.
    void CheckLandDown();
    void SetColliderSize(float width, float height);

    // The cell the box is pushed into (column, row).
    engine::Vector2 nextGirdPos;
    float timePassed = 0.0f;
    bool isSmallSizeX = false;
    bool isSmallSizeY = false;
    bool isGrounded = true;
    bool isPreGrounded = false;
    bool isTowardRight = false;
    // Canvas px: the box at the push start, then in the previous frame of the push.
    engine::Vector2 prePos;
    bool isPushFromVertical = false;
    // The frame of the last ground probe.
    int64_t groundProbeFrame = -1;
    Rest rest;
};

}  // namespace twofold
