#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/RaycastHit2D.h"
#include "game/core/Actor.h"
#include "game/core/PlayerBody.h"
#include "game/core/StateMachine.h"

namespace twofold {

class Collision;
class FrameAnimation;
class Gravity;
class Pushable;

// The character the user steers: an actor with a frame animation, health, a 70 x 88 px box
// collider and a gravity body, driven by its own state machine. Each frame it probes the ground
// with three foot rays, switches its gravity off while standing and stands 12 px (20 px while
// running) above the surface; its states set the velocities. Positions are canvas px; horizontal
// speeds px/s, vertical speeds physics units/s. Made by the level flow; main thread only.
class Player : public PlayerBody {
  public:
    Player() = default;
    // The copy starts without a machine and without companions of its own.
    Player(const Player& other);
    ENGINE_CLONEABLE(Player)

    // ---- lifecycle ----
    // The actor's forwarding, then at the birth position, Idle, facing right, gravity on.
    void OnGameStateEnterStart() override;
    // At the birth position (community levels: 158 px below the eagle) with full health.
    void OnGameStateEnterRestart() override;
    bool IsPlayer() const override { return true; }
    // FRAMEANIMATION, HEALTH, COLLISION (70 x 88 px) and GRAVITY (rotation frozen), in order.
    void InitAbility() override;
    void InitInternelData() override;
    // Abilities, cell, ground probe, gravity, then the state's Tick.
    void Tick() override;
    // Abilities, then the state's FixedTick and one step more of time in state.
    void FixedTick() override;

    // ---- input ----
    // forward is (-1, 0) or (1, 0): faces and moves that way at 300 px/s, then asks for Run.
    void OnTouchMove(engine::Vector2 forward) override;
    // Spends the first press on Jump, the second on SecondJump; both return on the ground.
    void OnTouchJump();
    // Horizontal speed forward.x x 300 px/s.
    void MoveHorizontal();

    // ---- transition requests; a refused request changes nothing ----
    void TryIdle() override;
    void TryRun();
    void TryJump() override;
    void TrySecondJump();
    void TryFall();
    void TryLand();
    void TryPush(Actor* actorPushable) override;
    void TryPutMemory();
    // Ignored while in Switch; else stores the lever and walks to work it.
    void TrySwitch(bool isTv, bool isOpen, engine::Vector2 targetPos, bool isSwitchAtLeft) override;
    void TryCheckPoint();
    void TryHurt() override;
    void TryDead();
    // Reborn: full health, then Idle at the next frame.
    void TryReborn() override;

    bool IsCanJump();
    bool IsCanRun();
    bool IsCanFall();

    // ---- queries ----
    bool IsInState(const State<Player>* state);
    bool IsInState(PlayerStateType state) override;
    bool IsPreState(const State<Player>* state);
    // Seconds of fixed steps since the last change.
    float GetTimeInCurState() const override;
    // Null until a request made it.
    StateMachine<Player>* GetStateMachine() const { return stateMachine.get(); }
    // False whenever the body rises.
    bool IsGrounded() const override;
    bool IsDead() const override { return GetHealth() <= 0; }
    int GetHealth() const override;
    void SetFullHealth();
    // A direction was given in this frame or the last one.
    bool IsMoveHeld() const;

    engine::Vector2 GetForward() const { return forward; }
    // Stores and mirrors.
    void SetForward(engine::Vector2 value);
    bool IsFacingRight() const { return forward.x >= 0.0f; }
    // Units/s.
    engine::Vector2 GetVelocity() const override;
    // x in px/s, y in units/s.
    void SetVelocity(engine::Vector2 velocity);
    void SetVelocityX(float x);
    void SetVelocityY(float y) override;
    void SetUseGravity(bool useGravity);
    void SetTrigger(bool isTrigger);
    bool IsTrigger() const;
    // The collider's y offset, px (OFFSET_STAND, OFFSET_RUN, OFFSET_OFF_LEDGE).
    void SetColliderOffsetY(float offsetY);
    // Downward speed no faster than MAXSPEED_Y (-15 units/s).
    void CheckMaxVecity();
    // Horizontal speed 0 unless a direction is held or a walking tutorial runs.
    void CheckHorizonalSpeed();

    Gravity* GetGravity() const override { return gravity; }
    Collision* GetCollision() const { return collision; }
    FrameAnimation* GetFrameAnimation() override;
    // The box of the last TryPush; null once its actor is gone.
    Pushable* GetPushingPushable() const;

