#pragma once

#include <cstddef>
#include <cstdint>

#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/TransformChanges.h"

namespace engine {

// 2D affine map: (x, y) -> (a x + c y + tx, b x + d y + ty).
struct Affine2D {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vector2 ApplyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    Affine2D operator*(const Affine2D& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    float Determinant() const { return a * d - b * c; }
    Affine2D Inverse() const;
};

// Position, rotation and scale of an object. Euler angles are kept exactly as set (so a mirror
// rotation (0, 180, z) reads back unchanged); on the 2D plane a 180 degree turn about y mirrors x
// and one about x mirrors y. Units are those of the containing space (canvas pixels on canvases).
class Transform : public Component {
  public:
    Transform() { MarkAsTransform(); }
    Transform(const Transform&) = default;
    ~Transform() override;
    ENGINE_CLONEABLE(Transform)

    virtual Vector3 GetLocalPosition() const { return localPosition_; }
    virtual void SetLocalPosition(Vector3 p) { AssignPosition(localPosition_, p); }
    // One axis (0 x, 1 y, 2 z) of the local position, as GetLocalPosition() gives it; the write
    // leaves the other axes as a read and write of the whole position would.
    virtual float GetLocalPositionAxis(int axis) const {
        return axis == 0 ? localPosition_.x : axis == 1 ? localPosition_.y : localPosition_.z;
    }
    virtual void SetLocalPositionAxis(int axis, float value) {
        Vector3 p = localPosition_;
        (axis == 0 ? p.x : axis == 1 ? p.y : p.z) = value;
        AssignPosition(localPosition_, p);
    }
    Vector3 GetLocalEulerAngles() const { return localEuler_; }
    void SetLocalEulerAngles(Vector3 e) { Assign(localEuler_, e); }
    Vector3 GetLocalScale() const { return localScale_; }
    void SetLocalScale(Vector3 s) { Assign(localScale_, s); }

    // Its parent changed.
    void MarkParentChanged() {
        TransformChanges::StampShape(*this, changes_);
        MarkLayoutChanged();
    }

    // World (scene) space.
    Vector3 GetPosition() const;
    void SetPosition(Vector3 p);
    // Sum of the z angles up the chain, sign flipped under an odd number of mirrors.
    float GetWorldRotationZ() const;
    Vector3 GetLossyScale() const;
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    void Translate(Vector3 delta) { SetLocalPosition(GetLocalPosition() + delta); }

    // Everything of the world placement above, read in one walk up the chain: each value is the
    // one its own getter gives (GetPosition() is {matrix.tx, matrix.ty, z}).
    struct WorldPose {
        Affine2D matrix;
        float z = 0.0f;
        float rotationZ = 0.0f;
        Vector3 lossyScale = Vector3::One();
    };
    WorldPose GetWorldPose() const;
    // SetPosition under a parent whose pose is `parentPose` (GetWorldPose of the parent).
    void SetPositionUnder(const WorldPose& parentPose, Vector3 world);

    Affine2D LocalMatrix() const;
    // The local matrix with `localPosition` in place of GetLocalPosition() (one already known).
    Affine2D LocalMatrixAt(Vector3 localPosition) const;
    Affine2D WorldMatrix() const;

    // A RectTransform (or a class of it): read without a cast on the hot paths.
    bool IsRect() const { return isRect_; }

    // Hierarchy shortcuts onto the object.
    Transform* GetParent() const {
        const GameObject* o = GetGameObject();
        return o && o->GetParent() ? o->GetParent()->GetTransform() : nullptr;
    }
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int ChildCount() const;
    Transform* GetChild(int index) const;
    Transform* Find(std::string_view path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();

  protected:
    void MarkAsRect() { isRect_ = true; }
    // Grows whenever any rectangle's size or pivot or any parent link changes: a rectangle
    // worked out at the current epoch is still right.
    static uint64_t LayoutEpoch() { return layoutEpoch_; }
    static void MarkLayoutChanged() { ++layoutEpoch_; }
    // Shape fields.
    template <class T>
    void Assign(T& field, const T& value) {
        if (field == value) return;
        field = value;
        TransformChanges::StampShape(*this, changes_);
    }
    // Position fields.
    template <class T>
    void AssignPosition(T& field, const T& value) {
        if (field == value) return;
        field = value;
        TransformChanges::StampPosition(*this, changes_);
    }

  private:
    friend class TransformChanges;

    inline static uint64_t layoutEpoch_ = 1;
    TransformChanges::Record changes_;
    bool isRect_ = false;
    Vector3 localPosition_;
    Vector3 localEuler_;
    Vector3 localScale_ = Vector3::One();
};

// Read on the physics sync's hot path, hence inline.
inline uint64_t TransformChanges::PositionStamp(const Transform& t) {
    return t.changes_.position_;
}
inline uint64_t TransformChanges::ShapeStamp(const Transform& t) {
    return t.changes_.shape_;
}

}  // namespace engine
