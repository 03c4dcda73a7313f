#pragma once

#include "engine/core/Math.h"

namespace engine {

class Collider2D;
class GameObject;

// The result of a line or ray cast, in physics units. An empty hit has every field zero and no
// collider; it tests false.
struct RaycastHit2D {
    Collider2D* collider = nullptr;
    GameObject* gameObject = nullptr;
    Vector2 point;          // where the line meets the collider (the start for a cast begun inside)
    Vector2 normal;         // surface normal at the point, unit length
    Vector2 centroid;       // centre of the cast shape at the hit: the point for a line
    float distance = 0.0f;  // units from the start
    float fraction = 0.0f;  // 0..1 along the line

    explicit operator bool() const { return collider != nullptr; }
};

}  // namespace engine
