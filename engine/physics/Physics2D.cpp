/*
 * Owns the Box2D world and carries state between it and the engine's transforms. Bodies and
 * colliders register here, and most changes only set dirty or pending flags for SyncTransforms to
 * work off. Step syncs first, runs the simulation, writes moved bodies back to their transforms,
 * then has the contact pairs compared and the events dispatched. Unregistering leaves null entries
 * in bodies_ and colliders_, so loops over them test for null until CompactLists removes the gaps.
 */
#include "engine/physics/Physics2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Box2DConvert.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2DShared.h"
#include "engine/physics/PhysicsUnits.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

Physics2D::Physics2D(Engine& /*engine*/) {
    world_ = std::make_unique<b2World>(ToB2(gravity_));
    // Box2D then never puts a body to sleep by itself; one can still be asleep through an explicit
    // SetAwake(false), which is why Step looks for sleepers.
    world_->SetAllowSleeping(false);
    // Every bit set: all layers collide with each other until SetLayerCollision clears a pair.
    std::fill(std::begin(matrix_), std::end(matrix_), 0xFFFFFFFFu);
    filter_ = std::make_unique<LayerFilter>(matrix_);
    world_->SetContactFilter(filter_.get());
    watch_ = std::make_unique<ContactWatch>(*this);
    world_->SetContactListener(watch_.get());
}

Physics2D::~Physics2D() {
    // Components that outlive the world must not reach it.
    for (Rigidbody2D* rb : bodies_) {
        if (!rb) continue;
        rb->world_ = nullptr;
        rb->body_ = nullptr;
    }
    for (Collider2D* c : colliders_) {
        if (!c) continue;
        c->world_ = nullptr;
        c->record_ = nullptr;  // the records go with the world
    }
}

Physics2D& Physics2D::Get() {
    return Engine::Current().System<Physics2D>();
}

void Physics2D::SetGravity(Vector2 gravity) {
    gravity_ = gravity;
    world_->SetGravity(ToB2(gravity));
}

// Both rows are written, which keeps the matrix symmetric and lets GetLayerCollision read just
// one. For layers 1 and 3 that is bit 3 of row 1 and bit 1 of row 3. Layers outside 0 to 31 are
// ignored, as the shifts would be undefined for them.
void Physics2D::SetLayerCollision(int layerA, int layerB, bool collide) {
    if (layerA < 0 || layerA > 31 || layerB < 0 || layerB > 31) return;
    const uint32_t a = 1u << layerA, b = 1u << layerB;
    if (collide) {
        matrix_[layerA] |= b;
        matrix_[layerB] |= a;
    } else {
        matrix_[layerA] &= ~b;
        matrix_[layerB] &= ~a;
    }
    // Box2D filters a pair only when it starts: every fixture is rebuilt at the next sync.
    for (Collider2D* c : colliders_) {
        // No layer is -1, so the built layer no longer matches whatever layer the object has.
        if (c) c->record_->builtLayer = -1;
    }
    pending_ = true;
}

bool Physics2D::GetLayerCollision(int layerA, int layerB) const {
    if (layerA < 0 || layerA > 31 || layerB < 0 || layerB > 31) return false;
    return (matrix_[layerA] >> layerB) & 1u;
}

// Includes the static bodies made for colliders without a Rigidbody2D.
int Physics2D::BodyCount() const {
    return world_->GetBodyCount();
}

// ---- registration -------------------------------------------------------------------------

void Physics2D::Register(Rigidbody2D* rb) {
    if (rb->world_) return;
    rb->world_ = this;
    bodies_.push_back(rb);
    // Colliders already on the object move onto the new body (told apart by role, not by cast).
    rb->GetGameObject()->ForEachComponent([rb](Component* k) {
        if (k->GetPhysicsRole() != Component::PhysicsRole::COLLIDER) return;
        auto* c = static_cast<Collider2D*>(k);
        // A collider already attached to another body of the object stays with that one.
        if (!c->record_->attached) {
            c->record_->attached = rb;
            c->record_->dirty = true;
        }
    });
    pending_ = true;
}

void Physics2D::Unregister(Rigidbody2D* rb) {
    if (rb->world_ != this) return;
    // Goes first, while the colliders' records still tell which fixtures sit on this body. The
    // loop below then detaches the colliders, and being dirty they are built anew without it.
    DestroyBody(*rb);
    // Only colliders on the body's own object are ever attached to it; a registered one is in
    // colliders_.
    for (Collider2D* c : rb->GetGameObject()->GetComponents<Collider2D>()) {
        if (c->world_ == this && c->record_->attached == rb) {
            c->record_->attached = nullptr;
            c->record_->dirty = true;
        }
    }
    NullOut(bodies_, rb, bodySearchFrom_);
    rb->world_ = nullptr;
    listsDirty_ = true;
    pending_ = true;
}

