#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

class b2Body;
class b2Fixture;

namespace engine {

class Rigidbody2D;

// What the physics world keeps of one registered collider: its place in Box2D and what the sync
// last built and placed. Owned by the world, which hands the collider a pointer to it while
// registered. Not for use outside engine/physics.
struct ColliderRecord {
    Rigidbody2D* attached = nullptr;
    b2Body* ownBody = nullptr;  // static body when there is no Rigidbody2D
    b2Body* fixtureBody = nullptr;
    std::vector<b2Fixture*> fixtures;
    uint64_t id = 0;  // registration order: sorts events deterministically
    // Whether its object hears stays (contact, overlap; -1 not asked), as of
    // Component::StayHearingCount() heardAt.
    uint64_t heardAt = 0;
    int8_t heard[2] = {-1, -1};
    bool dirty = true;
    bool reshapeQueued = false;  // listed in the world's reshaped colliders
    bool builtTrigger = false;
    int builtLayer = -1;
    float shape[4] = {0, 0, 0, 0};  // linear map the fixtures were built with
    Vector2 lastPosition;           // px, space position the static body was placed at
    uint64_t syncedAt = 0;          // TransformChanges::Count() when last placed
    bool outside = false;           // placed outside the space root: the root's moves reach it
};

}  // namespace engine
