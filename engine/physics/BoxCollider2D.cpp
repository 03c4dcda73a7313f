/*
 * Turns size and offset into one four-corner outline, counter-clockwise where y points up; a size
 * change asks for a rebuild.
 */
#include "engine/physics/BoxCollider2D.h"

#include <cmath>

namespace engine {

void BoxCollider2D::SetSize(Vector2 size) {
    size = {std::fabs(size.x), std::fabs(size.y)};
    if (size == size_) return;
    size_ = size;
    Refresh();
}

void BoxCollider2D::BuildOutlines(std::vector<std::vector<Vector2>>& out) const {
    if (size_.x <= 0.0f || size_.y <= 0.0f) return;
    const Vector2 h = size_ * 0.5f;
    const Vector2 o = GetOffset();
    // Size (4, 2) at offset (1, 0) gives (-1, -1), (3, -1), (3, 1), (-1, 1).
    out.push_back({{o.x - h.x, o.y - h.y},
                   {o.x + h.x, o.y - h.y},
                   {o.x + h.x, o.y + h.y},
                   {o.x - h.x, o.y + h.y}});
}

}  // namespace engine
