#pragma once

// What the physics world's sources share: not for use outside engine/physics.

#include <box2d/box2d.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ColliderRecord.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"

namespace engine {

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
inline void NullOut(std::vector<T*>& list, const T* item, size_t& from) {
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

}  // namespace engine
