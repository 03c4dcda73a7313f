#pragma once

#include <string>
#include <utility>

namespace engine {

// Surface values shared by the colliders that hold it (std::shared_ptr). Colliders read them
// when their fixtures are built, so a change reaches a collider at its next rebuild
// (Collider2D::Refresh).
class PhysicsMaterial2D {
  public:
    PhysicsMaterial2D() = default;
    PhysicsMaterial2D(std::string name, float friction, float bounciness)
        : name(std::move(name)), friction(friction), bounciness(bounciness) {}

    std::string name;
    float friction = 0.4f;    // Coulomb coefficient, 0 = ice
    float bounciness = 0.0f;  // restitution 0..1
};

}  // namespace engine
