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
#include "engine/physics/PhysicsUnits.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

namespace {

constexpr int VELOCITY_ITERATIONS = 8;
constexpr int POSITION_ITERATIONS = 3;
constexpr float MIN_FIXTURE_AREA = 1e-6f;  // units^2; Box2D cannot hull less
constexpr float SHAPE_EPSILON = 1e-6f;
constexpr float WELD_DISTANCE = 0.5f * b2_linearSlop;
// px; well within Box2D's margin around a fixture's box, so such a move finds no new contact.
constexpr float MAX_RESTING_NUDGE = 0.5f * b2_aabbExtension * 100.0f;

// Nulls the one entry of `item` (a registered item is listed once), looking from `from` on and
// then before it; `from` moves past the entry.
template <class T>
void NullOut(std::vector<T*>& list, const T* item, size_t& from) {
    if (from > list.size()) from = 0;
    const auto start = list.begin() + static_cast<std::ptrdiff_t>(from);
    auto it = std::find(start, list.end(), item);
    if (it == list.end()) {
        it = std::find(list.begin(), start, item);
        if (it == start) return;
    }
    *it = nullptr;
    from = static_cast<size_t>(it - list.begin()) + 1;
}

}  // namespace

class Physics2D::LayerFilter : public b2ContactFilter {
  public:
    explicit LayerFilter(const uint32_t* matrix) : matrix_(matrix) {}
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        const int la = ColliderOf(a)->GetGameObject()->GetLayer();
        const int lb = ColliderOf(b)->GetGameObject()->GetLayer();
        return (matrix_[la] >> lb) & 1u;
    }

  private:
    const uint32_t* matrix_;
};

class Physics2D::ContactWatch : public b2ContactListener {
  public:
    explicit ContactWatch(Physics2D& world) : world_(world) {}
    void BeginContact(b2Contact* contact) override { world_.OnContactBegin(contact); }
    void EndContact(b2Contact* contact) override { world_.OnContactEnd(contact); }

  private:
    Physics2D& world_;
};

// Two touching colliders, a before b by id.
struct Physics2D::Pair {
    Collider2D* a = nullptr;
    Collider2D* b = nullptr;
    bool sensor = false;     // as last reported by the events
    bool renewed = true;     // its contact changed since the kind was read
    bool hearsStay = false;  // either side hears stays, as of Component::StayHearingCount()
    uint64_t heardAt = UINT64_MAX;
    b2Contact* contact = nullptr;  // one of its touching contacts, or null: look one up
    int live = 0;                  // its fixture contacts touching now
};

struct Physics2D::Event {
    enum Phase : uint8_t { ENTER, STAY, EXIT };
    Collider2D* a = nullptr;
    Collider2D* b = nullptr;
    Phase phase = ENTER;
    bool sensor = false;
    bool notifyA = true;
    bool notifyB = true;
    Vector2 normal;  // from a toward b
    int count = 0;
    ContactPoint2D points[Collision2D::MAX_POINTS];
};

Physics2D::Physics2D(Engine& /*engine*/) {
    world_ = std::make_unique<b2World>(ToB2(gravity_));
    world_->SetAllowSleeping(false);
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
        c->ownBody_ = nullptr;
        c->fixtureBody_ = nullptr;
        c->fixtures_.clear();
    }
}

Physics2D& Physics2D::Get() {
    return Engine::Current().System<Physics2D>();
}

void Physics2D::SetGravity(Vector2 gravity) {
    gravity_ = gravity;
    world_->SetGravity(ToB2(gravity));
}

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
        if (c) c->builtLayer_ = -1;
    }
    pending_ = true;
}

bool Physics2D::GetLayerCollision(int layerA, int layerB) const {
    if (layerA < 0 || layerA > 31 || layerB < 0 || layerB > 31) return false;
    return (matrix_[layerA] >> layerB) & 1u;
}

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
        if (!c->attached_) {
            c->attached_ = rb;
            c->dirty_ = true;
        }
    });
    pending_ = true;
}