void Physics2D::Register(Collider2D* c) {
    if (c->world_) return;
    c->world_ = this;
    c->record_ = TakeRecord();
    c->record_->id = nextId_++;
    c->record_->attached = nullptr;
    // The first live body of the object, found by role: a failed type match compares names.
    Rigidbody2D* rb = nullptr;
    c->GetGameObject()->ForEachComponent([&rb](Component* k) {
        if (!rb && k->GetPhysicsRole() == Component::PhysicsRole::BODY)
            rb = static_cast<Rigidbody2D*>(k);
    });
    // A body that is not registered yet is passed over; its own Register attaches this collider
    // later.
    if (rb && rb->world_ == this) c->record_->attached = rb;
    c->record_->dirty = true;
    colliders_.push_back(c);
    pending_ = true;
}

// The order matters: exits go out while the collider still has its record and fixtures, then
// remaining mentions of it are cleared, then the fixtures go, and the record is handed back last
// because the steps before it read it.
void Physics2D::Unregister(Collider2D* c, bool notify) {
    if (c->world_ != this) return;
    // Exits for the pairs it leaves, delivered while the collider still exists. The pairs go in
    // one pass: a collider in hundreds of pairs leaves them at the cost of one.
    size_t kept = 0;
    // Kept pairs slide down over the removed ones. With five pairs and c in the second and fourth,
    // kept ends at 3 and the last two slots are erased.
    for (size_t i = 0; i < touching_.size(); ++i) {
        const Pair& p = touching_[i];
        if (p.a != c && p.b != c) {
            if (kept != i) touching_[kept] = p;
            ++kept;
            continue;
        }
        if (notify && !shuttingDown_) {
            Event e;
            e.a = p.a;
            e.b = p.b;
            e.phase = Event::EXIT;
            e.sensor = p.sensor;
            // Only the side that stays is flagged to be notified; the leaving collider is not.
            e.notifyA = p.a != c;
            e.notifyB = p.b != c;
            exits_.push_back(e);
        }
    }
    touching_.erase(touching_.begin() + static_cast<std::ptrdiff_t>(kept), touching_.end());
    if (notify) DrainExits();
    // Queued events and fresh pairs can still name the collider, and the pointer must not outlive
    // it there.
    Scrub(c);
    ReleaseFixtures(*c);
    if (c->record_->reshapeQueued) {
        // Relies on reshapeQueued being true only while c is listed: erasing at end() would be
        // undefined.
        reshaped_.erase(std::find(reshaped_.begin(), reshaped_.end(), c));
        c->record_->reshapeQueued = false;
    }
    NullOut(colliders_, c, colliderSearchFrom_);
    c->world_ = nullptr;
    GiveRecord(c->record_);
    c->record_ = nullptr;
    listsDirty_ = true;
}

// Records live in fixed blocks, so a pointer given to a collider stays valid when recordBlocks_
// grows.
ColliderRecord* Physics2D::TakeRecord() {
    if (freeRecords_.empty()) {
        // Handed out from the start of a block: colliders registered together sit together.
        recordBlocks_.push_back(std::make_unique<ColliderRecord[]>(RECORD_BLOCK));
        ColliderRecord* block = recordBlocks_.back().get();
        // Pushed from last to first because the list is popped from its back: block[0] goes out
        // first, then block[1].
        for (size_t i = RECORD_BLOCK; i-- > 0;)
            freeRecords_.push_back(block + i);
    }
    ColliderRecord* r = freeRecords_.back();
    freeRecords_.pop_back();
    return r;
}

// The reset makes the record as good as new for the next TakeRecord. It only forgets the Box2D
// pointers, so ReleaseFixtures must have run before.
void Physics2D::GiveRecord(ColliderRecord* r) {
    *r = ColliderRecord{};
    freeRecords_.push_back(r);
}

// Events are blanked in place, which leaves the positions of the others unchanged, while pairs are
// erased. freshIndex_ is built from fresh_, so it is rebuilt when that list shrank.
void Physics2D::Scrub(const Collider2D* c) {
    auto scrub = [c](std::vector<Event>& list) {
        for (Event& e : list) {
            if (e.a == c || e.b == c) e.a = e.b = nullptr;
        }
    };
    scrub(events_);
    scrub(exits_);
    auto isOf = [c](const Pair& p) { return p.a == c || p.b == c; };
    touching_.erase(std::remove_if(touching_.begin(), touching_.end(), isOf), touching_.end());
    const size_t freshCount = fresh_.size();
    fresh_.erase(std::remove_if(fresh_.begin(), fresh_.end(), isOf), fresh_.end());
    if (fresh_.size() != freshCount) freshIndex_.Rebuild(fresh_);
}

