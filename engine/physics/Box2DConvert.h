#pragma once

// Box2D value conversions shared by the physics sources; never included outside engine/physics.
#include <box2d/box2d.h>

#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

class Collider2D;

inline Collider2D* ColliderOf(b2Fixture* f) {
    return reinterpret_cast<Collider2D*>(f->GetUserData().pointer);
}
inline b2Vec2 ToB2(Vector2 v) {
    return {v.x, v.y};
}
inline Vector2 FromB2(b2Vec2 v) {
    return {v.x, v.y};
}
// Bit n of the mask admits layer n.
inline bool LayerInMask(int layer, int mask) {
    return (static_cast<uint32_t>(mask) >> layer) & 1u;
}

}  // namespace engine