void Physics2D::Unregister(Rigidbody2D* rb) {
    if (rb->world_ != this) return;
    DestroyBody(*rb);
    // Only colliders on the body's own object are ever attached to it; a registered one is in
    // colliders_.
    for (Collider2D* c : rb->GetGameObject()->GetComponents<Collider2D>()) {
        if (c->world_ == this && c->attached_ == rb) {
            c->attached_ = nullptr;
            c->dirty_ = true;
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
    c->id_ = nextId_++;
    c->attached_ = nullptr;
    // The first live body of the object, found by role: a failed type match compares names.
    Rigidbody2D* rb = nullptr;
    c->GetGameObject()->ForEachComponent([&rb](Component* k) {
        if (!rb && k->GetPhysicsRole() == Component::PhysicsRole::BODY)
            rb = static_cast<Rigidbody2D*>(k);
    });
    if (rb && rb->world_ == this) c->attached_ = rb;
    c->dirty_ = true;
    colliders_.push_back(c);
    pending_ = true;
}

void Physics2D::Unregister(Collider2D* c, bool notify) {
    if (c->world_ != this) return;
    // Exits for the pairs it leaves, delivered while the collider still exists. The pairs go in
    // one pass: a collider in hundreds of pairs leaves them at the cost of one.
    size_t kept = 0;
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
            e.notifyA = p.a != c;
            e.notifyB = p.b != c;
            exits_.push_back(e);
        }
    }
    touching_.erase(touching_.begin() + static_cast<std::ptrdiff_t>(kept), touching_.end());
    if (notify) DrainExits();
    Scrub(c);
    ReleaseFixtures(*c);
    if (c->reshapeQueued_) {
        reshaped_.erase(std::find(reshaped_.begin(), reshaped_.end(), c));
        c->reshapeQueued_ = false;
    }
    NullOut(colliders_, c, colliderSearchFrom_);
    c->world_ = nullptr;
    c->attached_ = nullptr;
    listsDirty_ = true;
}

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
    if (!listsDirty_ || dispatching_ || draining_) return;
    listsDirty_ = false;
    bodies_.erase(std::remove(bodies_.begin(), bodies_.end(), nullptr), bodies_.end());
    colliders_.erase(std::remove(colliders_.begin(), colliders_.end(), nullptr), colliders_.end());
}

// ---- bodies and fixtures ------------------------------------------------------------------

void Physics2D::DestroyBody(Rigidbody2D& rb) {
    if (!rb.body_) return;
    assert(CanChangeWorld());
    for (Collider2D* c : colliders_) {
        if (c && c->fixtureBody_ == rb.body_) {
            c->fixtures_.clear();  // the body takes its fixtures along
            c->fixtureBody_ = nullptr;
            c->dirty_ = true;
        }
    }
    WakeTouching(rb.body_);
    NoteChanged(rb.body_);
    world_->DestroyBody(rb.body_);
    rb.body_ = nullptr;
}

void Physics2D::ReleaseFixtures(Collider2D& c) {
    assert(CanChangeWorld());
    if (c.fixtureBody_) {
        if (!c.fixtures_.empty()) WakeTouching(c.fixtureBody_);
        NoteFixtures(c);
        for (b2Fixture* f : c.fixtures_)
            c.fixtureBody_->DestroyFixture(f);
        if (c.attached_ && c.fixtureBody_ == c.attached_->body_) c.attached_->massDirty_ = true;
    }
    c.fixtures_.clear();
    c.fixtureBody_ = nullptr;
    if (c.ownBody_) {
        WakeTouching(c.ownBody_);
        world_->DestroyBody(c.ownBody_);
        c.ownBody_ = nullptr;
    }
}

void Physics2D::WakeTouching(b2Body* body, bool keepResting) {
    for (b2ContactEdge* edge = body->GetContactList(); edge; edge = edge->next) {
        if (!edge->contact->IsTouching()) continue;
        b2Body* other = edge->other;
        if (keepResting && !other->IsAwake()) {
            const auto* rb = reinterpret_cast<const Rigidbody2D*>(other->GetUserData().pointer);
            if (rb && IsRestingWhereMoved(*rb)) continue;
        }
        other->SetAwake(true);
    }
}

void Physics2D::SyncBody(Rigidbody2D& rb, const SpaceFrame& f) {
    GameObject* o = rb.GetGameObject();
    if (!rb.IsCreated() || !o->ActiveInHierarchy()) {
        DestroyBody(rb);
        return;
    }
    Transform* t = o->GetTransform();
    if (rb.body_ && IsUnmovedSince(*t, rb.syncedAt_, f)) return;
    const Vector2 px = SpacePosition(*t, f);
    const float angle = SpaceRotationZ(*t, f);
    if (!rb.body_) {
        b2BodyDef def;
        def.position = ToB2(PixelsToUnits(px));
        def.angle = angle * Mathf::DEG2RAD;
        def.allowSleep = false;
        def.userData.pointer = reinterpret_cast<uintptr_t>(&rb);
        rb.body_ = world_->CreateBody(&def);
        rb.lastPosition_ = px;
        rb.lastAngle_ = angle;
        rb.syncedAt_ = Transform::ChangeCount();
        rb.Apply();
        rb.massDirty_ = true;
        return;
    }
    rb.syncedAt_ = Transform::ChangeCount();
    if (px != rb.lastPosition_ || angle != rb.lastAngle_) {
        // Moved by code: a teleport that keeps the velocity (and the rest Sleep asked for). A
        // resting body nudged into place (a box snapped onto its row) leaves the bodies that
        // rest where they were moved asleep: neighbours snapped in the same frame would
        // otherwise wake each other at every step and never rest.
        const bool isNudged = IsRestingWhereMoved(rb) && angle == rb.lastAngle_ &&
                              (px - rb.lastPosition_).Magnitude() <= MAX_RESTING_NUDGE;
        WakeTouching(rb.body_, isNudged);
        NoteChanged(rb.body_);
        rb.body_->SetTransform(ToB2(PixelsToUnits(px)), angle * Mathf::DEG2RAD);
        NoteChanged(rb.body_);
        if (rb.simulated_ && !IsRestingWhereMoved(rb)) rb.body_->SetAwake(true);
        rb.lastPosition_ = px;
        rb.lastAngle_ = angle;
    }
}