void Physics2D::CompactLists() {
    // Erasing shifts entries, so it waits while events are being dispatched or drained.
    // listsDirty_ stays set then, and a later call does the work.
    if (!listsDirty_ || dispatching_ || draining_) return;
    listsDirty_ = false;
    bodies_.erase(std::remove(bodies_.begin(), bodies_.end(), nullptr), bodies_.end());
    colliders_.erase(std::remove(colliders_.begin(), colliders_.end(), nullptr), colliders_.end());
}

// ---- bodies and fixtures ------------------------------------------------------------------

void Physics2D::DestroyBody(Rigidbody2D& rb) {
    if (!rb.body_) return;
    assert(CanChangeWorld());
    // Matched by fixtureBody, the body the fixtures sit on now; `attached` can already name
    // another one until the next sync.
    for (Collider2D* c : colliders_) {
        if (c && c->record_->fixtureBody == rb.body_) {
            c->record_->fixtures.clear();  // the body takes its fixtures along
            c->record_->fixtureBody = nullptr;
            c->record_->dirty = true;
        }
    }
    // Both calls need the body alive, and its contact list is gone once it is destroyed.
    WakeTouching(rb.body_);
    NoteChanged(rb.body_);
    world_->DestroyBody(rb.body_);
    rb.body_ = nullptr;
}

void Physics2D::ReleaseFixtures(Collider2D& c) {
    ColliderRecord& r = *c.record_;
    assert(CanChangeWorld());
    if (r.fixtureBody) {
        // Must come before the fixtures are destroyed, since their contacts end with them and the
        // neighbours could no longer be found.
        if (!r.fixtures.empty()) WakeTouching(r.fixtureBody);
        NoteFixtures(c);
        for (b2Fixture* f : r.fixtures)
            r.fixtureBody->DestroyFixture(f);
        // Box2D recomputes a body's mass when a fixture is destroyed, so the Rigidbody2D is
        // flagged. A collider on its own static body has no mass to care for.
        if (r.attached && r.fixtureBody == r.attached->body_) r.attached->massDirty_ = true;
    }
    r.fixtures.clear();
    r.fixtureBody = nullptr;
    if (r.ownBody) {
        WakeTouching(r.ownBody);
        world_->DestroyBody(r.ownBody);
        r.ownBody = nullptr;
    }
}

void Physics2D::WakeTouching(b2Body* body, bool keepResting) {
    for (b2ContactEdge* edge = body->GetContactList(); edge; edge = edge->next) {
        // Box2D keeps a contact as soon as the bounding boxes overlap; only shapes that really
        // touch count here.
        if (!edge->contact->IsTouching()) continue;
        b2Body* other = edge->other;
        // With keepResting, a sleeping neighbour stays asleep if IsRestingWhereMoved accepts its
        // Rigidbody2D; one without a Rigidbody2D is woken as usual.
        if (keepResting && !other->IsAwake()) {
            const auto* rb = reinterpret_cast<const Rigidbody2D*>(other->GetUserData().pointer);
            if (rb && IsRestingWhereMoved(*rb)) continue;
        }
        other->SetAwake(true);
    }
}

// ---- the step -----------------------------------------------------------------------------

