#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

// A rectangle of `size` local canvas px centred on the offset.
class BoxCollider2D final : public Collider2D {
  public:
    BoxCollider2D() = default;
    explicit BoxCollider2D(Vector2 size) : size_(size) {}
    BoxCollider2D(const BoxCollider2D&) = default;
    ENGINE_CLONEABLE(BoxCollider2D)
    ENGINE_SCENE_POOLED(BoxCollider2D)

    Vector2 GetSize() const { return size_; }
    // Negative sizes count as their magnitude; a zero side leaves the collider out of the world.
    void SetSize(Vector2 size);

  protected:
    void BuildOutlines(std::vector<std::vector<Vector2>>& out) const override;

  private:
    Vector2 size_{1.0f, 1.0f};
};

}  // namespace engine