bool Physics2D::IsRestingWhereMoved(const Rigidbody2D& rb) {
    if (rb.restAt_ == 0) return false;
    for (const Transform* t = rb.GetTransform(); t; t = t->GetParent()) {
        if (t->PositionStamp() > rb.restAt_ || t->ShapeStamp() > rb.restAt_) return false;
    }
    return true;
}

void Physics2D::SyncCollider(Collider2D& c, const SpaceFrame& f) {
    GameObject* o = c.GetGameObject();
    const bool wanted = c.IsCreated() && c.IsEnabled() && o->ActiveInHierarchy();
    if (!wanted) {
        if (c.fixtureBody_ || c.ownBody_) ReleaseFixtures(c);
        return;
    }
    Transform* t = o->GetTransform();
    const bool isBuilt = c.attached_
                             ? c.fixtureBody_ && c.fixtureBody_ == c.attached_->body_ && !c.ownBody_
                             : c.ownBody_ && c.fixtureBody_ == c.ownBody_;
    if (isBuilt && !c.dirty_ && c.builtTrigger_ == c.isTrigger_ && c.builtLayer_ == o->GetLayer() &&
        IsUnmovedSince(*t, c.syncedAt_, f))
        return;
    c.syncedAt_ = Transform::ChangeCount();
    const Affine2D m = SpaceMatrix(*t, f);
    const Vector2 px{m.tx, m.ty};
    b2Body* body = nullptr;
    float bodyAngle = 0.0f;
    if (c.attached_) {
        if (c.ownBody_) ReleaseFixtures(c);
        body = c.attached_->body_;
        if (!body) return;
        bodyAngle = body->GetAngle();
    } else {
        if (c.fixtureBody_ && c.fixtureBody_ != c.ownBody_) {
            c.fixtures_.clear();
            c.fixtureBody_ = nullptr;
        }
        if (!c.ownBody_) {
            b2BodyDef def;
            def.type = b2_staticBody;
            def.position = ToB2(PixelsToUnits(px));
            c.ownBody_ = world_->CreateBody(&def);
            c.lastPosition_ = px;
        } else if (px != c.lastPosition_) {
            WakeTouching(c.ownBody_);
            NoteChanged(c.ownBody_);
            c.ownBody_->SetTransform(ToB2(PixelsToUnits(px)), 0.0f);
            NoteChanged(c.ownBody_);
            c.lastPosition_ = px;
        }
        body = c.ownBody_;
    }
    // The object's linear map seen from the body frame: R(-angle) * L.
    const float cs = std::cos(bodyAngle), sn = std::sin(bodyAngle);
    const float shape[4] = {cs * m.a + sn * m.b, -sn * m.a + cs * m.b, cs * m.c + sn * m.d,
                            -sn * m.c + cs * m.d};
    bool same = !c.dirty_ && c.fixtureBody_ == body && c.builtTrigger_ == c.isTrigger_;
    for (int i = 0; same && i < 4; ++i)
        same = std::fabs(shape[i] - c.shape_[i]) <= SHAPE_EPSILON;
    // A new layer rebuilds too: Box2D would find a refiltered pair only a step later.
    if (!same || c.builtLayer_ != o->GetLayer()) BuildFixtures(c, body, shape);
    c.builtLayer_ = o->GetLayer();
}

void Physics2D::BuildFixtures(Collider2D& c, b2Body* body, const float shape[4]) {
    if (c.fixtureBody_) {
        if (!c.fixtures_.empty()) WakeTouching(c.fixtureBody_);
        NoteFixtures(c);
        for (b2Fixture* f : c.fixtures_)
            c.fixtureBody_->DestroyFixture(f);
    }
    c.fixtures_.clear();
    c.fixtureBody_ = body;
    c.dirty_ = false;
    c.builtTrigger_ = c.isTrigger_;
    std::copy(shape, shape + 4, c.shape_);
    if (c.attached_) c.attached_->massDirty_ = true;

    std::vector<std::vector<Vector2>> outlines;
    c.BuildOutlines(outlines);
    b2FixtureDef def;
    def.density = 1.0f;
    def.friction = c.material_ ? c.material_->friction : 0.4f;
    def.restitution = c.material_ ? c.material_->bounciness : 0.0f;
    def.isSensor = c.isTrigger_;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
    for (const auto& outline : outlines) {
        b2Vec2 pts[b2_maxPolygonVertices];
        int n = 0;
        for (size_t i = 0; i < outline.size() && n < b2_maxPolygonVertices; ++i) {
            const Vector2 p = outline[i];
            const b2Vec2 v{PixelsToUnits(shape[0] * p.x + shape[2] * p.y),
                           PixelsToUnits(shape[1] * p.x + shape[3] * p.y)};
            // Box2D welds points this close and turns a degenerate hull into a unit box.
            bool welded = false;
            for (int k = 0; k < n && !welded; ++k)
                welded = b2DistanceSquared(v, pts[k]) < WELD_DISTANCE * WELD_DISTANCE;
            if (!welded) pts[n++] = v;
        }
        if (n < 3) continue;
        float area = 0.0f;
        for (int i = 0, j = n - 1; i < n; j = i++)
            area += pts[j].x * pts[i].y - pts[i].x * pts[j].y;
        if (std::fabs(area) * 0.5f < MIN_FIXTURE_AREA) continue;
        b2PolygonShape poly;
        poly.Set(pts, n);
        def.shape = &poly;
        c.fixtures_.push_back(body->CreateFixture(&def));
    }
    NoteFixtures(c);
    if (mayHaveSleepers_) {
        for (b2Fixture* f : c.fixtures_)
            WakeOverlapping(f->GetAABB(0));
    }
}