    bool GetIsJumped() const { return isJumped; }
    void SetIsJumped(bool value) { isJumped = value; }
    bool GetIsSecondJumped() const { return isSecondJumped; }
    void SetIsSecondJumped(bool value) { isSecondJumped = value; }
    bool GetIsTVSwitch() const { return isTVSwitch; }
    bool GetIsOpenSwitch() const { return isOpenSwitch; }
    // Canvas px.
    engine::Vector2 GetTargetPos() const { return targetPos; }
    bool GetIsSwitchAtLeft() const { return isSwitchAtLeft; }
    bool GetIsPlaySwitchAnimation() const { return isPlayAnimation_Switch; }
    void SetIsPlaySwitchAnimation(bool value) { isPlayAnimation_Switch = value; }
    // Real seconds.
    double GetTimeStamp() const { return timeStamp; }
    void SetTimeStamp(double value) { timeStamp = value; }
    bool GetIsCancelCheckGrounded() const { return isCancelCheckGrounded; }
    void SetIsCancelCheckGrounded(bool value) { isCancelCheckGrounded = value; }
    bool GetIsSaveSceneOnPushStart() const { return isSaveSceneOnPushStart; }
    void SetIsSaveSceneOnPushStart(bool value) { isSaveSceneOnPushStart = value; }
    float GetNogravityTargetY() const { return nogravityTargetY; }
    void SetNogravityTargetY(float value) { nogravityTargetY = value; }
    bool GetIsPreInNogravity() const { return isPreInNoGravity; }
    void SetIsPreInNogravity(bool value) { isPreInNoGravity = value; }
    engine::Vector2 GetPosPreJump() const { return posPreJump; }
    void SetPosPreJump(engine::Vector2 value) { posPreJump = value; }
    // The put under way has made its memory point.
    bool GetIsPutMemoryPoint() const { return isPutMemoryPoint; }
    void SetIsPutMemoryPoint(bool value) { isPutMemoryPoint = value; }

    // ---- presentation ----
    // From the player atlas at normal speed, never hiding at the end; nothing without frames.
    void PlayAnimation(const std::string& spriteName, bool isLoop);
    // The effect at the player's feet; nothing unless isAtFoot.
    void PlayerEffect(const std::string& name, bool isAtFoot);
    // Mirrored exactly while facing (-1, 0).
    void SetMirror();
    // Canvas px; x is scaled by the screen ratio.
    void SetBornPos(engine::Vector2 bornPos);
    void CheckIsInNogravityAudio();

    // ---- ground probe ----
    // Casts the foot rays; true when one of them finds a floor under the feet.
    bool CheckIsGrounded();
    // Keeps false when true is asked while not grounded and the ground is fake.
    void SetIsGrounded(bool value);
    // The edge hit by one side ray only is a wall's side, or a ledge two rows above the last
    // standing place after a second jump.
    bool IsFakeGrounded();
    // Stands the player at its gap above the ground under it.
    void SetDistanceWithGround();
    // The standing gap (px) of the current state; sets the collider's y offset to match.
    float GetDistanceWithGround();
    float GetMaxDistanceWithGround() const { return MAX_DISTANCE_WITH_GROUND; }
    // The actor under the middle / left / right ray; null when none.
    Actor* GetMidlleRaycastHitActor() const override;
    Actor* GetLeftRaycastHitActor() const override;
    Actor* GetRightRaycastHitActor() const override;
    bool IsOnElevator() override;
    bool IsDownElevator();

    // The player's grid cell (column, row), refreshed every frame.
    engine::Vector2 gridPos;
    engine::Vector2 GetGridPos() const override { return gridPos; }

    static constexpr float MAX_DISTANCE_WITH_GROUND = 20.0f;  // px
    // Collider y offsets (px) while standing, running or falling, and just off a ledge.
    static constexpr float OFFSET_STAND = 0.0f;
    static constexpr float OFFSET_RUN = -8.0f;
    static constexpr float OFFSET_OFF_LEDGE = -40.0f;

    // The keys are read once a frame however many boxes ask.
    MoveKeys GetHeldMoveKeys() override;
    bool GetIsIngoreAllInput() const override;

  private:
    StateMachine<Player>* EnsureStateMachine();
    // In Push while some box is being pushed.
    bool IsPushingSomeThing();
    void ClearRaycastHits();
    // Canvas position of the player's image.
    engine::Vector2 GetPos();
    void SetPos(engine::Vector2 pos);
    Actor* EdgeActor() const;
    Actor* HitActor(int index) const;
    const engine::RaycastHit2D& StoredHit(int index) const;

    std::unique_ptr<StateMachine<Player>> stateMachine;
    Gravity* gravity = nullptr;
    Collision* collision = nullptr;
    engine::Vector2 forward;
    bool isGrounded = false;
    engine::RaycastHit2D raycastHit2DMiddle;
    engine::RaycastHit2D raycastHit2DLeft;
    engine::RaycastHit2D raycastHit2DRight;
    double timeStamp = 0.0;
    bool isCancelCheckGrounded = false;
    bool isJumped = false;
    bool isSecondJumped = false;
    // The lever of the last granted TrySwitch.
    bool isTVSwitch = false;
    bool isOpenSwitch = false;
    engine::Vector2 targetPos;
    bool isPlayAnimation_Switch = false;
    bool isSwitchAtLeft = false;
    FrameAnimation* frameAnimation = nullptr;
    bool isPreInNoGravity = false;
    // The box of the last TryPush, held through its actor: none once that is destroyed.
    engine::Ref<Actor> pushable;
    bool isSaveSceneOnPushStart = false;
    engine::Vector2 posPreJump;
    float nogravityTargetY = 0.0f;
    bool isPutMemoryPoint = false;
    // Frame of the last move input, standing in for the held-direction query.
    int64_t moveInputFrame = -2;
    int64_t heldKeysFrame = -1;
    MoveKeys heldKeys;
    // The stored hits' colliders: a hit whose collider is gone reads as empty.
    engine::Ref<engine::Collider2D> hitColliders[3];
};

}  // namespace twofold
