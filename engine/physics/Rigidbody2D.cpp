/*
 * Keeps a body's settings in the component and mirrors them into a Box2D body while one exists.
 * Setters store the value, then pass it to the body or mark work for the world, so they also work
 * before a body is made; Apply later loads the stored values into it. Velocity and position are
 * read from the live body when there is one. OnCreate registers with the world, OnHidden saves the
 * motion and gives up the body, and OnDestroyed or the destructor unregisters.
 */
#include "engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsUnits.h"

namespace engine {

namespace {
// A contact holds a body up when its normal is within about 45 degrees of straight up.
constexpr float SUPPORT_NORMAL_Y = 0.7f;

b2Vec2 ToB2Vec(Vector2 v) {
    return {v.x, v.y};
}

b2BodyType ToB2(RigidbodyType2D t) {
    switch (t) {
        case RigidbodyType2D::Kinematic:
            return b2_kinematicBody;
        case RigidbodyType2D::Static:
            return b2_staticBody;
        case RigidbodyType2D::Dynamic:
            break;
    }
    return b2_dynamicBody;
}
}  // namespace

// Velocities come through the getters because the source's stored fields go stale while its body
// moves. The world, body and sleep fields keep their defaults, so a pending Sleep is not copied.
Rigidbody2D::Rigidbody2D(const Rigidbody2D& other)
    : Component(other),
      type_(other.type_),
      gravityScale_(other.gravityScale_),
      velocity_(other.GetVelocity()),
      angularVelocity_(other.GetAngularVelocity()),
      linearDrag_(other.linearDrag_),
      angularDrag_(other.angularDrag_),
      simulated_(other.simulated_),
      mass_(other.mass_),
      constraints_(other.constraints_) {}

Rigidbody2D::~Rigidbody2D() {
    if (world_) world_->Unregister(this);
}

void Rigidbody2D::Apply() {
    if (!body_) return;
    body_->SetType(ToB2(type_));
    body_->SetGravityScale(gravityScale_);
    body_->SetLinearDamping(linearDrag_);
    body_->SetAngularDamping(angularDrag_);
    body_->SetFixedRotation((constraints_ & RigidbodyConstraints2D::FREEZE_ROTATION) != 0);
    body_->SetLinearVelocity({velocity_.x, velocity_.y});
    body_->SetAngularVelocity(angularVelocity_ * Mathf::DEG2RAD);
    body_->SetEnabled(simulated_);
    // This comes after the type and velocity calls because those can wake the body. Putting it to
    // sleep also clears the velocity just set.
    if (sleepRequested_) body_->SetAwake(false);
    sleepRequested_ = false;
    // Changing the type or fixed rotation makes Box2D recompute the mass from the fixtures, so
    // mass_ has to be applied again.
    massDirty_ = true;
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    if (type == type_) return;
    type_ = type;
    if (body_) {
        // Neighbours are woken first: SetType destroys the body's contacts, and with them the way
        // to find what touched it.
        Physics2D::WakeTouching(body_);
        body_->SetType(ToB2(type));
        massDirty_ = true;
        if (world_) world_->MarkPending();
    }
}

void Rigidbody2D::SetGravityScale(float scale) {
    const bool changed = scale != gravityScale_;
    gravityScale_ = scale;
    if (!body_) return;
    body_->SetGravityScale(scale);
    // Box2D does not wake a body for a new gravity scale. Setting the same value again leaves a
    // sleeper at rest.
    if (changed) body_->SetAwake(true);
}

Vector2 Rigidbody2D::GetVelocity() const {
    if (!body_) return velocity_;
    const b2Vec2 v = body_->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(Vector2 velocity) {
    velocity_ = velocity;
    // Box2D wakes a sleeping body for a non-zero velocity; setting zero leaves it asleep.
    if (body_) body_->SetLinearVelocity({velocity.x, velocity.y});
}

void Rigidbody2D::SetVelocityX(float x) {
    // The other axis is read live, so setting the x speed of a falling body keeps its current fall
    // speed.
    SetVelocity({x, GetVelocity().y});
}

void Rigidbody2D::SetVelocityY(float y) {
    SetVelocity({GetVelocity().x, y});
}

float Rigidbody2D::GetAngularVelocity() const {
    return body_ ? body_->GetAngularVelocity() * Mathf::RAD2DEG : angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    angularVelocity_ = degreesPerSecond;
    if (body_) body_->SetAngularVelocity(degreesPerSecond * Mathf::DEG2RAD);
}

void Rigidbody2D::SetLinearDrag(float drag) {
    linearDrag_ = drag;
    if (body_) body_->SetLinearDamping(drag);
}

void Rigidbody2D::SetAngularDrag(float drag) {
    angularDrag_ = drag;
    if (body_) body_->SetAngularDamping(drag);
}

void Rigidbody2D::SetSimulated(bool simulated) {
    if (simulated == simulated_) return;
    simulated_ = simulated;
    if (!body_) return;
    // Leaving the world ends its contacts without waking what rested on it.
    if (!simulated) Physics2D::WakeTouching(body_);
    if (world_) world_->NoteChanged(body_);
    body_->SetEnabled(simulated);
    if (world_) world_->NoteChanged(body_);
}

void Rigidbody2D::SetMass(float mass) {
    if (mass == mass_) return;
    mass_ = mass;
    // The body is not touched here; the flag and MarkPending leave the new mass for the world to
    // apply.
    massDirty_ = true;
    if (world_) world_->MarkPending();
}

void Rigidbody2D::SetConstraints(int flags) {
    // Unknown bits are dropped before the comparison: 13 becomes 5, freezing x and rotation.
    flags &= RigidbodyConstraints2D::FREEZE_ALL;
    if (flags == constraints_) return;
    constraints_ = flags;
    if (body_) {
        // Box2D recomputes the mass when rotation is fixed or freed.
        body_->SetFixedRotation((flags & RigidbodyConstraints2D::FREEZE_ROTATION) != 0);
        body_->SetAwake(true);
        massDirty_ = true;
        if (world_) world_->MarkPending();
    }
}

void Rigidbody2D::Sleep() {
    ++sleepCount_;
    if (body_) {
        body_->SetAwake(false);
        restAt_ = TransformChanges::Count();
        if (world_) world_->mayHaveSleepers_ = true;
    } else {
        // With no body yet, the request waits until Apply carries it out.
        sleepRequested_ = true;
    }
}

void Rigidbody2D::WakeUp() {
    // Also cancels a request still waiting for a body, so that body does not start asleep.
    sleepRequested_ = false;
    restAt_ = 0;
    if (body_) body_->SetAwake(true);
}

bool Rigidbody2D::IsSupported() const {
    if (!body_ || !body_->IsEnabled()) return false;
    for (const b2ContactEdge* edge = body_->GetContactList(); edge; edge = edge->next) {
        b2Contact* k = edge->contact;
        if (!k->IsTouching() || !k->IsEnabled() || k->GetFixtureA()->IsSensor() ||
            k->GetFixtureB()->IsSensor())
            continue;
        b2WorldManifold wm;
        k->GetWorldManifold(&wm);
        // The normal points from fixture A's body to B's.
        const float up = k->GetFixtureB()->GetBody() == body_ ? wm.normal.y : -wm.normal.y;
        // Standing on a flat floor gives 1 and a 30 degree slope about 0.87, which both count; a
        // 60 degree slope gives 0.5 and does not.
        if (up > SUPPORT_NORMAL_Y) return true;
    }
    return false;
}

bool Rigidbody2D::IsSleeping() const {
    // Box2D never marks a static body awake, so it is excluded here rather than reported as
    // sleeping.
    return body_ ? !body_->IsAwake() && body_->GetType() != b2_staticBody : sleepRequested_;
}

Vector2 Rigidbody2D::GetPosition() const {
    // Without a space root, body coordinates are already world coordinates. With no body either,
    // the transform answers: 250 px reads as 2.5 units.
    if (!world_ || !world_->GetSpaceRoot()) {
        if (body_) {
            const b2Vec2 p = body_->GetPosition();
            return {p.x, p.y};
        }
        return PixelsToUnits(GetTransform()->GetPosition().XY());
    }
    const Physics2D::SpaceFrame frame = world_->MakeFrame();
    if (body_) return world_->ToWorld({body_->GetPosition().x, body_->GetPosition().y}, frame);
    return PixelsToUnits(world_->PlacedWorldMatrix(*GetTransform()).Apply({}));
}

void Rigidbody2D::SetPosition(Vector2 units) {
    Transform* t = GetTransform();
    if (!world_ || !world_->GetSpaceRoot()) {
        const Vector2 px = UnitsToPixels(units);
        t->SetPosition({px.x, px.y, t->GetPosition().z});
        // The transform moves in any case, but the body follows at once only when the world can be
        // changed now. Otherwise lastPosition_ keeps the old place.
        if (body_ && world_ && world_->CanChangeWorld()) {
            Physics2D::WakeTouching(body_);
            world_->NoteChanged(body_);
            body_->SetTransform({units.x, units.y}, body_->GetAngle());
            world_->NoteChanged(body_);
            lastPosition_ = t->GetPosition().XY();
        }
        return;
    }
    const Physics2D::SpaceFrame frame = world_->MakeFrame();
    world_->PlaceInSpace(*t, UnitsToPixels(world_->ToSpace(units, frame)), frame);
    if (body_ && world_->CanChangeWorld()) {
        // Read back from the transform, so the body goes where the transform really ended up and
        // both agree.
        lastPosition_ = world_->SpacePosition(*t, frame);
        Physics2D::WakeTouching(body_);
        world_->NoteChanged(body_);
        body_->SetTransform(ToB2Vec(PixelsToUnits(lastPosition_)), body_->GetAngle());
        world_->NoteChanged(body_);
    }
}

void Rigidbody2D::AddImpulse(Vector2 impulse) {
    // A mass of zero or less counts as 1, which avoids dividing by zero. Impulse 6 on mass 2 adds
    // 3 units/s.
    const float m = mass_ > 0.0f ? mass_ : 1.0f;
    SetVelocity(GetVelocity() + impulse / m);
}

void Rigidbody2D::OnCreate() {
    Physics2D::Get().Register(this);
}

void Rigidbody2D::OnShown() {
    if (world_) world_->MarkPending();
}

void Rigidbody2D::OnHidden() {
    if (!world_ || !world_->CanChangeWorld()) return;
    // Keep the motion for when the object is shown again.
    velocity_ = GetVelocity();
    angularVelocity_ = GetAngularVelocity();
    // Destroyed after the velocities are saved, since the getters read them from the body. Apply
    // restores them to the next one.
    world_->DestroyBody(*this);
}

void Rigidbody2D::OnDestroyed() {
    if (world_) world_->Unregister(this);
}

}  // namespace engine