void Physics2D::WakeOverlapping(const b2AABB& box) {
    struct Waker : b2QueryCallback {
        bool ReportFixture(b2Fixture* f) override {
            f->GetBody()->SetAwake(true);
            return true;
        }
    } waker;
    world_->QueryAABB(&waker, box);
}

void Physics2D::UpdateMass(Rigidbody2D& rb) {
    rb.massDirty_ = false;
    if (!rb.body_ || rb.body_->GetType() != b2_dynamicBody) return;
    rb.body_->ResetMassData();
    b2MassData md;
    rb.body_->GetMassData(&md);
    const float mass = std::max(rb.mass_, 1e-4f);
    if (md.mass > 0.0f) {
        md.I *= mass / md.mass;
    } else {
        md.center = b2Vec2_zero;
        md.I = 0.0f;
    }
    md.mass = mass;
    rb.body_->SetMassData(&md);
}

void Physics2D::MarkReshaped(Collider2D& collider) {
    if (collider.reshapeQueued_) return;
    collider.reshapeQueued_ = true;
    reshaped_.push_back(&collider);
}

void Physics2D::SyncTransforms() {
    if (stepping_) return;
    if (!pending_ && reshaped_.empty() && syncedChangeCount_ == Transform::ChangeCount() &&
        frame_.root == spaceRoot_.Get())
        return;
    uint64_t take = 0;
    const bool complete = Transform::TakeChanged(changed_, take);
    const bool isOwnJournal = complete && take == nextTake_;
    nextTake_ = take + 1;
    const bool canSyncChanged =
        isOwnJournal && !pending_ && !listsDirty_ && syncedChangeCount_ != UINT64_MAX &&
        Transform::GlobalStamp() <= syncedChangeCount_ && frame_.root == spaceRoot_.Get();
    if (!canSyncChanged || !SyncChanged()) SyncAll();
    for (Collider2D* c : reshaped_)
        c->reshapeQueued_ = false;
    reshaped_.clear();
    pending_ = false;
    syncedChangeCount_ = Transform::ChangeCount();
}

void Physics2D::SyncAll() {
    CompactLists();
    physicsTreeStale_ = true;
    const SpaceFrame before = frame_;
    frame_ = MakeFrame();
    NoteFrame(before);
    std::fill(std::begin(stampMemo_), std::end(stampMemo_), StampedParent{});
    outsideBodies_.clear();
    outsideColliders_.clear();
    // Index loops: a registration made meanwhile is appended and synced too.
    for (size_t i = 0; i < bodies_.size(); ++i) {
        Rigidbody2D* rb = bodies_[i];
        if (!rb) continue;
        rb->syncIndex_ = i;
        SyncBody(*rb, frame_);
        rb->outside_ = frame_.root && !IsInsideRoot(*rb->GetTransform(), frame_);
        if (rb->outside_) outsideBodies_.push_back(rb);
    }
    for (size_t i = 0; i < colliders_.size(); ++i) {
        Collider2D* c = colliders_[i];
        if (!c) continue;
        SyncCollider(*c, frame_);
        c->outside_ = frame_.root && !IsInsideRoot(*c->GetTransform(), frame_);
        if (c->outside_) outsideColliders_.push_back(c);
    }
    for (size_t i = 0; i < bodies_.size(); ++i) {
        if (bodies_[i] && bodies_[i]->massDirty_) UpdateMass(*bodies_[i]);
    }
}

