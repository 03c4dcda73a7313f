// The queries of Physics2D: line and ray casts, point and box overlaps.
#include <box2d/box2d.h>

#include <algorithm>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/physics/Box2DConvert.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ColliderRecord.h"
#include "engine/physics/Physics2D.h"

namespace engine {

// ---- queries ------------------------------------------------------------------------------

bool Physics2D::Admits(const Collider2D& c, int layerMask, const GameObject* ignore) const {
    // A null ignore rules nobody out. Triggers pass only while queriesHitTriggers_ is set, and the
    // layer mask has the last word.
    const GameObject* o = c.GetGameObject();
    if (o == ignore) return false;
    if (c.isTrigger_ && !queriesHitTriggers_) return false;
    return LayerInMask(o->GetLayer(), layerMask);
}

namespace {

// Box2D steers the ray by what ReportFixture returns: -1 skips the fixture as if it were not
// there, 1 goes on at full length, and a fraction cuts the ray off at that point. Fixtures arrive
// in no distance order, so neither mode may take the first report for the nearest.
struct LineCollector : b2RayCastCallback {
    std::vector<RaycastHit2D>* hits = nullptr;
    std::function<bool(const Collider2D&)> admit;
    bool all = false;
    float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal,
                        float fraction) override {
        Collider2D* c = ColliderOf(f);
        if (!admit(*c)) return -1.0f;
        RaycastHit2D h;
        h.collider = c;
        h.point = FromB2(point);
        h.normal = FromB2(normal);
        h.fraction = fraction;
        if (all) {
            hits->push_back(h);
            return 1.0f;
        }
        // Keeps one nearest hit. The strict comparison leaves the earlier report in place on a
        // tie, and returning the fraction spares Box2D everything farther away.
        if (hits->empty())
            hits->push_back(h);
        else if (fraction < hits->front().fraction)
            hits->front() = h;
        return fraction;
    }
};

// Gathers candidates only: Box2D compares the enlarged boxes of its tree, so a fixture listed here
// may still miss. Callers run the exact test on each one.
struct AabbCollector : b2QueryCallback {
    std::vector<b2Fixture*> fixtures;
    bool ReportFixture(b2Fixture* f) override {
        fixtures.push_back(f);
        return true;
    }
};

}  // namespace

// Works in the space of the root and converts the hits back at the end. Colliders around the start
// come first, then those the ray enters. With all false, out ends up with at most one hit.
void Physics2D::CastLine(Vector2 worldStart, Vector2 worldEnd, int layerMask,
                         const GameObject* ignore, bool all, std::vector<RaycastHit2D>& out) {
    // Refreshes frame_ as well as the bodies, so it has to run before ToSpace reads the frame.
    SyncTransforms();
    out.clear();
    const Vector2 start = ToSpace(worldStart, frame_);
    const Vector2 end = ToSpace(worldEnd, frame_);
    auto admit = [&](const Collider2D& c) { return Admits(c, layerMask, ignore); };
    const Vector2 d = end - start;
    const float length = d.Magnitude();
    // A zero-length cast gets a zero direction instead of a division by zero; its hits then carry
    // a zero normal.
    const Vector2 dir = length > 0.0f ? d / length : Vector2{};

    // Colliders that contain the start: hit at fraction 0 (Box2D reports none for them).
    std::vector<Collider2D*> inside;
    AabbCollector q;
    b2AABB box;
    box.lowerBound = ToB2(start);
    box.upperBound = ToB2(start);
    world_->QueryAABB(&q, box);
    for (b2Fixture* f : q.fixtures) {
        Collider2D* c = ColliderOf(f);
        if (admit(*c) && f->TestPoint(ToB2(start))) inside.push_back(c);
    }
    // A collider with several fixtures around the start is listed once per fixture. Sorting by id
    // brings the copies together for unique and makes the lowest id the single answer.
    std::sort(inside.begin(), inside.end(), [](const Collider2D* x, const Collider2D* y) {
        return x->record_->id < y->record_->id;
    });
    inside.erase(std::unique(inside.begin(), inside.end()), inside.end());
    for (Collider2D* c : inside) {
        RaycastHit2D h;
        h.collider = c;
        h.point = start;
        h.normal = -dir;
        out.push_back(h);
        if (!all) break;
    }
    // A single hit at the start uses worldStart itself, which avoids the rounding of a trip into
    // the space and back.
    if (!out.empty() && !all) {
        out.front().gameObject = out.front().collider->GetGameObject();
        out.front().point = out.front().centroid = worldStart;
        out.front().normal = ToWorldVector(out.front().normal, frame_);
        return;
    }
    // Box2D asserts on a ray without length, so such a cast ends with the containment test.
    if (length > 0.0f) {
        std::vector<RaycastHit2D> hits;
        LineCollector cb;
        cb.hits = &hits;
        // A collider already reported at the start must not appear again through another of its
        // fixtures farther along the line.
        cb.admit = [&](const Collider2D& c) {
            return admit(c) && std::find(inside.begin(), inside.end(), &c) == inside.end();
        };
        cb.all = all;
        world_->RayCast(&cb, ToB2(start), ToB2(end));
        if (all) {
            // Equal fractions fall back to the id, so the order does not hang on Box2D's tree.
            // Hits A 0.5, B 0.3, A 0.2 become A 0.2, B 0.3, A 0.5, and the loop below then drops
            // the last.
            std::stable_sort(hits.begin(), hits.end(), [](const auto& x, const auto& y) {
                return x.fraction != y.fraction ? x.fraction < y.fraction
                                                : x.collider->record_->id < y.collider->record_->id;
            });
            // One entry per collider: its nearest fixture.
            std::vector<RaycastHit2D> unique;
            for (const auto& h : hits) {
                bool seen = false;
                for (const auto& u : unique)
                    seen = seen || u.collider == h.collider;
                if (!seen) unique.push_back(h);
            }
            hits.swap(unique);
        }
        out.insert(out.end(), hits.begin(), hits.end());
    }
    for (RaycastHit2D& h : out) {
        h.gameObject = h.collider->GetGameObject();
        h.distance = h.fraction * length;
        h.point = ToWorld(h.point, frame_);
        h.normal = ToWorldVector(h.normal, frame_);
        h.centroid = h.point;
    }
}

