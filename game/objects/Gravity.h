#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/Ability.h"
#include "game/core/Actor.h"
#include "game/objects/TickRest.h"

namespace twofold {

// The physical body of an actor under the game's gravity (scale 2.4 of the world's, 0 when off).
// Horizontal speeds are given in canvas px/s, vertical ones in physics units/s; every read is
// in units/s. Resting bodies other than the player snap to their grid row (and sleep there while
// standing still on something) or stack on the elevator they ride. The rest of the game reaches the
// rigid body only through this ability.
class Gravity final : public Ability {
  public:
    Gravity() { abilityType = AbilityType::GRAVITY; }
    ENGINE_SCENE_POOLED(Gravity)

    // Ensures the object's rigid body: gravity scale 2.4, no drag, the friction material on the
    // object's colliders (added before this ability).
    void OnAdd(Actor* actor) override;
    // Forgets the friction material every body shares; the next OnAdd builds it afresh.
    static void ForgetFrictionMaterial();
    // Row snapping (then sleep when standing still) or elevator stacking; nothing for the
    // player's own body.
    void Tick() override;

    // Each writes only when the value differs.
    void UseGravity(bool useGravity);
    bool IsUseGravity() const override;
    void EnableRigidbody2D(bool enabled);
    bool GetEnabled() const override;
    // Freeze flags of engine::RigidbodyConstraints2D.
    void SetConstraints(int constraints);
    int GetRigidbodyConstraints2D() const;
    // Everything frozen except `constraints`.
    void SetReverseConstraints(int constraints);

    // Units/s.
    engine::Vector2 GetVelocity() const;
    float GetVelocityX() const { return GetVelocity().x; }
    float GetVelocityY() const { return GetVelocity().y; }
    // x in px/s, y in units/s.
    void SetVelocity(engine::Vector2 velocity);
    void SetVelocity(float x, float y) { SetVelocity(engine::Vector2{x, y}); }
    // px/s; y kept.
    void SetVelocityX(float x);
    // Units/s; x kept.
    void SetVelocityY(float y);
    // |vy| < 1 unit/s.
    bool IsVelocityYZero() const override;
    // |vx| < 0.1 unit/s.
    bool IsVelocityXZero() const;
    bool IsVelocityZero() const { return IsVelocityXZero() && IsVelocityYZero(); }
    void Sleep();

    // To the centre of the current column (never the player) / row.
    void FixedPosX();
    void FixedPosY();

    // Always false on a bubble or a memory point, which never ride.
    bool GetIsOnElevator() const override;
    // Stores the flag and the elevator ridden (null when none); no other effect.
    void SetIsOnElevator(bool isOn, Actor* elevator) override {
        isOnElevator = isOn;
        actorElevator = elevator;
    }
    // The elevator stored by SetIsOnElevator; null once it is destroyed.
    Actor* GetActorElevator() const override { return actorElevator.Get(); }

    // The body should snap to its row this frame; a body resting on the standing player's head
    // is stopped instead (and answers false).
    bool IsFixedPosY();
    // Not sliding, and held up by something under it.
    bool IsStandingStill() const;
    // Stands on the elevator's top, one cell higher per rider below it.
    void FixedPosYOnElevator();
    // The grounded (or zone-floating) player is beside or under this body.
    bool GetIsPlayerEnter() const override;

    // Null before OnAdd or once the body is gone.
    engine::Rigidbody2D* GetRigidbody2D() const { return rigidbody2D.Get(); }

  private:
    // What the last full tick left when it snapped the body and put it to sleep.
    struct Rest : TickRest {
        engine::Vector2 pos;  // canvas px, after the snap
        uint64_t sleepCount = 0;
    };

    // Asleep since the last full tick put it to sleep, unmoved, far from the player and with
    // nothing that could make it ride: that tick's answer (snap in place, sleep) holds.
    bool IsStillAtRest() const;

    engine::Ref<engine::Rigidbody2D> rigidbody2D;
    Rest rest;
    bool isOnElevator = false;
    engine::Ref<Actor> actorElevator;
};

}  // namespace twofold