bool Physics2D::SyncChanged() {
    std::fill(std::begin(stampMemo_), std::end(stampMemo_), StampedParent{});
    changedBodies_.clear();
    changedColliders_.clear();
    if (physicsTreeStale_) TakePhysicsTree();
    // A subtree with bodies moved under a new parent puts that parent's chain over them.
    for (const Transform* t : changed_) {
        if (!t || t->ShapeStamp() <= syncedChangeCount_ || !physicsTree_.Contains(t)) continue;
        for (const Transform* p = t->GetParent(); p && physicsTree_.Insert(p); p = p->GetParent()) {
        }
    }
    bool rootMoved = false;
    for (const Transform* t : changed_) {
        if (!t) continue;
        bool isOnRootChain = false;
        for (const Transform* p = frame_.root; p && !isOnRootChain; p = p->GetParent())
            isOnRootChain = p == t;
        if (!isOnRootChain) {
            CollectChanged(*t->GetGameObject());
            continue;
        }
        // A new rectangle handed down may reshape what is inside; a move reaches only the
        // objects placed from outside.
        if (t->ShapeStamp() > syncedChangeCount_) return false;
        rootMoved = true;
    }
    // The frame reads only the root's chain and what MarkChanged covers.
    if (rootMoved) {
        const SpaceFrame before = frame_;
        frame_ = MakeFrame();
        NoteFrame(before);
        changedBodies_.insert(changedBodies_.end(), outsideBodies_.begin(), outsideBodies_.end());
        changedColliders_.insert(changedColliders_.end(), outsideColliders_.begin(),
                                 outsideColliders_.end());
    }
    changedColliders_.insert(changedColliders_.end(), reshaped_.begin(), reshaped_.end());
    // In registration order, as a full sync would meet them.
    std::sort(
        changedBodies_.begin(), changedBodies_.end(),
        [](const Rigidbody2D* x, const Rigidbody2D* y) { return x->syncIndex_ < y->syncIndex_; });
    changedBodies_.erase(std::unique(changedBodies_.begin(), changedBodies_.end()),
                         changedBodies_.end());
    std::sort(changedColliders_.begin(), changedColliders_.end(),
              [](const Collider2D* x, const Collider2D* y) { return x->id_ < y->id_; });
    changedColliders_.erase(std::unique(changedColliders_.begin(), changedColliders_.end()),
                            changedColliders_.end());
    for (Rigidbody2D* rb : changedBodies_) {
        SyncBody(*rb, frame_);
        if (frame_.root && !rb->outside_ && !IsInsideRoot(*rb->GetTransform(), frame_)) {
            rb->outside_ = true;
            outsideBodies_.push_back(rb);
        }
    }
    for (Collider2D* c : changedColliders_) {
        SyncCollider(*c, frame_);
        if (frame_.root && !c->outside_ && !IsInsideRoot(*c->GetTransform(), frame_)) {
            c->outside_ = true;
            outsideColliders_.push_back(c);
        }
        if (c->attached_ && c->attached_->massDirty_) changedBodies_.push_back(c->attached_);
    }
    for (Rigidbody2D* rb : changedBodies_) {
        if (rb->massDirty_) UpdateMass(*rb);
    }
    return true;
}

void Physics2D::TransformSet::Clear(size_t expected) {
    size_t size = 64;
    while (size < expected * 2)
        size *= 2;
    slots_.assign(size, nullptr);
    count_ = 0;
}

size_t Physics2D::TransformSet::Slot(const Transform* t) const {
    const uint64_t h = (reinterpret_cast<uintptr_t>(t) >> 4) * 0x9E3779B97F4A7C15ull;
    return static_cast<size_t>(h >> 32) & (slots_.size() - 1);
}

bool Physics2D::TransformSet::Contains(const Transform* t) const {
    if (slots_.empty()) return false;
    for (size_t i = Slot(t);; i = (i + 1) & (slots_.size() - 1)) {
        if (slots_[i] == t) return true;
        if (!slots_[i]) return false;
    }
}

bool Physics2D::TransformSet::Insert(const Transform* t) {
    if (slots_.empty() || (count_ + 1) * 2 > slots_.size()) {
        std::vector<const Transform*> old;
        old.swap(slots_);
        Clear(std::max<size_t>(count_ + 1, old.size()));
        for (const Transform* o : old) {
            if (o) Insert(o);
        }
    }
    size_t i = Slot(t);
    for (; slots_[i]; i = (i + 1) & (slots_.size() - 1)) {
        if (slots_[i] == t) return false;
    }
    slots_[i] = t;
    ++count_;
    return true;
}

void Physics2D::TakePhysicsTree() {
    physicsTreeStale_ = false;
    physicsTree_.Clear(bodies_.size() + colliders_.size());
    auto take = [this](const Transform* t) {
        // An ancestor already in the set has its whole chain there.
        for (; t && physicsTree_.Insert(t); t = t->GetParent()) {
        }
    };
    for (const Rigidbody2D* rb : bodies_) {
        if (rb) take(rb->GetTransform());
    }
    for (const Collider2D* c : colliders_) {
        if (c) take(c->GetTransform());
    }
}

