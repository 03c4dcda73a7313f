#pragma once

#include "engine/core/Transform.h"

namespace engine {

// Transform of a canvas element, in canvas pixels. The anchored position is the pivot's offset
// from the anchor reference point inside the parent's rectangle; size = (anchorMax - anchorMin)
// x parent size + sizeDelta. A parent without a rectangle counts as a zero-size rectangle.
class RectTransform : public Transform {
  public:
    RectTransform() { MarkAsRect(); }
    RectTransform(const RectTransform&) = default;
    ENGINE_CLONEABLE(RectTransform)

    Vector3 GetLocalPosition() const override;
    void SetLocalPosition(Vector3 p) override;
    float GetLocalPositionAxis(int axis) const override;
    void SetLocalPositionAxis(int axis, float value) override;

    Vector2 GetAnchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(Vector2 p) { AssignPosition(anchoredPosition_, p); }
    Vector3 GetAnchoredPosition3D() const { return {anchoredPosition_.x, anchoredPosition_.y, z_}; }
    void SetAnchoredPosition3D(Vector3 p) {
        AssignPosition(anchoredPosition_, p.XY());
        AssignPosition(z_, p.z);
    }
    Vector2 GetSizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 s) { AssignLayout(sizeDelta_, s); }
    Vector2 GetAnchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 a) { AssignLayout(anchorMin_, a); }
    Vector2 GetAnchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 a) { AssignLayout(anchorMax_, a); }
    Vector2 GetPivot() const { return pivot_; }
    void SetPivot(Vector2 p) { AssignLayout(pivot_, p); }

    // Width and height in pixels.
    Vector2 GetSize() const;
    // Rectangle in the element's own space (the pivot at the origin).
    Rect GetRect() const;
    // The same three read against a parent rectangle already known (`parentRect` is null for a
    // parent without one), so a walk down the tree lays out each element once.
    Vector2 SizeIn(const Rect* parentRect) const;
    Rect RectIn(const Rect* parentRect) const;
    Vector3 LocalPositionIn(const Rect* parentRect) const;
    // Sets the size on one axis (0 = x, 1 = y) with the anchors as they are.
    void SetSizeWithCurrentAnchors(int axis, float size);

  private:
    // A rectangle field: its own rectangle and those of its descendants may change.
    void AssignLayout(Vector2& field, Vector2 value) {
        if (field == value) return;
        Assign(field, value);
        MarkLayoutChanged();
    }
    // The rectangle and the anchor reference as last worked out and the layout epochs they were
    // worked out at; a copy starts without them (it may sit under another parent).
    struct RectCache {
        Rect rect;
        uint64_t epoch = 0;
        Vector2 anchorReference;
        uint64_t anchorEpoch = 0;
        RectCache() = default;
        RectCache(const RectCache&) {}
        RectCache& operator=(const RectCache&) { return *this; }
    };

    Vector2 AnchorReference() const;
    Vector2 AnchorReference(const Rect* parentRect) const;
    Vector2 SizeOn(Vector2 parentSize) const;
    Rect RectOf(Vector2 size) const;

    Vector2 anchoredPosition_;
    float z_ = 0.0f;
    Vector2 sizeDelta_{100.0f, 100.0f};
    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    mutable RectCache rectCache_;
};

}  // namespace engine
