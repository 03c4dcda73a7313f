/*
 * Holds a collider's shape settings and reports changes to the physics world, which builds the
 * fixtures. Registration in OnCreate sets world_ and record_ together, and unregistering nulls
 * both, so code here tests one of them before reaching physics. A setter only marks the record and
 * queues the collider; fixtures change at a later sync.
 */
#include "engine/physics/Collider2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/ColliderRecord.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsUnits.h"

namespace engine {

// world_ and record_ are not copied: the copy starts unregistered.
Collider2D::Collider2D(const Collider2D& other)
    : Component(other),
      isTrigger_(other.isTrigger_),
      offset_(other.offset_),
      material_(other.material_) {}

Collider2D::~Collider2D() {
    // No exits from here: the derived part is already destroyed, so no hook may be handed this
    // collider.
    if (world_) world_->Unregister(this, false);
}

void Collider2D::SetTrigger(bool trigger) {
    if (trigger == isTrigger_) return;
    isTrigger_ = trigger;
    Refresh();
}

void Collider2D::SetOffset(Vector2 offset) {
    if (offset == offset_) return;
    offset_ = offset;
    Refresh();
}

void Collider2D::SetSharedMaterial(std::shared_ptr<PhysicsMaterial2D> material) {
    // There is no equality test, so setting the same material again also rebuilds.
    material_ = std::move(material);
    Refresh();
}

void Collider2D::Refresh() {
    if (!world_) return;  // registering builds it anyway
    record_->dirty = true;
    world_->MarkReshaped(*this);
}

void Collider2D::SetEnabled(bool enabled) {
    Component::SetEnabled(enabled);
    if (world_) world_->MarkPending();
}

Bounds2D Collider2D::GetBounds() const {
    std::vector<std::vector<Vector2>> outlines;
    BuildOutlines(outlines);
    const Affine2D m =
        world_ ? world_->PlacedWorldMatrix(*GetTransform()) : GetTransform()->WorldMatrix();
    // A shape without outlines, such as a box with a zero side, gives a zero-sized box at its
    // offset.
    if (outlines.empty()) return {PixelsToUnits(m.Apply(offset_)), {}};
    Vector2 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    // The range starts inverted, so the first point sets both corners.
    Vector2 hi = -lo;
    for (const auto& outline : outlines) {
        for (Vector2 p : outline) {
            const Vector2 w = PixelsToUnits(m.Apply(p));
            lo = {std::min(lo.x, w.x), std::min(lo.y, w.y)};
            hi = {std::max(hi.x, w.x), std::max(hi.y, w.y)};
        }
    }
    return {(lo + hi) * 0.5f, hi - lo};
}

bool Collider2D::OverlapPoint(Vector2 point) const {
    if (world_) {
        // Pending moves are applied first, then the point goes into the space the fixtures live
        // in.
        world_->SyncTransforms();
        point = world_->ToSpace(point, world_->frame_);
    }
    if (!record_) return false;
    for (const b2Fixture* f : record_->fixtures) {
        if (f->TestPoint({point.x, point.y})) return true;
    }
    return false;
}

Rigidbody2D* Collider2D::GetAttachedRigidbody() const {
    return record_ ? record_->attached : nullptr;
}

bool Collider2D::IsInWorld() const {
    return record_ && !record_->fixtures.empty();
}

void Collider2D::OnCreate() {
    Physics2D::Get().Register(this);
}

void Collider2D::OnShown() {
    if (world_) world_->MarkPending();
}

void Collider2D::OnHidden() {
    // The pairs it leaves end at the next step, while this collider is still there to name.
    if (world_ && world_->CanChangeWorld()) world_->ReleaseFixtures(*this);
}

void Collider2D::OnDestroyed() {
    // After this world_ is null, so the destructor does not unregister again.
    if (world_) world_->Unregister(this, true);
}

}  // namespace engine
