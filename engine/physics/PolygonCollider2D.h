#pragma once

#include <vector>

#include "engine/physics/Collider2D.h"

namespace engine {

// One closed path of points in local canvas px (offset added). A convex path of up to 8 points
// is one shape; any other simple path is split into triangles. Fewer than 3 points, or a path
// with no area, leaves the collider out of the world.
class PolygonCollider2D : public Collider2D {
  public:
    PolygonCollider2D() = default;
    explicit PolygonCollider2D(std::vector<Vector2> points) : points_(std::move(points)) {}
    PolygonCollider2D(const PolygonCollider2D&) = default;
    ENGINE_CLONEABLE(PolygonCollider2D)

    const std::vector<Vector2>& GetPoints() const { return points_; }
    void SetPoints(std::vector<Vector2> points);

  protected:
    void BuildOutlines(std::vector<std::vector<Vector2>>& out) const override;

  private:
    std::vector<Vector2> points_;
};

}  // namespace engine
