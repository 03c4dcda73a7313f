/*
 * Turns a closed path of points into the outlines a collider is built from. SetPoints stores the
 * path and calls Refresh; BuildOutlines then adds the offset, puts the path in counter-clockwise
 * order and hands it on whole if it is convex and small enough, or as triangles otherwise.
 */
#include "engine/physics/PolygonCollider2D.h"

#include <cstddef>

namespace engine {

namespace {

constexpr size_t MAX_CONVEX_POINTS = 8;

// Positive when o, a, b turn left: (0,0), (1,0), (0,1) gives 1. Zero means the three lie on one
// line.
float Cross(Vector2 o, Vector2 a, Vector2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

float SignedArea(const std::vector<Vector2>& p) {
    float area = 0.0f;
    for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++)
        area += p[j].x * p[i].y - p[i].x * p[j].y;
    return area * 0.5f;
}

bool IsConvexCcw(const std::vector<Vector2>& p) {
    for (size_t i = 0; i < p.size(); ++i) {
        if (Cross(p[i], p[(i + 1) % p.size()], p[(i + 2) % p.size()]) < 0.0f) return false;
    }
    return true;
}

bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    return Cross(a, b, p) >= 0.0f && Cross(b, c, p) >= 0.0f && Cross(c, a, p) >= 0.0f;
}

// Ear clipping of a simple counter-clockwise path.
void Triangulate(std::vector<Vector2> p, std::vector<std::vector<Vector2>>& out) {
    // A path that crosses itself may run out of ears, so the tests are capped at n * n, 25 for
    // five points.
    size_t guard = p.size() * p.size();
    size_t i = 0;
    while (p.size() > 3 && guard-- > 0) {
        const size_t n = p.size();
        const Vector2 a = p[(i + n - 1) % n], b = p[i % n], c = p[(i + 1) % n];
        bool ear = Cross(a, b, c) > 0.0f;
        for (size_t k = 0; ear && k < n; ++k) {
            const Vector2 q = p[k];
            // Compared by value, so a repeated point equal to a corner does not block the ear.
            if (q == a || q == b || q == c) continue;
            if (InTriangle(q, a, b, c)) ear = false;
        }
        if (ear) {
            out.push_back({a, b, c});
            p.erase(p.begin() + static_cast<std::ptrdiff_t>(i % n));
        } else {
            ++i;
        }
    }
    if (p.size() == 3 && Cross(p[0], p[1], p[2]) > 0.0f) out.push_back(p);
}

}  // namespace

void PolygonCollider2D::SetPoints(std::vector<Vector2> points) {
    points_ = std::move(points);
    Refresh();
}

void PolygonCollider2D::BuildOutlines(std::vector<std::vector<Vector2>>& out) const {
    if (points_.size() < 3) return;
    std::vector<Vector2> p;
    p.reserve(points_.size());
    for (Vector2 v : points_)
        p.push_back(v + GetOffset());
    const float area = SignedArea(p);
    if (area == 0.0f) return;
    // The convexity and ear tests both expect left turns, so a clockwise path is reversed first.
    if (area < 0.0f) p.assign(p.rbegin(), p.rend());
    if (p.size() <= MAX_CONVEX_POINTS && IsConvexCcw(p)) {
        out.push_back(std::move(p));
        return;
    }
    Triangulate(std::move(p), out);
}

}  // namespace engine
