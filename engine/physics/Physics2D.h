#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Math.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/RaycastHit2D.h"

class b2Body;
class b2World;

namespace engine {

class Collider2D;
class Engine;
class GameObject;
class Rigidbody2D;

// The physics world of the engine (Engine::System<Physics2D>()): one Box2D world stepped once
// per fixed step after FixedTick, on the main thread. Positions are physics units (canvas px /
// 100) in the space of the objects' world positions.
//
// Each step: pending changes and moved transforms reach the bodies, the world steps, frozen
// axes are restored, bodies write their transforms, and the set of touching collider pairs is
// compared with the previous step's to raise enter / stay / exit hooks on the components of both
// objects (overlap hooks when either collider is a trigger, contact hooks otherwise). A pair is
// identified by its two colliders, so rebuilding a fixture raises nothing. A collider that is
// disabled or hidden leaves the set at the next step (exit then); one that is destroyed sends
// exit to the other party at once. Changes made from hooks are applied after the dispatch.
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
    // Queries skip triggers unless this is on (off by default).
    void SetQueriesHitTriggers(bool hit) { queriesHitTriggers_ = hit; }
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

    // Bodies in the Box2D world (static collider bodies included), for tests and tools.
    int BodyCount() const;
    // The bare Box2D world, for benchmarks comparing against it. Not for game code.
    b2World& RawWorld() { return *world_; }

  private:
    friend class Collider2D;
    friend class Rigidbody2D;
    class LayerFilter;
    struct Pair;
    struct Event;

    void Register(Rigidbody2D* body);
    void Unregister(Rigidbody2D* body);
    void Register(Collider2D* collider);
    void Unregister(Collider2D* collider, bool notify);
    void MarkPending() { pending_ = true; }
    bool CanChangeWorld() const { return !stepping_; }

    void SyncBody(Rigidbody2D& rb);
    void SyncCollider(Collider2D& c);
    void DestroyBody(Rigidbody2D& rb);
    void ReleaseFixtures(Collider2D& c);
    void BuildFixtures(Collider2D& c, b2Body* body, const float shape[4]);
    void UpdateMass(Rigidbody2D& rb);
    void CompactLists();
    void DiffPairs();
    void DispatchEvents();
    void DrainExits();
    void Deliver(std::vector<Event>& list, size_t index);
    void Scrub(const Collider2D* collider);
    bool Admits(const Collider2D& c, int layerMask, const GameObject* ignore) const;
    void CastLine(Vector2 start, Vector2 end, int layerMask, const GameObject* ignore, bool all,
                  std::vector<RaycastHit2D>& out);
    void QueryBox(Vector2 center, Vector2 size, float angleDegrees, int layerMask, bool all,
                  std::vector<Collider2D*>& out);

    std::unique_ptr<b2World> world_;
    std::unique_ptr<LayerFilter> filter_;
    Vector2 gravity_{0.0f, -9.8f};
    uint32_t matrix_[32];
    bool queriesHitTriggers_ = false;
    bool stepping_ = false;
    bool pending_ = true;
    // Transform::ChangeCount() at the last full sync: equal and nothing pending means no body
    // or collider can have moved since.
    uint64_t syncedChangeCount_ = UINT64_MAX;
    bool dispatching_ = false;
    bool draining_ = false;
    bool shuttingDown_ = false;
    bool listsDirty_ = false;
    uint64_t nextId_ = 1;
    std::vector<Rigidbody2D*> bodies_;    // registration order; null = removed
    std::vector<Collider2D*> colliders_;  // registration order; null = removed
    std::vector<Pair> touching_;          // sorted by collider ids
    std::vector<Pair> scratch_;
    std::vector<Event> events_;
    std::vector<Event> exits_;
};

}  // namespace engine
