/*
 * Brings Box2D bodies and fixtures into line with the transforms, on demand. SyncTransforms
 * chooses between SyncChanged, which visits what the change journal names, and SyncAll, which
 * visits every registered item and rebuilds the frame and the lists of items outside the root.
 * Both handle bodies before colliders, since an attached collider builds its fixtures on its body,
 * and masses last, since new fixtures make a mass stale. Stamps from TransformChanges let SyncBody
 * and SyncCollider skip what has not moved.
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

// ---- placing bodies and colliders from their transforms -----------------------------------

void Physics2D::SyncBody(Rigidbody2D& rb, const SpaceFrame& f) {
    // An inactive object keeps no Box2D body, so once it is active again it goes through the
    // creation branch below.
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
        // Leads from the Box2D body back to its component.
        def.userData.pointer = reinterpret_cast<uintptr_t>(&rb);
        rb.body_ = world_->CreateBody(&def);
        // The pose just placed becomes the reference, so the next sync does not take the creation
        // for a move.
        rb.lastPosition_ = px;
        rb.lastAngle_ = angle;
        rb.syncedAt_ = TransformChanges::Count();
        rb.Apply();
        rb.massDirty_ = true;
        return;
    }
    // Stamped even if the pose turns out equal, so that the next sync can leave at the early
    // return above.
    rb.syncedAt_ = TransformChanges::Count();
    if (px != rb.lastPosition_ || angle != rb.lastAngle_) {
        // Moved by code: a teleport that keeps the velocity (and the rest Sleep asked for). A
        // resting body nudged into place (a box snapped onto its row) leaves the bodies that
        // rest where they were moved asleep: neighbours snapped in the same frame would
        // otherwise wake each other at every step and never rest.
        const bool isNudged = IsRestingWhereMoved(rb) && angle == rb.lastAngle_ &&
                              (px - rb.lastPosition_).Magnitude() <= MAX_RESTING_NUDGE;
        WakeTouching(rb.body_, isNudged);
        // Called before and after SetTransform, so that both the place left and the place reached
        // are noted.
        NoteChanged(rb.body_);
        rb.body_->SetTransform(ToB2(PixelsToUnits(px)), angle * Mathf::DEG2RAD);
        NoteChanged(rb.body_);
        if (rb.simulated_ && !IsRestingWhereMoved(rb)) rb.body_->SetAwake(true);
        rb.lastPosition_ = px;
        rb.lastAngle_ = angle;
    }
}

// True while neither the body's transform nor any ancestor has changed since restAt_; a moved
// parent carries the body along, so the whole chain counts. A restAt_ of 0 means no rest was
// recorded.
bool Physics2D::IsRestingWhereMoved(const Rigidbody2D& rb) {
    if (rb.restAt_ == 0) return false;
    for (const Transform* t = rb.GetTransform(); t; t = t->GetParent()) {
        if (TransformChanges::PositionStamp(*t) > rb.restAt_ ||
            TransformChanges::ShapeStamp(*t) > rb.restAt_)
            return false;
    }
    return true;
}

// An attached collider puts its fixtures on the body of its Rigidbody2D; any other gets a static
// body of its own. Fixtures are rebuilt only when shape, trigger flag, layer or body differ, so a
// plain move of a static collider just moves its body.
void Physics2D::SyncCollider(Collider2D& c, const SpaceFrame& f) {
    ColliderRecord& r = *c.record_;
    GameObject* o = c.GetGameObject();
    const bool wanted = c.IsCreated() && c.IsEnabled() && o->ActiveInHierarchy();
    if (!wanted) {
        if (r.fixtureBody || r.ownBody) ReleaseFixtures(c);
        return;
    }
    Transform* t = o->GetTransform();
    // Checks that the fixtures sit on the body they belong to now; attaching, detaching or a
    // recreated body makes this false and forces the full path.
    const bool isBuilt = r.attached
                             ? r.fixtureBody && r.fixtureBody == r.attached->body_ && !r.ownBody
                             : r.ownBody && r.fixtureBody == r.ownBody;
    if (isBuilt && !r.dirty && r.builtTrigger == c.isTrigger_ && r.builtLayer == o->GetLayer() &&
        IsUnmovedSince(*t, r.syncedAt, f))
        return;
    r.syncedAt = TransformChanges::Count();
    const Affine2D m = SpaceMatrix(*t, f);
    const Vector2 px{m.tx, m.ty};
    b2Body* body = nullptr;
    float bodyAngle = 0.0f;
    if (r.attached) {
        if (r.ownBody) ReleaseFixtures(c);
        body = r.attached->body_;
        // The attached body does not exist at the moment. isBuilt stays false without it, so the
        // stamp set above cannot make a later sync skip this collider.
        if (!body) return;
        bodyAngle = body->GetAngle();
    } else {
        if (r.fixtureBody && r.fixtureBody != r.ownBody) {
            r.fixtures.clear();
            r.fixtureBody = nullptr;
        }
        if (!r.ownBody) {
            // The static body carries the position only and stays at angle 0; rotation and scale
            // go into the fixture's points through shape.
            b2BodyDef def;
            def.type = b2_staticBody;
            def.position = ToB2(PixelsToUnits(px));
            r.ownBody = world_->CreateBody(&def);
            r.lastPosition = px;
        } else if (px != r.lastPosition) {
            WakeTouching(r.ownBody);
            NoteChanged(r.ownBody);
            r.ownBody->SetTransform(ToB2(PixelsToUnits(px)), 0.0f);
            NoteChanged(r.ownBody);
            r.lastPosition = px;
        }
        body = r.ownBody;
    }
    // The object's linear map seen from the body frame: R(-angle) * L.
    const float cs = std::cos(bodyAngle), sn = std::sin(bodyAngle);
    // Taking the body's angle out keeps a turning body from rebuilding its fixtures. With object
    // and body both at 90 degrees, m is (0, 1, -1, 0), cs is 0 and sn is 1, which gives the
    // identity (1, 0, 0, 1).
    const float shape[4] = {cs * m.a + sn * m.b, -sn * m.a + cs * m.b, cs * m.c + sn * m.d,
                            -sn * m.c + cs * m.d};
    // The tolerance absorbs the rounding of sine and cosine, which would otherwise cause rebuilds
    // on tiny differences.
    bool same = !r.dirty && r.fixtureBody == body && r.builtTrigger == c.isTrigger_;
    for (int i = 0; same && i < 4; ++i)
        same = std::fabs(shape[i] - r.shape[i]) <= SHAPE_EPSILON;
    // A new layer rebuilds too: Box2D would find a refiltered pair only a step later.
    if (!same || r.builtLayer != o->GetLayer()) BuildFixtures(c, body, shape);
    r.builtLayer = o->GetLayer();
}

// Replaces all fixtures of the collider with ones built from its outlines. The shape array holds
// the columns of a 2x2 matrix: x maps to shape[0] and shape[1], y to shape[2] and shape[3].
void Physics2D::BuildFixtures(Collider2D& c, b2Body* body, const float shape[4]) {
    ColliderRecord& r = *c.record_;
    if (r.fixtureBody) {
        // Waking and noting come before the old fixtures are destroyed, because their contacts go
        // with them.
        if (!r.fixtures.empty()) WakeTouching(r.fixtureBody);
        NoteFixtures(c);
        for (b2Fixture* f : r.fixtures)
            r.fixtureBody->DestroyFixture(f);
    }
    r.fixtures.clear();
    r.fixtureBody = body;
    r.dirty = false;
    r.builtTrigger = c.isTrigger_;
    std::copy(shape, shape + 4, r.shape);
    // Box2D derives mass from the fixtures, so the body's mass has to be set again once they are
    // replaced.
    if (r.attached) r.attached->massDirty_ = true;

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
        // A polygon holds at most b2_maxPolygonVertices points; outline points after that are left
        // out.
        for (size_t i = 0; i < outline.size() && n < b2_maxPolygonVertices; ++i) {
            const Vector2 p = outline[i];
            const b2Vec2 v{PixelsToUnits(shape[0] * p.x + shape[2] * p.y),
                           PixelsToUnits(shape[1] * p.x + shape[3] * p.y)};
            // Box2D welds points this close and turns a degenerate hull into a unit box.
            bool welded = false;
            // With Box2D's default slop of 0.005 the limit is 0.0025 units, so (0, 0) and (0.002,
            // 0) count as one point.
            for (int k = 0; k < n && !welded; ++k)
                welded = b2DistanceSquared(v, pts[k]) < WELD_DISTANCE * WELD_DISTANCE;
            if (!welded) pts[n++] = v;
        }
        if (n < 3) continue;
        float area = 0.0f;
        // The shoelace sum gives twice the signed area: (0, 0), (1, 0), (0, 1) add up to 1, an
        // area of 0.5. The sign depends on the winding, hence fabs.
        for (int i = 0, j = n - 1; i < n; j = i++)
            area += pts[j].x * pts[i].y - pts[i].x * pts[j].y;
        if (std::fabs(area) * 0.5f < MIN_FIXTURE_AREA) continue;
        b2PolygonShape poly;
        poly.Set(pts, n);
        def.shape = &poly;
        // CreateFixture clones the shape, so poly may go out of scope here.
        r.fixtures.push_back(body->CreateFixture(&def));
    }
    NoteFixtures(c);
    // A sleeping body would not react to a fixture that appears on top of it. The tree query is
    // spared while nothing can be asleep.
    if (mayHaveSleepers_) {
        for (b2Fixture* f : r.fixtures)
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

// Gives the body its configured mass while keeping the centre and the spread that the fixtures
// imply. Inertia scales with mass: fixtures worth mass 2 and inertia 4 on a body of mass 6 give
// inertia 12. The mass is held at 1e-4 or more so that it stays positive.
void Physics2D::UpdateMass(Rigidbody2D& rb) {
    rb.massDirty_ = false;
    if (!rb.body_ || rb.body_->GetType() != b2_dynamicBody) return;
    // Recomputes from the fixtures first; otherwise the scaling would start from the values an
    // earlier SetMassData put in.
    rb.body_->ResetMassData();
    b2MassData md;
    rb.body_->GetMassData(&md);
    const float mass = std::max(rb.mass_, 1e-4f);
    if (md.mass > 0.0f) {
        md.I *= mass / md.mass;
    } else {
        // Without mass from fixtures there is nothing to scale. Box2D treats zero inertia as a
        // body that torque cannot turn.
        md.center = b2Vec2_zero;
        md.I = 0.0f;
    }
    md.mass = mass;
    rb.body_->SetMassData(&md);
}

// The flag keeps a collider from being queued twice; SyncTransforms clears it together with the
// list.
void Physics2D::MarkReshaped(Collider2D& collider) {
    if (collider.record_->reshapeQueued) return;
    collider.record_->reshapeQueued = true;
    reshaped_.push_back(&collider);
}

void Physics2D::SyncTransforms() {
    // Transforms are not read back into the world in the middle of a step.
    if (stepping_) return;
    if (!pending_ && reshaped_.empty() && syncedChangeCount_ == TransformChanges::Count() &&
        frame_.root == spaceRoot_.Get())
        return;
    // The journal is taken even when a full sync follows, so changed_ holds the latest entries in
    // either case.
    const bool isOwnJournal = transformChanges_.Take(changed_);
    const bool canSyncChanged =
        isOwnJournal && !pending_ && !listsDirty_ && syncedChangeCount_ != UINT64_MAX &&
        TransformChanges::GlobalStamp() <= syncedChangeCount_ && frame_.root == spaceRoot_.Get();
    // SyncChanged may also give up by returning false; SyncAll then covers everything, including
    // what was already noted.
    if (!canSyncChanged || !SyncChanged()) SyncAll();
    for (Collider2D* c : reshaped_)
        c->record_->reshapeQueued = false;
    reshaped_.clear();
    pending_ = false;
    // Read after the work, so that changes counted during the sync do not set off another one.
    syncedChangeCount_ = TransformChanges::Count();
}

// Compacting comes first because syncIndex_ records positions in the list. The frame must be
// rebuilt before any item is placed with it.
void Physics2D::SyncAll() {
    CompactLists();
    physicsTreeStale_ = true;
    const SpaceFrame before = frame_;
    frame_ = MakeFrame();
    NoteFrame(before);
    // The memo holds chain stamps that are valid for one sync and one frame only; a stale entry
    // would make a moved item look unmoved.
    std::fill(std::begin(stampMemo_), std::end(stampMemo_), StampedParent{});
    outsideBodies_.clear();
    outsideColliders_.clear();
    // Index loops: a registration made meanwhile is appended and synced too.
    for (size_t i = 0; i < bodies_.size(); ++i) {
        Rigidbody2D* rb = bodies_[i];
        if (!rb) continue;
        rb->syncIndex_ = i;
        SyncBody(*rb, frame_);
        // Items outside the root are placed relative to it, so they need placing again whenever
        // the root moves. Without a root none are outside.
        rb->outside_ = frame_.root && !IsInsideRoot(*rb->GetTransform(), frame_);
        if (rb->outside_) outsideBodies_.push_back(rb);
    }
    for (size_t i = 0; i < colliders_.size(); ++i) {
        Collider2D* c = colliders_[i];
        if (!c) continue;
        SyncCollider(*c, frame_);
        c->record_->outside = frame_.root && !IsInsideRoot(*c->GetTransform(), frame_);
        if (c->record_->outside) outsideColliders_.push_back(c);
    }
    for (size_t i = 0; i < bodies_.size(); ++i) {
        if (bodies_[i] && bodies_[i]->massDirty_) UpdateMass(*bodies_[i]);
    }
}

// Returns false when a full sync is needed. That decision falls before any body or collider is
// touched.
bool Physics2D::SyncChanged() {
    std::fill(std::begin(stampMemo_), std::end(stampMemo_), StampedParent{});
    changedBodies_.clear();
    changedColliders_.clear();
    if (physicsTreeStale_) TakePhysicsTree();
    // A subtree with bodies moved under a new parent puts that parent's chain over them.
    for (const Transform* t : changed_) {
        if (!t || TransformChanges::ShapeStamp(*t) <= syncedChangeCount_ ||
            !physicsTree_.Contains(t))
            continue;
        // Stops at the first ancestor already in the set, whose own chain is there too.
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
        if (TransformChanges::ShapeStamp(*t) > syncedChangeCount_) return false;
        rootMoved = true;
    }
    // The frame reads only the root's chain and what MarkChanged covers.
    if (rootMoved) {
        const SpaceFrame before = frame_;
        frame_ = MakeFrame();
        NoteFrame(before);
        // Nothing under the moved root changes its place in the space, but everything outside
        // does.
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
    std::sort(
        changedColliders_.begin(), changedColliders_.end(),
        [](const Collider2D* x, const Collider2D* y) { return x->record_->id < y->record_->id; });
    changedColliders_.erase(std::unique(changedColliders_.begin(), changedColliders_.end()),
                            changedColliders_.end());
    for (Rigidbody2D* rb : changedBodies_) {
        SyncBody(*rb, frame_);
        if (frame_.root && !rb->outside_ && !IsInsideRoot(*rb->GetTransform(), frame_)) {
            // The flag is only ever raised here. An item that came back inside stays listed until
            // SyncAll, at the cost of an extra check.
            rb->outside_ = true;
            outsideBodies_.push_back(rb);
        }
    }
    for (Collider2D* c : changedColliders_) {
        SyncCollider(*c, frame_);
        if (frame_.root && !c->record_->outside && !IsInsideRoot(*c->GetTransform(), frame_)) {
            c->record_->outside = true;
            outsideColliders_.push_back(c);
        }
        // Bodies whose fixtures were just rebuilt join the mass pass. Duplicates do no harm, since
        // UpdateMass clears massDirty_ at the first visit.
        if (c->record_->attached && c->record_->attached->massDirty_)
            changedBodies_.push_back(c->record_->attached);
    }
    for (Rigidbody2D* rb : changedBodies_) {
        if (rb->massDirty_) UpdateMass(*rb);
    }
    return true;
}

// Picks a power of two of at least twice the expected count: 100 entries take the size from 64
// over 128 to 256.
void Physics2D::TransformSet::Clear(size_t expected) {
    size_t size = 64;
    while (size < expected * 2)
        size *= 2;
    slots_.assign(size, nullptr);
    count_ = 0;
}

size_t Physics2D::TransformSet::Slot(const Transform* t) const {
    // Drops low address bits that alignment leaves equal, then takes the upper half of the
    // product, which is better mixed. The mask works only because the size is a power of two.
    const uint64_t h = (reinterpret_cast<uintptr_t>(t) >> 4) * 0x9E3779B97F4A7C15ull;
    return static_cast<size_t>(h >> 32) & (slots_.size() - 1);
}

bool Physics2D::TransformSet::Contains(const Transform* t) const {
    if (slots_.empty()) return false;
    // Linear probing, wrapping at the end. It terminates because Insert keeps at least half the
    // slots empty.
    for (size_t i = Slot(t);; i = (i + 1) & (slots_.size() - 1)) {
        if (slots_[i] == t) return true;
        if (!slots_[i]) return false;
    }
}

// Returns false for an entry already present, which the walks up the parent chain use as their
// stop. The table grows before it is more than half full: with 64 slots, the 33rd entry moves it
// to 128.
bool Physics2D::TransformSet::Insert(const Transform* t) {
    if (slots_.empty() || (count_ + 1) * 2 > slots_.size()) {
        std::vector<const Transform*> old;
        old.swap(slots_);
        Clear(std::max<size_t>(count_ + 1, old.size()));
        // Slots depend on the table size, so entries are inserted anew; Clear has reset count_,
        // and these calls count them again.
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
    // The size is only a first guess: ancestors are added as well, and Insert grows the table if
    // they do not fit.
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
    // The set holds each physics object with all its ancestors, so an object missing from it has
    // no physics below it and the whole subtree can be skipped.
    if (!physicsTree_.Contains(o.GetTransform())) return;
    o.ForEachComponent([this](Component* k) {
        if (k->GetPhysicsRole() == Component::PhysicsRole::BODY) {
            auto* rb = static_cast<Rigidbody2D*>(k);
            // Components registered with another world are left to that one. An item can be
            // collected twice when both it and a parent changed; SyncChanged removes the copies.
            if (rb->world_ == this) changedBodies_.push_back(rb);
        } else if (k->GetPhysicsRole() == Component::PhysicsRole::COLLIDER) {
            auto* c = static_cast<Collider2D*>(k);
            if (c->world_ == this) changedColliders_.push_back(c);
        }
    });
    for (int i = 0; i < o.ChildCount(); ++i)
        CollectChanged(*o.GetChild(i));
}

}  // namespace engine
