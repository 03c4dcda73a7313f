#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/RaycastHit2D.h"
#include "game/core/Ability.h"

namespace engine {
class Collision2D;
class GameObject;
}  // namespace engine

namespace twofold {

class Flag;
class Gravity;
class Switch;

// The jet cube (BOOM): a one-cell block a flag drops from 24 cells above it and recalls. It
// falls with x frozen (only conveyors move it sideways), sinks at speedInNonGravity above a
// no-gravity zone, breaks a breakable rock of its column and turns its switch off then, and
// rises 216 px while fading for 0.5 s when recalled, a trigger until fired again. Made by
// Flag::CreatBoom, never by a level file. Canvas px and scaled s unless noted; main thread only,
// not during a physics step.
class Boom : public Ability {
  public:
    static constexpr int FrameCountToJudgeY = 10;  // frames per sinking window
    static constexpr int OffsetY = 2;              // px: the least sinking per window that moves
    static constexpr int DROP_GIRD_COUNT = 24;     // cells above the flag
    static constexpr float RECALL_RISE = 216.0f;   // px
    static constexpr float RECALL_TIME = 0.5f;     // s
    static constexpr float NARROW_WIDTH = 81.0f;   // px, while falling centred
    static constexpr float FULL_WIDTH = 108.0f;    // px

    Boom() { abilityType = AbilityType::BOOM; }

    // A 108 px COLLISION, the name "jet_cube_01", a looping FRAMEANIMATION, a Gravity body with
    // x and rotation frozen.
    void OnAdd(Actor* actor) override;
    // Rewind freeze release, rays, the no-gravity rules, falling and landing, x and y holds.
    void Tick() override;
    // Hidden and its switch off on a breakable rock of its column (IsDamageRock).
    void OnContactEnter(const engine::Collision2D& collision) override;
    // Hidden; off conveyors, unlocked, no longer resumed from a rewind.
    void OnGameStateEnterStart() override;
    void OnGameStateEnterRestart() override;

    // Shown, opaque, solid and falling from (flagPos.x, flagPos.y + 24 cells); a pending hide is
    // cancelled. `flag` may be null.
    void Fire(Flag* flag, engine::Vector2 flagPos);
    // Rises 216 px and fades out over 0.5 s, then hidden; at once gravity off, faded out, a
    // trigger, covers checked, off every conveyor.
    void StopFire();
    // Links the switch turned off when the cube breaks a rock; null unlinks.
    void SetSwitch(Switch* value);
    // The linked switch; null when none or destroyed.
    Switch* GetSwitch() const;
    // The linked switch goes off as if the player had turned it.
    void TurnOffSwitch();
    // The flag that fired it last; null when none or destroyed.
    Flag* GetFlag() const;

    // The actor's GRAVITY ability; null without one.
    Gravity* GetGravity() const;
    void UseGravity(bool useGravity);
    // Casts and stores the three 108 px rays down from x - 54, x and x + 54; the middle one hit.
    bool IsGrounded();
    // One of the stored rays (middle, left, right) hit the player's collider.
    bool IsPressPlayerInNogravity() const;
    // A live no-gravity zone of the cube's column: the cube one row above it at most 113 px
    // higher, or in its row more than 5 px higher.
    bool IsInNonGravity();
    // Vertical velocity -speedInNonGravity units/s, then OnLandInNogravity on a stop.
    void LimitSpeedInNogravity();
    // True once per firing: the cube sank less than OffsetY over a window of 10 frames.
    bool IsStopInNoGravity();
    // The no-gravity tutorial's step 4 -> 5 with input given back; the flag's line fades.
    void OnLandInNogravity();
    // The no-gravity tutorial's step 10 -> 11.
    void DoPressTutorial();
    // The delayed hide of a recall is pending.
    bool IsDisappearing() const;
    // Sinking faster than 0.5 units/s.
    bool IsFalling() const;
    // Collider 81 px wide (true) or 108 px.
    void SetBoomSmallSizeX(bool isSmall);
    // Hidden pushables, memory points, vines and inside cubes let go of a cube shown again.
    void CheckCover();
    // True: every axis frozen; false: y free (x and rotation stay frozen).
    void SetFreezeY(bool isFreezeY);
    // `object` belongs to a breakable rock of the cube's column that can break now; never
    // while isResumeFromReadScene.
    bool IsDamageRock(const engine::GameObject* object) const;
    bool IsFadedOut() const { return isFadedOut; }
    void SetIsFadedOut(bool value) { isFadedOut = value; }
    // The trigger flag of the cube's collision; nothing without one.
    void SetTrigger(bool isTrigger);
    // Off the rider list of every conveyor; isOnConveyor is left to the conveyors.
    void RemoveFromConveyor();
    bool IsResumeFromReadScene() const { return isResumeFromReadScene; }
    bool GetIsLockedByTV() const override { return isBoomLockedByTV; }

    float speedInNonGravity = 1.0f;  // physics units/s
    bool isPreFalling = false;
    float posY = 0.0f;  // px, y at the start of the sinking window
    int frameCountPass = FrameCountToJudgeY;
    engine::RaycastHit2D raycastHit2DMiddle;
    engine::RaycastHit2D raycastHit2DLeft;
    engine::RaycastHit2D raycastHit2DRight;
    // ---- state the conveyors, TV blocks and the rewind read and write ----
    bool isOnConveyor = false;
    bool isBoomLockedByTV = false;
    // Put back by a rewind and not fallen since: it breaks no rock.
    bool isResumeFromReadScene = false;
    bool isFreezeingX = true;

  private:
    // Restarts and level starts alike.
    void HideAtStart();
    float GetY() const;

    // The actors of the linked switch and of the firing flag (handles: they may die first).
    engine::Ref<Actor> switchAbility;
    engine::Ref<Actor> flag;
    bool isFadedOut = false;
};

}  // namespace twofold