void Physics2D::CollectChanged(const GameObject& o) {
    if (!physicsTree_.Contains(o.GetTransform())) return;
    o.ForEachComponent([this](Component* k) {
        if (k->GetPhysicsRole() == Component::PhysicsRole::BODY) {
            auto* rb = static_cast<Rigidbody2D*>(k);
            if (rb->world_ == this) changedBodies_.push_back(rb);
        } else if (k->GetPhysicsRole() == Component::PhysicsRole::COLLIDER) {
            auto* c = static_cast<Collider2D*>(k);
            if (c->world_ == this) changedColliders_.push_back(c);
        }
    });
    for (int i = 0; i < o.ChildCount(); ++i)
        CollectChanged(*o.GetChild(i));
}

// ---- the step -----------------------------------------------------------------------------

void Physics2D::Step(float seconds) {
    if (stepping_ || seconds <= 0.0f) return;
    SyncTransforms();
    for (Rigidbody2D* rb : bodies_) {
        if (!rb || !rb->body_) continue;
        rb->restAt_ = 0;
        rb->frozenPosition_ = FromB2(rb->body_->GetPosition());
        rb->frozenVelocity_ = FromB2(rb->body_->GetLinearVelocity());
    }
    const uint64_t synced = Transform::ChangeCount();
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
        const b2Vec2 at = b->GetPosition();
        if (isTurned || at.x != rb->frozenPosition_.x || at.y != rb->frozenPosition_.y)
            NoteMoved(b, rb->frozenPosition_, isTurned);
        Transform* t = rb->GetTransform();
        const Vector2 px = UnitsToPixels(FromB2(b->GetPosition()));
        if (px != rb->lastPosition_) {
            PlaceInSpace(*t, px, frame_);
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
                const bool mirrored = parent && parent->WorldMatrix().Determinant() < 0.0f;
                e.z += mirrored ? -delta : delta;
                t->SetLocalEulerAngles(e);
                rb->lastAngle_ = SpaceRotationZ(*t, frame_);
            }
        }
    }
    if (anyPlaced) KeepPlacedSynced(synced);
    DiffPairs();
    DispatchEvents();
    if (pending_) SyncTransforms();
}

void Physics2D::KeepPlacedSynced(uint64_t synced) {
    if (!frame_.root) return;
    // Ancestors placed by this step make their stamps newer than `synced`.
    std::fill(std::begin(stampMemo_), std::end(stampMemo_), StampedParent{});
    for (Rigidbody2D* rb : bodies_) {
        if (!rb || !rb->placedByStep_) continue;
        const Transform* t = rb->GetTransform();
        // Turned, or carried by another body of this step: the next sync looks again.
        rb->placedByStep_ = t->ShapeStamp() <= synced &&
                            ChainStamp(t->GetGameObject()->GetParent(), frame_) <= synced;
        if (rb->placedByStep_) rb->syncedAt_ = t->PositionStamp();
    }
    // A body's own colliders depend on its turn and shape only, which did not change.
    for (Collider2D* c : colliders_) {
        if (c && c->attached_ && c->attached_->placedByStep_ &&
            c->GetGameObject() == c->attached_->GetGameObject())
            c->syncedAt_ = c->attached_->syncedAt_;
    }
}

bool Physics2D::PairLess(const Collider2D* xa, const Collider2D* xb, const Collider2D* ya,
                         const Collider2D* yb) {
    return xa->id_ != ya->id_ ? xa->id_ < ya->id_ : xb->id_ < yb->id_;
}

Physics2D::Pair* Physics2D::FindPair(std::vector<Pair>& list, const Collider2D* a,
                                     const Collider2D* b) {
    auto it = std::lower_bound(
        list.begin(), list.end(), a,
        [b](const Pair& p, const Collider2D* x) { return PairLess(p.a, p.b, x, b); });
    return it != list.end() && it->a == a && it->b == b ? &*it : nullptr;
}

void Physics2D::FreshIndex::Clear(size_t expected) {
    size_t size = 64;
    while (size < expected * 2)
        size *= 2;
    slots_.assign(size, FREE);  // keeps the capacity a busier step took
    count_ = 0;
}

size_t Physics2D::FreshIndex::Slot(const Collider2D* a, const Collider2D* b) const {
    const uint64_t h = (a->id_ * 0x9E3779B97F4A7C15ull + b->id_) * 0xBF58476D1CE4E5B9ull;
    return static_cast<size_t>(h >> 32) & (slots_.size() - 1);
}

uint32_t Physics2D::FreshIndex::Find(const std::vector<Pair>& list, const Collider2D* a,
                                     const Collider2D* b) const {
    if (slots_.empty()) return FREE;
    for (size_t i = Slot(a, b);; i = (i + 1) & (slots_.size() - 1)) {
        const uint32_t at = slots_[i];
        if (at == FREE || (list[at].a == a && list[at].b == b)) return at;
    }
}

void Physics2D::FreshIndex::Add(const std::vector<Pair>& list) {
    if (slots_.empty() || (count_ + 1) * 2 > slots_.size()) {
        Rebuild(list);
        return;
    }
    const Pair& p = list.back();
    size_t i = Slot(p.a, p.b);
    while (slots_[i] != FREE)
        i = (i + 1) & (slots_.size() - 1);
    slots_[i] = static_cast<uint32_t>(list.size() - 1);
    ++count_;
}