RaycastHit2D Physics2D::Linecast(Vector2 start, Vector2 end, int layerMask,
                                 const GameObject* ignore) {
    std::vector<RaycastHit2D> hits;
    CastLine(start, end, layerMask, ignore, false, hits);
    return hits.empty() ? RaycastHit2D{} : hits.front();
}

std::vector<RaycastHit2D> Physics2D::LinecastAll(Vector2 start, Vector2 end, int layerMask,
                                                 const GameObject* ignore) {
    std::vector<RaycastHit2D> hits;
    CastLine(start, end, layerMask, ignore, true, hits);
    return hits;
}

// The direction is normalised, so only distance sets the reach: from (1, 1) along (0, 2) with
// distance 3 the line ends at (1, 4). A zero direction leaves a point cast at the origin, which
// can still hit colliders that contain it.
RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask,
                                const GameObject* ignore) {
    const float m = direction.Magnitude();
    const Vector2 dir = m > 0.0f ? direction / m : Vector2{};
    return Linecast(origin, origin + dir * distance, layerMask, ignore);
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance,
                                                int layerMask, const GameObject* ignore) {
    const float m = direction.Magnitude();
    const Vector2 dir = m > 0.0f ? direction / m : Vector2{};
    return LinecastAll(origin, origin + dir * distance, layerMask, ignore);
}

// A size with either side zero or negative turns the query into a point test at the centre.
void Physics2D::QueryBox(Vector2 worldCenter, Vector2 size, float angleDegrees, int layerMask,
                         bool all, std::vector<Collider2D*>& out) {
    SyncTransforms();
    out.clear();
    const Vector2 center = ToSpace(worldCenter, frame_);
    const bool point = size.x <= 0.0f || size.y <= 0.0f;
    b2PolygonShape probe;
    b2Transform xf;
    xf.SetIdentity();
    b2AABB box;
    if (point) {
        box.lowerBound = box.upperBound = ToB2(center);
    } else {
        // SetAsBox takes half extents, so a size of 2 by 1 passes 1 and 0.5. Centre and angle are
        // baked into the corners, which is why the probe is tested with the identity transform.
        probe.SetAsBox(size.x * 0.5f, size.y * 0.5f, ToB2(center), angleDegrees * Mathf::DEG2RAD);
        // The probe's own skin would widen it; casts and overlaps use exact outlines.
        probe.m_radius = 0.0f;
        probe.ComputeAABB(&box, xf, 0);
    }
    AabbCollector q;
    world_->QueryAABB(&q, box);
    for (b2Fixture* f : q.fixtures) {
        Collider2D* c = ColliderOf(f);
        if (!Admits(*c, layerMask, nullptr)) continue;
        bool hit = false;
        if (point) {
            hit = f->TestPoint(ToB2(center));
        } else {
            // A copy, because clearing the radius on the live shape would change how the fixture
            // collides. The cast holds because BuildFixtures creates nothing but polygons.
            b2PolygonShape target = *static_cast<const b2PolygonShape*>(f->GetShape());
            target.m_radius = 0.0f;
            hit = b2TestOverlap(&probe, 0, &target, 0, xf, f->GetBody()->GetTransform());
        }
        if (hit) out.push_back(c);
    }
    // One entry per collider, by id. When a single result is wanted it is therefore the lowest id,
    // not the one nearest to the centre.
    std::sort(out.begin(), out.end(), [](const Collider2D* x, const Collider2D* y) {
        return x->record_->id < y->record_->id;
    });
    out.erase(std::unique(out.begin(), out.end()), out.end());
    // Erased rather than resized: g++ 12 at -O3 takes a shrinking resize for a growing one.
    if (!all && out.size() > 1) out.erase(out.begin() + 1, out.end());
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask) {
    std::vector<Collider2D*> out;
    // The empty size selects the point test in QueryBox.
    QueryBox(point, {}, 0.0f, layerMask, false, out);
    return out.empty() ? nullptr : out.front();
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, int layerMask) {
    std::vector<Collider2D*> out;
    QueryBox(point, {}, 0.0f, layerMask, true, out);
    return out;
}

Collider2D* Physics2D::OverlapBox(Vector2 center, Vector2 size, float angleDegrees, int layerMask) {
    std::vector<Collider2D*> out;
    QueryBox(center, size, angleDegrees, layerMask, false, out);
    return out.empty() ? nullptr : out.front();
}

std::vector<Collider2D*> Physics2D::OverlapBoxAll(Vector2 center, Vector2 size, float angleDegrees,
                                                  int layerMask) {
    std::vector<Collider2D*> out;
    QueryBox(center, size, angleDegrees, layerMask, true, out);
    return out;
}

}  // namespace engine
