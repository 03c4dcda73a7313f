#pragma once

#include <cstdint>
#include <deque>
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/TransformChanges.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/RaycastHit2D.h"

class b2Body;
class b2Contact;
class b2World;
struct b2AABB;

namespace engine {

class Canvas;
class Collider2D;
struct ColliderRecord;
class Component;
class Engine;
class GameObject;
class Rigidbody2D;

// The physics world of the engine (Engine::System<Physics2D>()): one Box2D world stepped once
// per fixed step after FixedTick, on the main thread. Positions are physics units (canvas px /
// 100) of the objects' world positions; inside, bodies may live in the space of a root object
// (SetSpaceRoot), which the API converts from and to.
//
// Each step: pending changes and moved transforms reach the bodies, the world steps, frozen
// axes are restored, bodies write their transforms, and the set of touching collider pairs is
// compared with the previous step's to raise enter / stay / exit hooks on the components of both
// objects (overlap hooks when either collider is a trigger, contact hooks otherwise). A pair is
// identified by its two colliders, so rebuilding a fixture raises nothing. A collider that is
// disabled or hidden leaves the set at the next step (exit then); one that is destroyed sends
// exit to the other party at once. Changes made from hooks are applied after the dispatch.
// Stays reach only components that hear them (Component::HearsContactStay / HearsOverlapStay, as
// the step compares the pairs); a pair neither side hears costs no contact data.
class Physics2D : public EngineSystem {
  public:
    explicit Physics2D(Engine& engine);
    ~Physics2D() override;
    Physics2D(const Physics2D&) = delete;
    Physics2D& operator=(const Physics2D&) = delete;

    // The system of the current engine.
    static Physics2D& Get();

    // Units/s^2; (0, -9.8) until set.
    Vector2 GetGravity() const { return gravity_; }
    void SetGravity(Vector2 gravity);

    // Layers 0..31; every pair collides until told otherwise. Triggers follow the matrix too.
    void SetLayerCollision(int layerA, int layerB, bool collide);
    bool GetLayerCollision(int layerA, int layerB) const;
    // Bodies and colliders below `root` live in its local space: Box2D holds their placement
    // relative to it, so moving the root (a scrolled level) moves no body, wakes nothing and
    // raises no contact. Objects elsewhere are placed where they are seen on the root's canvas:
    // through the screen when another canvas draws them (a screen-fixed wall stays at the screen
    // edge of a zoomed level). Positions the API takes and gives (queries, hits, contact points,
    // bounds, body positions) stay world units of the root's canvas plane; velocities and gravity
    // are taken as they are, so the root is meant to be moved, not turned or scaled. Null (the
    // default) or a destroyed root: world space. Not during a physics step.
    void SetSpaceRoot(Transform* root);
    Transform* GetSpaceRoot() const { return spaceRoot_.Get(); }

    // Queries skip triggers unless this is on (off by default).
    void SetQueriesHitTriggers(bool hit) {
        if (hit != queriesHitTriggers_) NoteEverythingChanged();
        queriesHitTriggers_ = hit;
    }
    bool QueriesHitTriggers() const { return queriesHitTriggers_; }

    // Applies pending changes and moved transforms now; queries and steps do it themselves.
    // Not during a physics step.
    void SyncTransforms();
    // One world step of `seconds` with the sync before and the hooks after.
    void Step(float seconds);
    void OnPhysicsStep(float step) override { Step(step); }
    // No hooks while the engine takes its scenes down.
    void OnShutdown() override { shuttingDown_ = true; }
    bool IsStepping() const { return stepping_; }

