/*
 * Computes world placement on demand by walking the parent chain and combining local matrices, and
 * converts world positions back through the inverse. No world value is stored, so each query costs
 * one or more walks; GetWorldPose() gathers them all in one. Local positions come from virtual
 * getters, which is how rectangles bring in their anchors. Depth stays outside the matrices and is
 * simply summed.
 */
#include "engine/core/Transform.h"

#include <cmath>

#include "engine/core/GameObject.h"

namespace engine {

Affine2D Affine2D::Inverse() const {
    const float det = Determinant();
    // A map collapsed by a zero scale has no inverse, so the identity is returned and callers get
    // their x and y back unchanged.
    if (det == 0.0f) return {};
    const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    // The new translation undoes the old one: scale 2 with tx 10 has determinant 4, ia 0.5 and a
    // new tx of -5, so x = 10 maps back to 0.
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

Transform::~Transform() {
    TransformChanges::Forget(changes_);
}

Affine2D Transform::LocalMatrix() const {
    return LocalMatrixAt(GetLocalPosition());
}

Affine2D Transform::LocalMatrixAt(Vector3 p) const {
    // Unturned axes skip the trigonometry: cos 0 and sin 0 are exact.
    const float rz = localEuler_.z * Mathf::DEG2RAD;
    const float cz = rz == 0.0f ? 1.0f : std::cos(rz);
    // Returning rz itself keeps the sign of a negative zero, as std::sin would.
    const float sz = rz == 0.0f ? rz : std::sin(rz);
    // Turning about x or y projects onto the plane as a mirror (or a squeeze) of that axis.
    const float mx = localEuler_.y == 0.0f ? 1.0f : std::cos(localEuler_.y * Mathf::DEG2RAD);
    const float my = localEuler_.x == 0.0f ? 1.0f : std::cos(localEuler_.x * Mathf::DEG2RAD);
    // Scale applies first, then the z turn, then the mirror. A 90 degree turn with scale (2, 1)
    // sends (1, 0) to (0, 2); adding 180 degrees about x makes that (0, -2).
    Affine2D m;
    m.a = mx * cz * localScale_.x;
    m.b = my * sz * localScale_.x;
    m.c = -mx * sz * localScale_.y;
    m.d = my * cz * localScale_.y;
    m.tx = p.x;
    m.ty = p.y;
    return m;
}

Affine2D Transform::WorldMatrix() const {
    Affine2D m = LocalMatrix();
    for (Transform* p = GetParent(); p; p = p->GetParent())
        m = p->LocalMatrix() * m;
    return m;
}

Vector3 Transform::GetPosition() const {
    const Affine2D m = WorldMatrix();
    // Depth alone: a rectangle's z needs no anchor reference.
    float z = GetLocalPositionAxis(2);
    // Depths add up as they are: parent scale and rotation do not affect z.
    for (Transform* p = GetParent(); p; p = p->GetParent())
        z += p->GetLocalPositionAxis(2);
    return {m.tx, m.ty, z};
}

Transform::WorldPose Transform::GetWorldPose() const {
    // The getters' sums and products in their order, so every value lands on the same float.
    WorldPose pose;
    pose.matrix = LocalMatrix();
    pose.z = GetLocalPositionAxis(2);
    pose.rotationZ = 0.0f + localEuler_.z;  // a -0 turn reads as 0, as the getter's sum does
    float sign = pose.matrix.Determinant() < 0.0f ? -1.0f : 1.0f;
    pose.lossyScale = localScale_;
    for (Transform* p = GetParent(); p; p = p->GetParent()) {
        const Affine2D local = p->LocalMatrix();
        pose.matrix = local * pose.matrix;
        pose.z += p->GetLocalPositionAxis(2);
        // The sign is used before this parent's own mirror flips it, because a mirror reverses
        // only the turns above it. A child at (0, 180, 10) under a parent turned by 30 reads 10 -
        // 30 = -20.
        pose.rotationZ += sign * p->localEuler_.z;
        if (local.Determinant() < 0.0f) sign = -sign;
        const Vector3 ps = p->localScale_;
        // A product per axis that ignores rotation, so a turned child under an unevenly scaled
        // parent still multiplies x with x.
        pose.lossyScale = {pose.lossyScale.x * ps.x, pose.lossyScale.y * ps.y,
                           pose.lossyScale.z * ps.z};
    }
    return pose;
}

void Transform::SetPosition(Vector3 world) {
    Transform* parent = GetParent();
    if (!parent) {
        SetLocalPosition(world);
        return;
    }
    SetPositionUnder(parent->GetWorldPose(), world);
}

void Transform::SetPositionUnder(const WorldPose& parentPose, Vector3 world) {
    // Under a parent at (100, 50, 5) with scale 2, the world point (120, 50, 7) becomes local (10,
    // 0, 2).
    const Vector2 local = parentPose.matrix.Inverse().Apply(world.XY());
    SetLocalPosition({local.x, local.y, world.z - parentPose.z});
}

float Transform::GetWorldRotationZ() const {
    // World = mirrors x R(angle): a mirror below a turn reverses the turns above it.
    float angle = 0.0f;
    float sign = 1.0f;
    for (const Transform* t = this; t; t = t->GetParent()) {
        angle += sign * t->localEuler_.z;
        if (t->LocalMatrix().Determinant() < 0.0f) sign = -sign;
    }
    return angle;
}

Vector3 Transform::GetLossyScale() const {
    Vector3 s = localScale_;
    for (Transform* p = GetParent(); p; p = p->GetParent()) {
        const Vector3 ps = p->localScale_;
        s = {s.x * ps.x, s.y * ps.y, s.z * ps.z};
    }
    return s;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    const Vector2 p = WorldMatrix().Apply(local.XY());
    // z is added unscaled, matching the plain subtraction in InverseTransformPoint(), so the depth
    // survives a round trip.
    return {p.x, p.y, GetPosition().z + local.z};
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    const Vector2 p = WorldMatrix().Inverse().Apply(world.XY());
    return {p.x, p.y, world.z - GetPosition().z};
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    // The hierarchy belongs to the game object. Without one, the setters here do nothing and the
    // getters below return 0 or null.
    if (GameObject* o = GetGameObject()) {
        o->SetParent(parent ? parent->GetGameObject() : nullptr, worldPositionStays);
    }
}

int Transform::ChildCount() const {
    return GetGameObject() ? GetGameObject()->ChildCount() : 0;
}

Transform* Transform::GetChild(int index) const {
    GameObject* c = GetGameObject() ? GetGameObject()->GetChild(index) : nullptr;
    return c ? c->GetTransform() : nullptr;
}

Transform* Transform::Find(std::string_view path) const {
    GameObject* c = GetGameObject() ? GetGameObject()->Find(path) : nullptr;
    return c ? c->GetTransform() : nullptr;
}

int Transform::GetSiblingIndex() const {
    return GetGameObject() ? GetGameObject()->GetSiblingIndex() : 0;
}

void Transform::SetSiblingIndex(int index) {
    if (GetGameObject()) GetGameObject()->SetSiblingIndex(index);
}

void Transform::SetAsLastSibling() {
    if (GetGameObject()) GetGameObject()->SetAsLastSibling();
}

void Transform::SetAsFirstSibling() {
    if (GetGameObject()) GetGameObject()->SetAsFirstSibling();
}

}  // namespace engine
