// The space of Physics2D: where bodies and colliders are placed relative to the space root, and
// the conversions of the API's world units.
#include <algorithm>
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsUnits.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {

// The first enabled canvas on the object or above it: the one that draws it.
const Canvas* DrawingCanvas(const Transform& t) {
    for (const GameObject* o = t.GetGameObject(); o; o = o->GetParent()) {
        const Canvas* c = o->GetComponent<Canvas>();
        if (c && c->IsEnabled()) return c;
    }
    return nullptr;
}

}  // namespace

void Physics2D::SetSpaceRoot(Transform* root) {
    if (root == spaceRoot_.Get()) return;
    spaceRoot_ = root;
    NoteEverythingChanged();
    // Every body and collider is placed again in the new space at the next sync, unmoved or not.
    TransformChanges::MarkAll();
    pending_ = true;
}

Physics2D::SpaceFrame Physics2D::MakeFrame() const {
    SpaceFrame f;
    const Transform* root = spaceRoot_.Get();
    if (!root) return f;
    f.root = root;
    f.toWorld = root->WorldMatrix();
    f.fromWorld = f.toWorld.Inverse();
    f.canvas = DrawingCanvas(*root);
    if (f.canvas) f.screenToPlane = f.canvas->CanvasToScreenMatrix().Inverse();
    return f;
}

Affine2D Physics2D::SeenFrom(const Transform& t, const SpaceFrame& f) const {
    const Canvas* own = DrawingCanvas(t);
    if (!f.canvas || !own || own->GetRootCanvas() == f.canvas->GetRootCanvas()) return {};
    return f.screenToPlane * own->CanvasToScreenMatrix();
}

Affine2D Physics2D::SpaceMatrix(const Transform& t, const SpaceFrame& f) const {
    if (!f.root) return t.WorldMatrix();
    if (&t == f.root) return {};
    // Products in the order of Transform::WorldMatrix, stopped below the root: nothing the
    // root or its ancestors do reaches them.
    Affine2D m = t.LocalMatrix();
    for (const Transform* p = t.GetParent(); p; p = p->GetParent()) {
        if (p == f.root) return m;
        m = p->LocalMatrix() * m;
    }
    return f.fromWorld * (SeenFrom(t, f) * m);
}

Vector2 Physics2D::SpacePosition(const Transform& t, const SpaceFrame& f) const {
    if (!f.root) return t.GetPosition().XY();
    const Affine2D m = SpaceMatrix(t, f);
    return {m.tx, m.ty};
}

float Physics2D::SpaceRotationZ(const Transform& t, const SpaceFrame& f) const {
    if (!f.root) return t.GetWorldRotationZ();
    // As Transform::GetWorldRotationZ, up to the root; outside it the world's turn.
    float angle = 0.0f;
    float sign = 1.0f;
    for (const Transform* p = &t; p; p = p->GetParent()) {
        if (p == f.root) return angle;
        angle += sign * p->GetLocalEulerAngles().z;
        if (p->LocalMatrix().Determinant() < 0.0f) sign = -sign;
    }
    return t.GetWorldRotationZ();
}

void Physics2D::PlaceInSpace(Transform& t, Vector2 px, const SpaceFrame& f) const {
    if (!f.root) {
        t.SetPosition({px.x, px.y, t.GetPosition().z});
        return;
    }
    const Transform* parent = t.GetParent();
    const Affine2D toSpace = parent ? SpaceMatrix(*parent, f) : f.fromWorld * SeenFrom(t, f);
    const Vector2 local = toSpace.Inverse().Apply(px);
    t.SetLocalPosition({local.x, local.y, t.GetLocalPosition().z});
}

Affine2D Physics2D::PlacedWorldMatrix(const Transform& t) const {
    const Transform* root = spaceRoot_.Get();
    if (!root) return t.WorldMatrix();
    for (const Transform* p = &t; p; p = p->GetParent()) {
        if (p == root) return t.WorldMatrix();
    }
    return SeenFrom(t, MakeFrame()) * t.WorldMatrix();
}

bool Physics2D::IsUnmovedSince(const Transform& t, uint64_t since, const SpaceFrame& f) {
    if (!f.root || &t == f.root || since == 0 || TransformChanges::GlobalStamp() > since)
        return false;
    if (TransformChanges::ShapeStamp(t) > since || TransformChanges::PositionStamp(t) > since)
        return false;
    return ChainStamp(t.GetGameObject()->GetParent(), f) <= since;
}

uint64_t Physics2D::ChainStamp(const GameObject* parent, const SpaceFrame& f) {
    if (!parent) return UINT64_MAX;
    StampedParent& memo =
        stampMemo_[(reinterpret_cast<uintptr_t>(parent) / alignof(GameObject)) % STAMP_MEMO_SIZE];
    if (memo.parent == parent) return memo.stamp;
    uint64_t stamp = 0;
    bool isBelowRoot = true;
    for (const GameObject* o = parent; o; o = o->GetParent()) {
        const Transform* p = o->GetTransform();
        if (p == f.root) isBelowRoot = false;
        // The root and its ancestors matter only by the rectangles they hand down.
        stamp = std::max(stamp, TransformChanges::ShapeStamp(*p));
        if (isBelowRoot) stamp = std::max(stamp, TransformChanges::PositionStamp(*p));
    }
    if (isBelowRoot) stamp = UINT64_MAX;
    memo = {parent, stamp};
    return stamp;
}

bool Physics2D::IsInsideRoot(const Transform& t, const SpaceFrame& f) {
    return f.root && &t != f.root && ChainStamp(t.GetGameObject()->GetParent(), f) != UINT64_MAX;
}

Vector2 Physics2D::ToSpace(Vector2 units, const SpaceFrame& f) const {
    if (!f.root) return units;
    return PixelsToUnits(f.fromWorld.Apply(UnitsToPixels(units)));
}

Vector2 Physics2D::ToWorld(Vector2 units, const SpaceFrame& f) const {
    if (!f.root) return units;
    return PixelsToUnits(f.toWorld.Apply(UnitsToPixels(units)));
}

Vector2 Physics2D::ToWorldVector(Vector2 v, const SpaceFrame& f) const {
    if (!f.root) return v;
    return f.toWorld.ApplyVector(v);
}

}  // namespace engine
