/*
 * Turns anchors, pivot, size delta and anchored position into a rectangle and a local position,
 * and written positions back into anchored ones. Reads climb to the parent rectangle and keep
 * their result in rectCache_, stamped with the shared layout epoch, so one layout change outdates
 * the caches of all elements at once. Moving an element leaves the epoch alone, since neither its
 * rectangle nor its anchor reference depends on the anchored position. The overloads that take a
 * parent rectangle use the same formulas without the cache.
 */
#include "engine/core/RectTransform.h"

#include "engine/core/GameObject.h"

namespace engine {

namespace {
const RectTransform* ParentRect(const Transform& t) {
    // Looks at the direct parent only: a plain Transform there gives null even if a rectangle sits
    // higher up. The cast relies on the flag set by the RectTransform constructor.
    const Transform* p = t.GetParent();
    return p && p->IsRect() ? static_cast<const RectTransform*>(p) : nullptr;
}
}  // namespace

Vector2 RectTransform::AnchorReference() const {
    // Reads far outnumber layout changes: positions are read up the chain on every world query.
    if (rectCache_.anchorEpoch != LayoutEpoch()) {
        const RectTransform* parent = ParentRect(*this);
        Vector2 reference;
        if (parent) {
            const Rect pr = parent->GetRect();
            reference = AnchorReference(&pr);
        }
        rectCache_.anchorReference = reference;
        rectCache_.anchorEpoch = LayoutEpoch();
    }
    return rectCache_.anchorReference;
}

Vector2 RectTransform::AnchorReference(const Rect* parentRect) const {
    if (!parentRect) return {};
    const Rect& pr = *parentRect;
    // The pivot picks the point between the two anchors. Under a parent 800 wide with a centred
    // pivot, pr.x is -400; anchors 0 and 1 with pivot 0.25 then give -400 + 0.25 * 800 = -200.
    const Vector2 ref{Mathf::Lerp(anchorMin_.x, anchorMax_.x, pivot_.x),
                      Mathf::Lerp(anchorMin_.y, anchorMax_.y, pivot_.y)};
    return {pr.x + ref.x * pr.width, pr.y + ref.y * pr.height};
}

Vector3 RectTransform::GetLocalPosition() const {
    const Vector2 p = AnchorReference() + anchoredPosition_;
    return {p.x, p.y, z_};
}

Vector3 RectTransform::LocalPositionIn(const Rect* parentRect) const {
    const Vector2 p = AnchorReference(parentRect) + anchoredPosition_;
    return {p.x, p.y, z_};
}

void RectTransform::SetLocalPosition(Vector3 p) {
    AssignPosition(anchoredPosition_, p.XY() - AnchorReference());
    z_ = p.z;
}

float RectTransform::GetLocalPositionAxis(int axis) const {
    if (axis == 2) return z_;
    return AnchorReference()[axis] + anchoredPosition_[axis];
}

void RectTransform::SetLocalPositionAxis(int axis, float value) {
    // The reference is taken once; the other axis goes through the same sum and difference
    // as a whole-position write, so it lands on the same float.
    const Vector2 ref = AnchorReference();
    Vector2 p = ref + anchoredPosition_;
    if (axis == 2) {
        z_ = value;
    } else {
        p[axis] = value;
    }
    AssignPosition(anchoredPosition_, p - ref);
}

Vector2 RectTransform::GetSize() const {
    const Rect r = GetRect();
    return {r.width, r.height};
}

Vector2 RectTransform::SizeIn(const Rect* parentRect) const {
    return SizeOn(parentRect ? Vector2{parentRect->width, parentRect->height} : Vector2{});
}

Vector2 RectTransform::SizeOn(Vector2 parentSize) const {
    return {(anchorMax_.x - anchorMin_.x) * parentSize.x + sizeDelta_.x,
            (anchorMax_.y - anchorMin_.y) * parentSize.y + sizeDelta_.y};
}

Rect RectTransform::GetRect() const {
    if (rectCache_.epoch != LayoutEpoch()) {
        const RectTransform* parent = ParentRect(*this);
        // The parent's GetSize() comes back through GetRect(), so a stale chain is refreshed from
        // the top down and siblings read later find the parent already worked out.
        rectCache_.rect = RectOf(SizeOn(parent ? parent->GetSize() : Vector2{}));
        rectCache_.epoch = LayoutEpoch();
    }
    return rectCache_.rect;
}

Rect RectTransform::RectIn(const Rect* parentRect) const {
    return RectOf(SizeIn(parentRect));
}

Rect RectTransform::RectOf(Vector2 size) const {
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    Vector2 parentSize;
    if (const RectTransform* parent = ParentRect(*this)) parentSize = parent->GetSize();
    Vector2 delta = sizeDelta_;
    if (axis == 0) {
        // Solves the SizeOn() formula for the delta: anchors 0 and 1 under an 800 wide parent with
        // a wanted size of 300 give -500, while equal anchors give 300.
        delta.x = size - (anchorMax_.x - anchorMin_.x) * parentSize.x;
    } else {
        delta.y = size - (anchorMax_.y - anchorMin_.y) * parentSize.y;
    }
    AssignLayout(sizeDelta_, delta);
}

}  // namespace engine