void Physics2D::FreshIndex::Rebuild(const std::vector<Pair>& list) {
    Clear(list.size());
    for (size_t at = 0; at < list.size(); ++at) {
        size_t i = Slot(list[at].a, list[at].b);
        while (slots_[i] != FREE)
            i = (i + 1) & (slots_.size() - 1);
        slots_[i] = static_cast<uint32_t>(at);
    }
    count_ = list.size();
}

void Physics2D::OnContactBegin(b2Contact* k) {
    Collider2D* a = ColliderOf(k->GetFixtureA());
    Collider2D* b = ColliderOf(k->GetFixtureB());
    if (a->id_ > b->id_) std::swap(a, b);
    Pair* p = FindPair(touching_, a, b);
    if (!p) {
        const uint32_t at = freshIndex_.Find(fresh_, a, b);
        if (at != FreshIndex::FREE) p = &fresh_[at];
    }
    if (!p) {
        Pair fresh;
        fresh.a = a;
        fresh.b = b;
        fresh_.push_back(fresh);
        freshIndex_.Add(fresh_);
        p = &fresh_.back();
    }
    ++p->live;
    if (!p->contact) {
        p->contact = k;
        p->renewed = true;
    }
}

void Physics2D::OnContactEnd(b2Contact* k) {
    Collider2D* a = ColliderOf(k->GetFixtureA());
    Collider2D* b = ColliderOf(k->GetFixtureB());
    if (a->id_ > b->id_) std::swap(a, b);
    Pair* p = FindPair(touching_, a, b);
    if (p) {
        if (p->live == 1) anyEnded_ = true;
    } else {
        const uint32_t at = freshIndex_.Find(fresh_, a, b);
        // A pair already left (its collider unregistered) reports nothing more.
        if (at == FreshIndex::FREE) return;
        p = &fresh_[at];
    }
    --p->live;
    if (p->contact == k) p->contact = nullptr;
}

bool Physics2D::IsSensorContact(const b2Contact* k) {
    return k && (k->GetFixtureA()->IsSensor() || k->GetFixtureB()->IsSensor());
}

b2Contact* Physics2D::FindContact(const Pair& p) {
    for (b2Fixture* f : p.a->fixtures_) {
        for (b2ContactEdge* edge = f->GetBody()->GetContactList(); edge; edge = edge->next) {
            b2Contact* k = edge->contact;
            if (!k->IsTouching()) continue;
            const Collider2D* x = ColliderOf(k->GetFixtureA());
            const Collider2D* y = ColliderOf(k->GetFixtureB());
            if ((x == p.a && y == p.b) || (x == p.b && y == p.a)) return k;
        }
        break;  // every fixture of a collider is on one body
    }
    return nullptr;
}

void Physics2D::DiffPairs() {
    events_.clear();
    const uint64_t heardAt = Component::StayHearingCount();
    auto record = [this, heardAt](Pair& p, Event::Phase phase) {
        if (phase == Event::STAY) {
            if (p.heardAt != heardAt) {
                p.heardAt = heardAt;
                p.hearsStay = HearsStay(*p.a, p.sensor) || HearsStay(*p.b, p.sensor);
            }
            // Nobody on either side listens: no event, no contact data.
            if (!p.hearsStay) return;
        }
        Event e;
        e.a = p.a;
        e.b = p.b;
        e.phase = phase;
        e.sensor = p.sensor;
        if (!p.sensor && p.contact && phase != Event::EXIT) {
            b2WorldManifold wm;
            p.contact->GetWorldManifold(&wm);
            const int count = std::min(p.contact->GetManifold()->pointCount,
                                       static_cast<int>(Collision2D::MAX_POINTS));
            const bool flipped = ColliderOf(p.contact->GetFixtureA()) != p.a;
            e.normal = ToWorldVector(FromB2(flipped ? -wm.normal : wm.normal), frame_);
            e.count = count;
            for (int i = 0; i < count; ++i)
                e.points[i] = {ToWorld(FromB2(wm.points[i]), frame_), wm.separations[i]};
        }
        events_.push_back(e);
    };
    // A pair still touching: a stay, or its old kind ends and the new one begins (a trigger
    // switched while touching).
    auto carry = [&record](Pair& p) {
        if (!p.contact) {
            p.contact = FindContact(p);
            p.renewed = true;
        }
        if (p.renewed) {
            p.renewed = false;
            const bool sensor = IsSensorContact(p.contact);
            if (sensor != p.sensor) {
                record(p, Event::EXIT);
                p.sensor = sensor;
                p.heardAt = UINT64_MAX;
                record(p, Event::ENTER);
                return;
            }
        }
        record(p, Event::STAY);
    };
    if (fresh_.empty() && !anyEnded_) {
        for (Pair& p : touching_)
            carry(p);
        return;
    }
    auto less = [](const Pair& x, const Pair& y) { return PairLess(x.a, x.b, y.a, y.b); };
    std::sort(fresh_.begin(), fresh_.end(), less);
    scratch_.clear();
    size_t i = 0, j = 0;
    while (i < touching_.size() || j < fresh_.size()) {
        if (j == fresh_.size() || (i < touching_.size() && less(touching_[i], fresh_[j]))) {
            Pair& p = touching_[i++];
            if (p.live <= 0) {
                record(p, Event::EXIT);
                continue;
            }
            carry(p);
            scratch_.push_back(p);
        } else {
            Pair& p = fresh_[j++];
            if (p.live <= 0) continue;  // began and ended since the last step
            if (!p.contact) p.contact = FindContact(p);
            p.renewed = false;
            p.sensor = IsSensorContact(p.contact);
            record(p, Event::ENTER);
            scratch_.push_back(p);
        }
    }
    touching_.swap(scratch_);
    freshIndex_.Clear(fresh_.size());
    fresh_.clear();
    anyEnded_ = false;
}

