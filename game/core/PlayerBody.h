#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/ProcessReset.h"
#include "game/core/Actor.h"

namespace twofold {

class FrameAnimation;
class Gravity;

// The player's states by name, for code that cannot name the player's state classes.
enum class PlayerStateType {
    Idle,
    Run,
    Jump,
    SecondJump,
    Fall,
    Land,
    Push,
    PutMemory,
    Switch,
    CheckPoint,
    Hurt,
    Dead,
    Reborn,
};

// The level's player as the folders below the player see it: the actor the user steers, with the
// questions and requests the level's objects, the actor registry and the level flow put to it.
// The player class implements it; the level flow publishes the player it makes, so lower code
// reaches it here without knowing the player's own classes. Main thread only.
class PlayerBody : public Actor {
  public:
    // The level flow's player, or null outside a level or before one is made.
    static PlayerBody* Current() { return current.Get(); }
    // Called by the level flow as it makes (`player`) and destroys (null) its player.
    static void SetCurrent(PlayerBody* player) { current = player; }

    // ---- requests; a refused request changes nothing ----
    virtual void TryIdle() = 0;
    virtual void TryJump() = 0;
    virtual void TryPush(Actor* actorPushable) = 0;
    virtual void TryHurt() = 0;
    virtual void OnTouchMove(engine::Vector2 forward) = 0;

    // ---- questions ----
    virtual bool IsGrounded() const = 0;
    virtual bool IsDead() const = 0;
    virtual int GetHealth() const = 0;
    virtual float GetTimeInCurState() const = 0;
    virtual engine::Vector2 GetVelocity() const = 0;
    virtual void SetVelocityY(float y) = 0;
    virtual bool IsOnElevator() = 0;
    virtual Gravity* GetGravity() const = 0;
    virtual FrameAnimation* GetFrameAnimation() = 0;
    // The actors under the player's three foot rays, or null.
    virtual Actor* GetMidlleRaycastHitActor() const = 0;
    virtual Actor* GetLeftRaycastHitActor() const = 0;
    virtual Actor* GetRightRaycastHitActor() const = 0;

    // ---- asked by the level objects ----
    // The player's state machine is in `state` now (the machine is made first if missing).
    virtual bool IsInState(PlayerStateType state) = 0;
    // Reborn: full health, then Idle at the next frame.
    virtual void TryReborn() = 0;
    // The right and left controls held now: the touch buttons, or on PC the keys.
    struct MoveKeys {
        bool right = false;
        bool left = false;
    };
    virtual MoveKeys GetHeldMoveKeys() = 0;
    // All input is locked by the input controller; false without one.
    virtual bool GetIsIngoreAllInput() const = 0;

    // ---- asked by the level flow ----
    // The player's grid cell (column, row), refreshed every frame.
    virtual engine::Vector2 GetGridPos() const = 0;

    // ---- asked by the action dispatcher ----
    // Ignored while working a lever; else stores the lever and walks to `targetPos` to work it.
    virtual void TrySwitch(bool isTv, bool isOpen, engine::Vector2 targetPos,
                           bool isSwitchAtLeft) = 0;

  private:
    static inline engine::Ref<PlayerBody> current;
    TWOFOLD_REGISTER_RESET(PlayerBody, Statics, [] { current = nullptr; });
};

}  // namespace twofold
