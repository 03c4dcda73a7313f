#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/PhysicsMaterial2D.h"

namespace engine {

class Physics2D;
class Rigidbody2D;
struct ColliderRecord;

// Axis-aligned box in physics units.
struct Bounds2D {
    Vector2 center;
    Vector2 size;

    Vector2 Min() const { return center - size * 0.5f; }
    Vector2 Max() const { return center + size * 0.5f; }
};

// Base of the shapes that take part in physics. Geometry is given in the object's local canvas
// pixels and follows its transform (position, rotation, scale, mirrors). A collider joins the
// Rigidbody2D on its own object; without one it is static and may be moved by code at any
// time. Fixtures are built lazily by Physics2D before the next step or query, so changes
// (size, offset, trigger, enabled, layer) may be made every frame, also from contact hooks.
class Collider2D : public Component {
  public:
    Collider2D() { MarkPhysicsRole(PhysicsRole::COLLIDER); }
    Collider2D(const Collider2D& other);  // the copy gets its own fixtures
    ~Collider2D() override;

    // A trigger senses (overlap hooks) and blocks nothing.
    bool IsTrigger() const { return isTrigger_; }
    void SetTrigger(bool trigger);
    // Local canvas px.
    Vector2 GetOffset() const { return offset_; }
    void SetOffset(Vector2 offset);
    const std::shared_ptr<PhysicsMaterial2D>& GetSharedMaterial() const { return material_; }
    void SetSharedMaterial(std::shared_ptr<PhysicsMaterial2D> material);
    // Rebuilds the fixtures at the next sync (for example after a shared material changed).
    void Refresh();

    // Shadows Component::SetEnabled so the change reaches physics at once (a change made
    // through a Component pointer is picked up at the next sync all the same).
    void SetEnabled(bool enabled);

    // World box around the shape in units, from the current transform (where it is seen on the
    // space root's canvas); also when disabled.
    Bounds2D GetBounds() const;
    // The point (units) lies inside the shape.
    bool OverlapPoint(Vector2 point) const;
    // The body this collider moves with, or null when static.
    Rigidbody2D* GetAttachedRigidbody() const;
    // True while fixtures for it exist in the world.
    bool IsInWorld() const;

    void OnCreate() override;
    void OnShown() override;
    void OnHidden() override;
    void OnDestroyed() override;

  protected:
    // Convex outlines in local canvas px, offset included; each becomes one fixture.
    virtual void BuildOutlines(std::vector<std::vector<Vector2>>& out) const = 0;

  private:
    friend class Physics2D;
    friend class Rigidbody2D;

    Physics2D* world_ = nullptr;
    ColliderRecord* record_ = nullptr;  // the world's bookkeeping, while registered

    bool isTrigger_ = false;
    Vector2 offset_;
    std::shared_ptr<PhysicsMaterial2D> material_;
};

}  // namespace engine
