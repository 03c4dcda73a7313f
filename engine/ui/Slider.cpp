/*
 * Keeps a value within a range and shows it through the anchors of a fill and a handle rectangle.
 * Value and range changes go through Set, which clamps, stores, redraws and then notifies. Pointer
 * input becomes a normalized position along the track and takes the same path by way of
 * SetNormalizedValue. The offset stored on pointer down is used by the drags that follow, so the
 * press has to come first.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/UIRaycaster.h"

namespace engine {

namespace {

// A point of `from`'s own space in `to`'s own space (both under the same canvas).
Vector2 Between(const RectTransform& from, const RectTransform& to, Vector2 p) {
    return to.WorldMatrix().Inverse().Apply(from.WorldMatrix().Apply(p));
}

}  // namespace

void Slider::OnShown() {
    UpdateVisuals();
}

void Slider::SetValue(float value) {
    Set(value, true);
}

void Slider::SetValueWithoutNotify(float value) {
    Set(value, false);
}

float Slider::GetNormalizedValue() const {
    // An empty range would divide by zero. A reversed range works: min 10, max 0 and value 4 give
    // -6 / -10 = 0.6.
    if (maxValue_ == minValue_) return 0.0f;
    return Mathf::Clamp01((value_ - minValue_) / (maxValue_ - minValue_));
}

void Slider::SetNormalizedValue(float normalized) {
    Set(Mathf::Lerp(minValue_, maxValue_, Mathf::Clamp01(normalized)), true);
}

void Slider::SetMinValue(float minValue) {
    minValue_ = minValue;
    // Setting the value again pulls it into the new range, and listeners hear of it only if it
    // changed.
    Set(value_, true);
}

void Slider::SetMaxValue(float maxValue) {
    maxValue_ = maxValue;
    Set(value_, true);
}

void Slider::SetWholeNumbers(bool on) {
    wholeNumbers_ = on;
    Set(value_, true);
}

void Slider::SetDirection(Direction direction) {
    direction_ = direction;
    UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* rect) {
    fillRect_ = rect;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
    handleRect_ = rect;
    UpdateVisuals();
}

float Slider::ClampValue(float value) const {
    // The limits are sorted because min may lie above max.
    const float lo = std::min(minValue_, maxValue_);
    const float hi = std::max(minValue_, maxValue_);
    float v = Mathf::Clamp(value, lo, hi);
    if (wholeNumbers_) v = std::round(v);
    return v;
}

void Slider::Set(float value, bool notify) {
    const float v = ClampValue(value);
    const bool changed = v != value_;
    value_ = v;
    // Runs even when the value is unchanged, since a new range moves the handle for the same
    // value. The event comes last, so listeners see the finished state.
    UpdateVisuals();
    if (changed && notify) onValueChanged_.Invoke(v);
}

int Slider::Axis() const {
    return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
}

bool Slider::Reversed() const {
    return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
}

// The parent of the handle, or else of the fill, is the track, because their anchors are fractions
// of that parent's rectangle. Without either, the slider's own rectangle serves.
RectTransform* Slider::TrackRect() const {
    for (const RectTransform* r : {handleRect_.Get(), fillRect_.Get()}) {
        if (!r) continue;
        if (GameObject* parent = r->GetGameObject()->GetParent()) {
            if (RectTransform* track = parent->GetRectTransform()) return track;
        }
    }
    return GetGameObject() ? GetGameObject()->GetRectTransform() : nullptr;
}

void Slider::UpdateVisuals() {
    const int axis = Axis();
    const float n = GetNormalizedValue();
    if (RectTransform* fill = fillRect_.Get()) {
        Vector2 lo = fill->GetAnchorMin();
        Vector2 hi = fill->GetAnchorMax();
        // At 0.25 the fill spans 0..0.25, or 0.75..1 when reversed, with the handle at 0.25 or
        // 0.75. The anchors of the other axis are left alone.
        lo[axis] = Reversed() ? 1.0f - n : 0.0f;
        hi[axis] = Reversed() ? 1.0f : n;
        fill->SetAnchorMin(lo);
        fill->SetAnchorMax(hi);
    }
    if (RectTransform* handle = handleRect_.Get()) {
        Vector2 lo = handle->GetAnchorMin();
        Vector2 hi = handle->GetAnchorMax();
        lo[axis] = hi[axis] = Reversed() ? 1.0f - n : n;
        handle->SetAnchorMin(lo);
        handle->SetAnchorMax(hi);
    }
}

void Slider::OnPointerDown(const PointerEventData& data) {
    Selectable::OnPointerDown(data);
    if (!IsInteractable()) return;
    gripOffset_ = Vector2::Zero();
    RectTransform* handle = handleRect_.Get();
    RectTransform* track = TrackRect();
    Vector2 onHandle;
    if (handle && track && handle->GetGameObject()->ActiveInHierarchy() &&
        UIRaycaster::ScreenToLocal(handle->GetGameObject(), data.position, onHandle) &&
        handle->GetRect().Contains(onHandle)) {
        // Grabbed by the handle: keep where it was grabbed.
        gripOffset_ = Between(*handle, *track, onHandle) -
                      Between(*handle, *track, handle->GetRect().Center());
        return;
    }
    UpdateDrag(data);
}

void Slider::OnDrag(const PointerEventData& data) {
    if (IsInteractable()) UpdateDrag(data);
}

void Slider::UpdateDrag(const PointerEventData& data) {
    RectTransform* track = TrackRect();
    Vector2 local;
    if (!track || !UIRaycaster::ScreenToLocal(track->GetGameObject(), data.position, local)) return;
    const int axis = Axis();
    const Rect r = track->GetRect();
    const float length = r.Size()[axis];
    if (length <= 0.0f) return;
    // Example: a track from -100 to 100, pointer at 50 and grip 10 give (50 - 10 + 100) / 200 =
    // 0.7, or 0.3 when reversed. Positions beyond the track clamp to its ends.
    float n = Mathf::Clamp01((local[axis] - gripOffset_[axis] - r.Min()[axis]) / length);
    if (Reversed()) n = 1.0f - n;
    SetNormalizedValue(n);
}

}  // namespace engine