void Physics2D::DispatchEvents() {
    dispatching_ = true;
    for (size_t i = 0; i < events_.size(); ++i)
        Deliver(events_, i);
    events_.clear();
    dispatching_ = false;
    DrainExits();
}

void Physics2D::DrainExits() {
    if (draining_) return;
    draining_ = true;
    for (size_t i = 0; i < exits_.size(); ++i)
        Deliver(exits_, i);
    exits_.clear();
    draining_ = false;
}

bool Physics2D::HearsStay(Collider2D& c, bool sensor) {
    // The answers hold until components come or go or an actor's answer changes.
    const uint64_t heardAt = Component::StayHearingCount();
    if (c.heardAt_ != heardAt) {
        c.heardAt_ = heardAt;
        c.heard_[0] = c.heard_[1] = -1;
    }
    int8_t& answer = c.heard_[sensor ? 1 : 0];
    if (answer < 0) {
        bool hears = false;
        c.GetGameObject()->ForEachComponent([&hears, sensor](Component* k) {
            hears = hears || (sensor ? k->HearsOverlapStay() : k->HearsContactStay());
        });
        answer = hears ? 1 : 0;
    }
    return answer == 1;
}

void Physics2D::Deliver(std::vector<Event>& list, size_t index) {
    for (int side = 0; side < 2; ++side) {
        const Event& e = list[index];
        if (!e.a || !e.b || !(side == 0 ? e.notifyA : e.notifyB)) continue;
        Collider2D* self = side == 0 ? e.a : e.b;
        Collider2D* other = side == 0 ? e.b : e.a;
        GameObject* object = self->GetGameObject();
        if (!object->ActiveInHierarchy()) continue;
        const bool isStay = e.phase == Event::STAY;
        if (isStay && !HearsStay(*self, e.sensor)) continue;
        Collision2D collision;
        if (!e.sensor) {
            collision.collider = other;
            collision.ownCollider = self;
            collision.gameObject = other->GetGameObject();
            collision.rigidbody = other->attached_;
            // Stored from a toward b; each side sees it pointing at itself.
            collision.normal = side == 0 ? -e.normal : e.normal;
            collision.contactCount = e.count;
            for (int k = 0; k < e.count; ++k)
                collision.contacts[k] = e.points[k];
            const Vector2 vs = self->attached_ ? self->attached_->GetVelocity() : Vector2{};
            const Vector2 vo = other->attached_ ? other->attached_->GetVelocity() : Vector2{};
            collision.relativeVelocity = vo - vs;
        }
        // One list per nesting level, kept across steps: hooks may deliver again meanwhile.
        if (deliverDepth_ == targetLists_.size()) targetLists_.emplace_back();
        std::vector<Ref<Component>>& targets = targetLists_[deliverDepth_];
        targets.clear();
        object->ForEachComponent([&targets, isStay, sensor = e.sensor](Component* c) {
            if (!isStay || (sensor ? c->HearsOverlapStay() : c->HearsContactStay()))
                targets.emplace_back(c);
        });
        ++deliverDepth_;
        struct Leave {
            size_t& depth;
            ~Leave() { --depth; }
        } leave{deliverDepth_};
        const Event::Phase phase = e.phase;
        const bool sensor = e.sensor;
        for (auto& ref : targets) {
            // A hook may have destroyed either collider: the entry is scrubbed then.
            if (!list[index].a || !ref) break;
            Component* c = ref.Get();
            if (sensor) {
                if (phase == Event::ENTER) c->OnOverlapEnter(other);
                if (phase == Event::STAY) c->OnOverlapStay(other);
                if (phase == Event::EXIT) c->OnOverlapExit(other);
            } else {
                if (phase == Event::ENTER) c->OnContactEnter(collision);
                if (phase == Event::STAY) c->OnContactStay(collision);
                if (phase == Event::EXIT) c->OnContactExit(collision);
            }
        }
    }
}

}  // namespace engine