void Physics2D::Step(float seconds) {
    // Refuses a call made from within world_->Step. A zero or negative time does nothing at all,
    // not even a sync.
    if (stepping_ || seconds <= 0.0f) return;
    SyncTransforms();
    for (Rigidbody2D* rb : bodies_) {
        if (!rb || !rb->body_) continue;
        rb->restAt_ = 0;
        // The state before the step serves twice: to put back frozen axes, and to tell afterwards
        // whether the body moved.
        rb->frozenPosition_ = FromB2(rb->body_->GetPosition());
        rb->frozenVelocity_ = FromB2(rb->body_->GetLinearVelocity());
    }
    // Taken after the sync and before any write-back, so a transform stamp above it comes from a
    // later change.
    const uint64_t synced = TransformChanges::Count();
    stepping_ = true;
    world_->Step(seconds, VELOCITY_ITERATIONS, POSITION_ITERATIONS);
    stepping_ = false;
    bool anyPlaced = false;
    mayHaveSleepers_ = false;
    for (Rigidbody2D* rb : bodies_) {
        if (!rb) continue;
        rb->placedByStep_ = false;
        if (rb->body_ && !rb->body_->IsAwake()) mayHaveSleepers_ = true;
        if (!rb->body_ || rb->type_ == RigidbodyType2D::Static || !rb->simulated_) continue;
        b2Body* b = rb->body_;
        const int freeze = rb->constraints_ & RigidbodyConstraints2D::FREEZE_POSITION;
        // The solver runs without regard to frozen axes, and these are put back afterwards, bit 0
        // for x and bit 1 for y. With only y frozen, a step from (1, 1) to (1.2, 0.9) ends at
        // (1.2, 1), and y velocity returns to its value before the step.
        if (freeze) {
            b2Vec2 p = b->GetPosition();
            b2Vec2 v = b->GetLinearVelocity();
            for (int axis = 0; axis < 2; ++axis) {
                if (!(freeze & (1 << axis))) continue;
                (axis == 0 ? p.x : p.y) = rb->frozenPosition_[axis];
                (axis == 0 ? v.x : v.y) = rb->frozenVelocity_[axis];
            }
            // Unchanged: Box2D would only redo the broad phase for the same place.
            const b2Vec2 atP = b->GetPosition(), atV = b->GetLinearVelocity();
            if (p.x != atP.x || p.y != atP.y) b->SetTransform(p, b->GetAngle());
            if (v.x != atV.x || v.y != atV.y) b->SetLinearVelocity(v);
        }
        const bool isTurned = !(rb->constraints_ & RigidbodyConstraints2D::FREEZE_ROTATION) &&
                              b->GetAngle() * Mathf::RAD2DEG != rb->lastAngle_;
        // Read after the frozen axes were put back, so a body held on both axes and not turned is
        // not noted as moved.
        const b2Vec2 at = b->GetPosition();
        if (isTurned || at.x != rb->frozenPosition_.x || at.y != rb->frozenPosition_.y)
            NoteMoved(b, rb->frozenPosition_, isTurned);
        Transform* t = rb->GetTransform();
        const Vector2 px = UnitsToPixels(FromB2(b->GetPosition()));
        if (px != rb->lastPosition_) {
            PlaceInSpace(*t, px, frame_);
            // Stores what the transform reads back, which rounding on the way through its parents
            // can make slightly different from px.
            rb->lastPosition_ = SpacePosition(*t, frame_);
            rb->placedByStep_ = true;
            anyPlaced = true;
        }
        if (!(rb->constraints_ & RigidbodyConstraints2D::FREEZE_ROTATION)) {
            const float deg = b->GetAngle() * Mathf::RAD2DEG;
            const float delta = deg - rb->lastAngle_;
            if (delta != 0.0f) {
                Vector3 e = t->GetLocalEulerAngles();
                Transform* parent = t->GetParent();
                // A negative determinant means the parent mirrors, which reverses the sense of a
                // turn: a delta of 5 degrees is then added to e.z as -5.
                const bool mirrored = parent && parent->WorldMatrix().Determinant() < 0.0f;
                e.z += mirrored ? -delta : delta;
                t->SetLocalEulerAngles(e);
                rb->lastAngle_ = SpaceRotationZ(*t, frame_);
            }
        }
    }
    if (anyPlaced) KeepPlacedSynced(synced);
    // Pairs are compared and hooks run only after the loop has written the transforms, so a hook
    // finds the bodies at their new places.
    DiffPairs();
    DispatchEvents();
    // Hooks may have registered, removed or reshaped things; those changes reach the world now.
    if (pending_) SyncTransforms();
}

// Spares the next sync the bodies whose only change since `synced` is the position this step
// wrote. With synced at 100, a body with shape and parent stamps of 90 and a position stamp of 105
// gets syncedAt_ 105. Had its parent been moved at 103, placedByStep_ would be cleared and
// syncedAt_ left alone.
void Physics2D::KeepPlacedSynced(uint64_t synced) {
    if (!frame_.root) return;
    // Ancestors placed by this step make their stamps newer than `synced`.
    std::fill(std::begin(stampMemo_), std::end(stampMemo_), StampedParent{});
    for (Rigidbody2D* rb : bodies_) {
        if (!rb || !rb->placedByStep_) continue;
        const Transform* t = rb->GetTransform();
        // Turned, or carried by another body of this step: the next sync looks again.
        rb->placedByStep_ = TransformChanges::ShapeStamp(*t) <= synced &&
                            ChainStamp(t->GetGameObject()->GetParent(), frame_) <= synced;
        if (rb->placedByStep_) rb->syncedAt_ = TransformChanges::PositionStamp(*t);
    }
    // A body's own colliders depend on its turn and shape only, which did not change.
    for (Collider2D* c : colliders_) {
        if (c && c->record_->attached && c->record_->attached->placedByStep_ &&
            c->GetGameObject() == c->record_->attached->GetGameObject())
            c->record_->syncedAt = c->record_->attached->syncedAt_;
    }
}

}  // namespace engine