    // Casts in units. The first hit along the line, or an empty hit; a line that starts inside
    // a collider hits it at fraction 0 with point = start and normal = -direction. Layer mask
    // bit n admits layer n; colliders of `ignore` are skipped; triggers per QueriesHitTriggers.
    RaycastHit2D Linecast(Vector2 start, Vector2 end, int layerMask = -1,
                          const GameObject* ignore = nullptr);
    // Every collider on the line once, nearest first.
    std::vector<RaycastHit2D> LinecastAll(Vector2 start, Vector2 end, int layerMask = -1,
                                          const GameObject* ignore = nullptr);
    static constexpr float DEFAULT_RAY_LENGTH = 1000.0f;  // units
    RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = DEFAULT_RAY_LENGTH,
                         int layerMask = -1, const GameObject* ignore = nullptr);
    std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction,
                                         float distance = DEFAULT_RAY_LENGTH, int layerMask = -1,
                                         const GameObject* ignore = nullptr);
    // The first collider (registration order) containing the point, or null.
    Collider2D* OverlapPoint(Vector2 point, int layerMask = -1);
    std::vector<Collider2D*> OverlapPointAll(Vector2 point, int layerMask = -1);
    // Colliders overlapping a box of `size` units centred on `center`, turned by degrees.
    Collider2D* OverlapBox(Vector2 center, Vector2 size, float angleDegrees = 0.0f,
                           int layerMask = -1);
    std::vector<Collider2D*> OverlapBoxAll(Vector2 center, Vector2 size, float angleDegrees = 0.0f,
                                           int layerMask = -1);

    // A mark of what queries can meet, as of now (pending changes applied first).
    uint64_t GetChangeStamp();
    // Nothing a query could meet changed within the box spanned by `cornerA` and `cornerB`
    // (world units, as the space root stands now) since `stamp` was read: no collider there
    // came, went, was reshaped, refiltered or moved, and no body there was moved by a step or by
    // code. Moving the space root changes nothing inside it. False when the record of changes
    // no longer reaches back to `stamp`.
    bool IsUnchangedSince(uint64_t stamp, Vector2 cornerA, Vector2 cornerB);
    // World units to the units of the space root (unchanged by moving the root).
    Vector2 ToSpaceUnits(Vector2 world);

    // Bodies in the Box2D world (static collider bodies included), for tests and tools.
    int BodyCount() const;
    // The bare Box2D world, for benchmarks comparing against it. Not for game code.
    b2World& RawWorld() { return *world_; }

  private:
    friend class Collider2D;
    friend class Rigidbody2D;
    class LayerFilter;
    class ContactWatch;
    struct Pair;
    struct Event;
    // The space root's placement in the world, taken once per sync or conversion.
    struct SpaceFrame {
        const Transform* root = nullptr;  // null: world space
        Affine2D toWorld;                 // space px -> world px
        Affine2D fromWorld;               // world px -> space px
        const Canvas* canvas = nullptr;   // the canvas the root is drawn by
        Affine2D screenToPlane;           // window px -> the world plane of that canvas
    };

    void Register(Rigidbody2D* body);
    void Unregister(Rigidbody2D* body);
    void Register(Collider2D* collider);
    void Unregister(Collider2D* collider, bool notify);
    // A fresh record for a collider that registers, and back when it leaves.
    ColliderRecord* TakeRecord();
    void GiveRecord(ColliderRecord* record);
    void MarkPending() { pending_ = true; }
    // A collider whose shape, offset or material changed: the next sync rebuilds it alone.
    void MarkReshaped(Collider2D& collider);
    bool CanChangeWorld() const { return !stepping_; }

    SpaceFrame MakeFrame() const;
    // The object's placement in px of the space (its world matrix without a root).
    Affine2D SpaceMatrix(const Transform& t, const SpaceFrame& f) const;
    Vector2 SpacePosition(const Transform& t, const SpaceFrame& f) const;
    float SpaceRotationZ(const Transform& t, const SpaceFrame& f) const;
    // Moves `t` so that its space position is `px`, keeping its local z.
    void PlaceInSpace(Transform& t, Vector2 px, const SpaceFrame& f) const;
    // An object outside the root seen on the root's canvas plane: the map of its world matrix.
    Affine2D SeenFrom(const Transform& t, const SpaceFrame& f) const;
    // The world matrix positions of the API use: the object's own, or where it is seen.
    Affine2D PlacedWorldMatrix(const Transform& t) const;
    // World units <-> space units (points), and space directions back to the world.
    Vector2 ToSpace(Vector2 units, const SpaceFrame& f) const;
    Vector2 ToWorld(Vector2 units, const SpaceFrame& f) const;
    Vector2 ToWorldVector(Vector2 v, const SpaceFrame& f) const;
    // Inside the root and nothing on the chain changed after TransformChanges::Count() `since`: its
    // space placement is what it was then. False without a root and for objects outside it. Within
    // one sync (no transform changes meanwhile).
    bool IsUnmovedSince(const Transform& t, uint64_t since, const SpaceFrame& f);
    // The latest stamp the space placement of objects below `parent` depends on; UINT64_MAX
    // outside the root. Remembered for the sync: level objects share a few containers.
    uint64_t ChainStamp(const GameObject* parent, const SpaceFrame& f);

    // After a step wrote positions back: bodies that only moved themselves (and the colliders on
    // their objects) count as synced at their new placement. `synced`: the count before the step.
    void KeepPlacedSynced(uint64_t synced);
    // Every body and collider placed again, in registration order.
    void SyncAll();
    // Only what the transforms changed since the last sync can have moved: their subtrees, and
    // the objects outside the space root when the root moved. False (nothing done) when a
    // change reaches further.
    bool SyncChanged();
    void CollectChanged(const GameObject& o);
    // Every body's and collider's object and their ancestors: a subtree outside the set holds
    // nothing to collect. Taken again after every full sync.
    void TakePhysicsTree();
    // Below the root (not outside it) and not the root itself.
    bool IsInsideRoot(const Transform& t, const SpaceFrame& f);
    // Wakes the bodies in contact with `body`, which is about to move or lose fixtures: a body
    // resting on it must not stay asleep in the air.
    // With `keepResting`, bodies asleep that rest where code moved them (Sleep after the move)
    // stay asleep.
    static void WakeTouching(b2Body* body, bool keepResting = false);
    // Wakes the bodies with a fixture in `box` (new fixtures there would not touch them).
    void WakeOverlapping(const b2AABB& box);
    // Sleep was asked after every move of its chain since the last step.
    static bool IsRestingWhereMoved(const Rigidbody2D& rb);
    void SyncBody(Rigidbody2D& rb, const SpaceFrame& f);
    void SyncCollider(Collider2D& c, const SpaceFrame& f);
    void DestroyBody(Rigidbody2D& rb);
    void ReleaseFixtures(Collider2D& c);
    void BuildFixtures(Collider2D& c, b2Body* body, const float shape[4]);
    void UpdateMass(Rigidbody2D& rb);
    void CompactLists();
    // Box2D reports each fixture contact that starts or stops touching, in a step or when
    // fixtures go: the pairs count them, so the step compares only what was reported.
    void OnContactBegin(b2Contact* contact);
    void OnContactEnd(b2Contact* contact);
    // The order of pairs: by the first collider's id, then the second's.
    static bool PairLess(const Collider2D* xa, const Collider2D* xb, const Collider2D* ya,
                         const Collider2D* yb);
    // The pair of the contact's two colliders in `list` (sorted by ids), or null.
    static Pair* FindPair(std::vector<Pair>& list, const Collider2D* a, const Collider2D* b);
    // A touching contact of the pair's colliders, or null.
    static b2Contact* FindContact(const Pair& p);
    static bool IsSensorContact(const b2Contact* contact);
    void DiffPairs();
    void DispatchEvents();
    void DrainExits();
    void Deliver(std::vector<Event>& list, size_t index);
    // Some component on the collider's object hears that kind of stay.
    static bool HearsStay(Collider2D& c, bool sensor);
    void Scrub(const Collider2D* collider);
    bool Admits(const Collider2D& c, int layerMask, const GameObject* ignore) const;
    void CastLine(Vector2 start, Vector2 end, int layerMask, const GameObject* ignore, bool all,
                  std::vector<RaycastHit2D>& out);
    void QueryBox(Vector2 center, Vector2 size, float angleDegrees, int layerMask, bool all,
                  std::vector<Collider2D*>& out);
    // The record of changes IsUnchangedSince reads: the boxes (space units) of the fixtures of
    // a body or collider where they stand now, added before and after each change; sensors
    // only while queries meet them.
    void NoteChanged(const b2Body* body);
    void NoteChanged(const b2AABB& box);
    void NoteFixtures(const Collider2D& c);
    // After a step: where a moved body stands and where it stood before.
    void NoteMoved(const b2Body* body, Vector2 before, bool isTurned);
    void NoteEverythingChanged();
    void NoteFrame(const SpaceFrame& before);

    struct ChangedBox {
        uint64_t stamp = 0;
        float lower[2] = {0.0f, 0.0f};
        float upper[2] = {0.0f, 0.0f};
    };
    static constexpr size_t MAX_CHANGED_BOXES = 1024;
    std::vector<ChangedBox> changedBoxes_;  // stamps ascending
    uint64_t changeStamp_ = 1;
    uint64_t changesKeptFrom_ = 1;  // stamps below this are no longer answerable

    std::unique_ptr<b2World> world_;
    std::unique_ptr<LayerFilter> filter_;
    std::unique_ptr<ContactWatch> watch_;
    Ref<Transform> spaceRoot_;
    SpaceFrame frame_;  // as of the last full sync
    // ChainStamp's memo, direct-mapped by the parent's address; emptied at every full sync.
    struct StampedParent {
        const GameObject* parent = nullptr;
        uint64_t stamp = 0;
    };
    static constexpr size_t STAMP_MEMO_SIZE = 64;
    StampedParent stampMemo_[STAMP_MEMO_SIZE];
    Vector2 gravity_{0.0f, -9.8f};
    uint32_t matrix_[32];
    bool queriesHitTriggers_ = false;
    bool stepping_ = false;
    bool pending_ = true;
    std::vector<Collider2D*> reshaped_;  // by MarkReshaped since the last sync
    // TransformChanges::Count() at the last full sync: equal and nothing pending means no body
    // or collider can have moved since.
    uint64_t syncedChangeCount_ = UINT64_MAX;
    // What moved since the last sync.
    TransformChanges::Subscription transformChanges_;
    std::vector<Transform*> changed_;
    // An open-addressed set of transforms (null = free slot), size a power of two, at most
    // half full.
    class TransformSet {
      public:
        void Clear(size_t expected);
        bool Contains(const Transform* t) const;
        // False when it was there already.
        bool Insert(const Transform* t);

      private:
        size_t Slot(const Transform* t) const;
        std::vector<const Transform*> slots_;
        size_t count_ = 0;
    };
    TransformSet physicsTree_;
    bool physicsTreeStale_ = true;
    std::vector<Rigidbody2D*> changedBodies_;
    std::vector<Collider2D*> changedColliders_;
    // Bodies and colliders placed outside the space root (as of the last full sync, plus any
    // found since); valid until the lists change.
    std::vector<Rigidbody2D*> outsideBodies_;
    std::vector<Collider2D*> outsideColliders_;
    bool dispatching_ = false;
    bool draining_ = false;
    bool shuttingDown_ = false;
    bool listsDirty_ = false;
    bool mayHaveSleepers_ = false;  // some body slept after the last step or was put to sleep
    uint64_t nextId_ = 1;
    std::vector<Rigidbody2D*> bodies_;    // registration order; null = removed
    std::vector<Collider2D*> colliders_;  // registration order; null = removed
    // The registered colliders' records, in blocks that never move; the free ones listed.
    static constexpr size_t RECORD_BLOCK = 256;
    std::vector<std::unique_ptr<ColliderRecord[]>> recordBlocks_;
    std::vector<ColliderRecord*> freeRecords_;
    // Where the next removal starts looking: a level torn down in order finds each at once.
    size_t bodySearchFrom_ = 0;
    size_t colliderSearchFrom_ = 0;
    // The pairs touching at the last step, sorted by collider ids, with their touching fixture
    // contacts counted since; `fresh_`: pairs that began touching after it, in report order.
    std::vector<Pair> touching_;
    std::vector<Pair> fresh_;
    // Where each pair of fresh_ stands in it, so that a contact finds its pair at once however
    // many begin in one step: an open-addressed table of indices (FREE = free slot) hashed by
    // the colliders' ids, size a power of two, at most half full.
    class FreshIndex {
      public:
        static constexpr uint32_t FREE = UINT32_MAX;
        // Empties the table, sized for about `expected` pairs.
        void Clear(size_t expected);
        // The index in `list` of the pair of `a` and `b`, or FREE.
        uint32_t Find(const std::vector<Pair>& list, const Collider2D* a,
                      const Collider2D* b) const;
        // Indexes list.back(); every earlier entry of `list` is indexed already.
        void Add(const std::vector<Pair>& list);
        // Indexes every entry of `list` afresh.
        void Rebuild(const std::vector<Pair>& list);

      private:
        size_t Slot(const Collider2D* a, const Collider2D* b) const;
        std::vector<uint32_t> slots_;
        size_t count_ = 0;
    };
    FreshIndex freshIndex_;
    std::vector<Pair> scratch_;
    bool anyEnded_ = false;  // some pair of touching_ lost its last contact since the diff
    std::vector<Event> events_;
    std::vector<Event> exits_;
    // Deliver's lists of the components to call, by nesting depth (stable addresses).
    std::deque<std::vector<Ref<Component>>> targetLists_;
    size_t deliverDepth_ = 0;
};

}  // namespace engine
