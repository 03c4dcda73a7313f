#pragma once

#include "engine/core/Math.h"

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;

// One point of a solid contact, in physics units.
struct ContactPoint2D {
    Vector2 point;
    float separation = 0.0f;  // negative while the shapes overlap
};

// What a contact hook receives: the other party of a solid contact as seen from the object
// whose hook runs. Valid only during the hook; keep Ref handles, not these pointers.
class Collision2D {
  public:
    static constexpr int MAX_POINTS = 2;

    Collider2D* collider = nullptr;     // the other party's collider
    Collider2D* ownCollider = nullptr;  // this object's collider of the pair
    GameObject* gameObject = nullptr;   // the other party's object
    Rigidbody2D* rigidbody = nullptr;   // the other party's body, null for a bare collider
    Vector2 normal;            // unit, from the other collider toward this one; zero on exit
    Vector2 relativeVelocity;  // units/s, the other's velocity minus this one's
    ContactPoint2D contacts[MAX_POINTS];
    int contactCount = 0;  // 0 on exit
};

}  // namespace engine
