#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class b2Body;

namespace engine {

class Physics2D;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };

// Freeze flags, combinable; the values are the ones level data and game code store.
struct RigidbodyConstraints2D {
    static constexpr int NONE = 0;
    static constexpr int FREEZE_POSITION_X = 1;
    static constexpr int FREEZE_POSITION_Y = 2;
    static constexpr int FREEZE_POSITION = 3;
    static constexpr int FREEZE_ROTATION = 4;
    static constexpr int FREEZE_ALL = 7;
};

// The body of an object: the colliders on the same object move with it. Values are in physics
// units (positions, units/s, kg); the body follows its transform's position / 100 in the
// physics space (Physics2D::SetSpaceRoot) and writes it back after every step. A frozen axis keeps
// its position and velocity across steps while the body stays dynamic (so it still raises contacts
// and overlaps). Bodies never fall asleep by themselves: a Sleep request rests the body until
// something touches it or its velocity is set; a body moved or removed wakes what touches it.
// Setters may be called at any time, also from contact hooks; a copy gets its own body.
class Rigidbody2D final : public Component {
  public:
    Rigidbody2D() { MarkPhysicsRole(PhysicsRole::BODY); }
    Rigidbody2D(const Rigidbody2D& other);
    ~Rigidbody2D() override;
    ENGINE_CLONEABLE(Rigidbody2D)
    ENGINE_SCENE_POOLED(Rigidbody2D)

    RigidbodyType2D GetBodyType() const { return type_; }
    void SetBodyType(RigidbodyType2D type);
    float GetGravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);
    // Units per second.
    Vector2 GetVelocity() const;
    void SetVelocity(Vector2 velocity);
    void SetVelocityX(float x);
    void SetVelocityY(float y);
    // Degrees per second.
    float GetAngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    float GetLinearDrag() const { return linearDrag_; }
    void SetLinearDrag(float drag);
    float GetAngularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);
    // Off: the body and its colliders leave the world (contacts end) and keep their state.
    bool IsSimulated() const { return simulated_; }
    void SetSimulated(bool simulated);
    // Kilograms; the shape's density only places the centre of mass and inertia.
    float GetMass() const { return mass_; }
    void SetMass(float mass);
    int GetConstraints() const { return constraints_; }
    void SetConstraints(int flags);
    // Rests the body at its transform's place (a move by code made since the last step and
    // before this call keeps it resting there) until something touches it or moves it, its
    // setup changes or its velocity is set.
    void Sleep();
    void WakeUp();
    bool IsSleeping() const;
    // Counts Sleep requests. Only a request puts a body to sleep, and whatever changes its
    // contacts or moves it wakes it: asleep with the count a caller saw right after its own
    // request, the body has lain untouched since then.
    uint64_t GetSleepCount() const { return sleepCount_; }
    // Touches, not as a trigger, something that holds it up: a contact whose normal points up
    // into this body. False without a body in the world.
    bool IsSupported() const;
    // World position in units; setting it moves the transform too (a teleport keeps velocity).
    Vector2 GetPosition() const;
    void SetPosition(Vector2 units);
    // Applied at once to the velocity: impulse / mass.
    void AddImpulse(Vector2 impulse);

    void OnCreate() override;
    void OnShown() override;
    void OnHidden() override;
    void OnDestroyed() override;

  private:
    friend class Physics2D;
    void Apply();

    Physics2D* world_ = nullptr;
    b2Body* body_ = nullptr;
    Vector2 lastPosition_;  // px, space position the transform had after the last sync
    float lastAngle_ = 0.0f;
    uint64_t syncedAt_ = 0;      // TransformChanges::Count() when last placed from its transform
    bool placedByStep_ = false;  // the last step wrote its transform's position
    Vector2 frozenPosition_;     // units, captured before a step
    Vector2 frozenVelocity_;
    bool massDirty_ = true;
    uint64_t restAt_ = 0;   // TransformChanges::Count() at a Sleep() since the last step; 0 none
    size_t syncIndex_ = 0;  // place in the world's list as of the last full sync
    bool outside_ = false;  // placed outside the space root: the root's moves reach it

    RigidbodyType2D type_ = RigidbodyType2D::Dynamic;
    float gravityScale_ = 1.0f;
    Vector2 velocity_;
    float angularVelocity_ = 0.0f;
    float linearDrag_ = 0.0f;
    float angularDrag_ = 0.05f;
    bool simulated_ = true;
    float mass_ = 1.0f;
    int constraints_ = RigidbodyConstraints2D::NONE;
    bool sleepRequested_ = false;
    uint64_t sleepCount_ = 0;
};

}  // namespace engine
