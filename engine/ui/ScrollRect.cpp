/*
 * Moves a content rectangle inside a viewport in answer to drags, the wheel, leftover speed and a
 * spring. Pointer handlers place the content at once, while LateTick carries on the motion after
 * release, measures the drag speed that inertia will use, and reports changes. Both rest on
 * CalculateOffset, which compares the content's bounds with the view's and returns the shift that
 * closes a gap at an end. The previous position and bounds are shared by the speed measurement and
 * the change test, so LateTick replaces them only after both have used them.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIRaycaster.h"

namespace engine {

namespace {

// Resistance of a pull past the end: grows without bound but never passes the view size.
float RubberDelta(float overStretching, float viewSize) {
    // With a view of 100, a pull of 100 gives 1 - 1 / 1.55, about 0.355, so the content moves
    // 35.5. The result has the sign of the pull.
    if (viewSize <= 0.0f) return 0.0f;
    const float pull = 1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f);
    return pull * viewSize * (overStretching < 0.0f ? -1.0f : 1.0f);
}

// Critically damped spring towards `target` (stable for any step).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    if (dt <= 0.0f) return current;
    // An elasticity of 0 is allowed, so this floor keeps the division below finite.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float out = target + (change + temp) * decay;
    // Never overshoot the target.
    if ((target - current > 0.0f) == (out > target)) {
        out = target;
        velocity = 0.0f;
    }
    return out;
}

}  // namespace

// Copies the settings but not the motion, drag, remembered state or listeners. The copy starts at
// rest, and its first LateTick with content only records a state, because hasPrev_ is still false.
ScrollRect::ScrollRect(const ScrollRect& other)
    : Component(other),
      IBeginDragHandler(other),
      IDragHandler(other),
      IEndDragHandler(other),
      IScrollHandler(other),
      content_(other.content_),
      viewport_(other.viewport_),
      horizontal_(other.horizontal_),
      vertical_(other.vertical_),
      movementType_(other.movementType_),
      elasticity_(other.elasticity_),
      inertia_(other.inertia_),
      decelerationRate_(other.decelerationRate_),
      scrollSensitivity_(other.scrollSensitivity_) {}

void ScrollRect::OnCreate() {
    EventSystem::Current();
}

// OnBeginDrag refuses a new drag while dragging_ is set, so a drag cut short by hiding has to be
// cleared here.
void ScrollRect::OnHidden() {
    dragging_ = false;
    velocity_ = Vector2::Zero();
}

void ScrollRect::SetContent(RectTransform* content) {
    content_ = content;
    RememberState();
}

// Takes the present state as the baseline, so swapping the content or viewport does not itself
// count as movement. If either is absent, hasPrev_ turns false and the next LateTick that has
// content records a state without raising the event.
void ScrollRect::RememberState() {
    hasPrev_ = content_ && GetViewport();
    if (!hasPrev_) return;
    prevPosition_ = content_->GetAnchoredPosition();
    prevContent_ = ContentBounds();
}

void ScrollRect::SetViewport(RectTransform* viewport) {
    viewport_ = viewport;
    RememberState();
}

RectTransform* ScrollRect::GetViewport() const {
    if (RectTransform* v = viewport_.Get()) return v;
    return GetGameObject() ? GetGameObject()->GetRectTransform() : nullptr;
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
    const RectTransform* view = GetViewport();
    if (!view) return {};
    const Rect r = view->GetRect();
    return {r.Min(), r.Max()};
}

ScrollRect::Bounds ScrollRect::ContentBounds() const {
    const RectTransform* content = content_.Get();
    const RectTransform* view = GetViewport();
    if (!content || !view) return {};
    // Goes through world space, since content and viewport may have different parents, scales or
    // rotations. Taking all four corners gives an upright box around the content even when it is
    // rotated.
    const Affine2D toView = view->WorldMatrix().Inverse() * content->WorldMatrix();
    const Rect r = content->GetRect();
    Bounds b;
    b.min = {std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    b.max = {std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    for (Vector2 corner : {r.Min(), Vector2(r.XMax(), r.y), r.Max(), Vector2(r.x, r.YMax())}) {
        const Vector2 p = toView.Apply(corner);
        b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
        b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
    }
    // Content smaller than the view behaves as if it filled it, anchored at its pivot.
    const Vector2 viewSize = ViewBounds().Size();
    Vector2 size = b.Size();
    Vector2 centre = (b.min + b.max) * 0.5f;
    const Vector2 pivot = content->GetPivot();
    for (int axis = 0; axis < 2; ++axis) {
        // Example for y: view 0..300, content 200..300, pivot 1. The excess is 200, so the centre
        // moves from 250 to 150 and the size becomes 300, giving 0..300. The added space lies
        // below, and the content rests at the top.
        const float excess = viewSize[axis] - size[axis];
        if (excess <= 0.0f) continue;
        centre[axis] -= excess * (pivot[axis] - 0.5f);
        size[axis] = viewSize[axis];
    }
    return {centre - size * 0.5f, centre + size * 0.5f};
}

// Example: view 0..100, content -50..150, delta 70. The low edge would land at 20, leaving a gap,
// so the offset is -20. ContentBounds is at least as large as the view, so beyond rounding there
// cannot be a gap at both ends, and one branch per axis is enough. The small tolerance keeps float
// noise from waking the spring.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType_ == MovementType::Unrestricted || !content_) return offset;
    const Bounds view = ViewBounds();
    const Bounds content = ContentBounds();
    const bool enabled[2] = {horizontal_, vertical_};
    for (int axis = 0; axis < 2; ++axis) {
        if (!enabled[axis]) continue;
        const float lo = content.min[axis] + delta[axis];
        const float hi = content.max[axis] + delta[axis];
        const float minOffset = view.min[axis] - lo;
        const float maxOffset = view.max[axis] - hi;
        if (minOffset < -0.001f) {
            offset[axis] = minOffset;
        } else if (maxOffset > 0.001f) {
            offset[axis] = maxOffset;
        }
    }
    return offset;
}

void ScrollRect::SetContentPosition(Vector2 position) {
    RectTransform* content = content_.Get();
    if (!content) return;
    const Vector2 current = content->GetAnchoredPosition();
    // A disabled axis keeps its present coordinate, so callers can compute both axes without
    // checking the flags.
    if (!horizontal_) position.x = current.x;
    if (!vertical_) position.y = current.y;
    if (position != current) content->SetAnchoredPosition(position);
}

void ScrollRect::LateTick() {
    RectTransform* content = content_.Get();
    if (!content) return;
    const float dt = Time::UnscaledDeltaTime();
    const Vector2 offset = CalculateOffset(Vector2::Zero());
    if (!dragging_ && (offset != Vector2::Zero() || velocity_ != Vector2::Zero())) {
        Vector2 position = content->GetAnchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            float& v = velocity_[axis];
            // The choice is made per axis: one axis can spring back while the other still glides.
            // The spring takes over the speed left from the drag, so release has no jolt.
            if (movementType_ == MovementType::Elastic && offset[axis] != 0.0f) {
                float& p = position[axis];
                if (std::fabs(offset[axis]) < 0.05f) {
                    // Close enough: land exactly on the end instead of creeping forever.
                    p += offset[axis];
                    v = 0.0f;
                } else {
                    p = SmoothDamp(p, p + offset[axis], v, elasticity_, dt);
                    if (std::fabs(v) < 1.0f) v = 0.0f;
                }
            } else if (inertia_) {
                // Raising the rate to dt makes the decay independent of frame rate: at 0.135, a
                // speed of 1000 is 135 after one second, however the second is split. The cutoff
                // below ends a decay that would never quite reach zero.
                v *= std::pow(decelerationRate_, dt);
                if (std::fabs(v) < 1.0f) v = 0.0f;
                position[axis] += v * dt;
            } else {
                v = 0.0f;
            }
        }
        // Corrects the planned position before it is written, so clamped content is not shown past
        // an end. This also pulls it back when a resize has left a gap, since a nonzero offset
        // alone enters this block.
        if (movementType_ == MovementType::Clamped) {
            position += CalculateOffset(position - content->GetAnchoredPosition());
        }
        SetContentPosition(position);
    }
    if (dragging_ && inertia_ && dt > 0.0f) {
        // Blends towards the measured speed, by 20% for a frame of 0.02 s, so one uneven frame
        // does not decide the release speed and a finger held still lets it fade. The cap at 1
        // stops a long frame from overshooting the measurement.
        const Vector2 measured = (content->GetAnchoredPosition() - prevPosition_) / dt;
        velocity_ = Vector2::Lerp(velocity_, measured, std::min(1.0f, dt * 10.0f));
    }
    const Vector2 now = content->GetAnchoredPosition();
    const Bounds bounds = ContentBounds();
    // Bounds are compared as well as position, so resizing the content raises the event even if
    // its anchored position stays put.
    const bool moved = hasPrev_ && (now != prevPosition_ || bounds.min != prevContent_.min ||
                                    bounds.max != prevContent_.max);
    prevPosition_ = now;
    prevContent_ = bounds;
    hasPrev_ = true;
    // Raised after the new state is stored, so content moved by a listener is noticed in the next
    // frame.
    if (moved) onValueChanged_.Invoke(GetNormalizedPosition());
}

Vector2 ScrollRect::GetNormalizedPosition() const {
    const Bounds view = ViewBounds();
    const Bounds content = ContentBounds();
    Vector2 out;
    for (int axis = 0; axis < 2; ++axis) {
        // Example: view 0..100 and content -50..250 hide 200, with 50 past the low edge, which
        // reads 0.25. Content that fits has nothing to divide by, so it reads only 0 or 1.
        const float hidden = content.Size()[axis] - view.Size()[axis];
        const float past = view.min[axis] - content.min[axis];
        if (hidden <= 0.001f) {
            out[axis] = past > 0.001f ? 1.0f : 0.0f;
        } else {
            out[axis] = past / hidden;
        }
    }
    return out;
}

void ScrollRect::SetNormalizedAxis(int axis, float value) {
    RectTransform* content = content_.Get();
    if (!content) return;
    const Bounds view = ViewBounds();
    const Bounds bounds = ContentBounds();
    const float hidden = bounds.Size()[axis] - view.Size()[axis];
    const float wantedMin = view.min[axis] - value * hidden;
    Vector2 position = content->GetAnchoredPosition();
    const float target = position[axis] + wantedMin - bounds.min[axis];
    if (std::fabs(position[axis] - target) > 0.01f) {
        position[axis] = target;
        content->SetAnchoredPosition(position);
    }
    velocity_[axis] = 0.0f;
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    SetNormalizedAxis(0, position.x);
    SetNormalizedAxis(1, position.y);
}

void ScrollRect::SetHorizontalNormalizedPosition(float value) {
    SetNormalizedAxis(0, value);
}

void ScrollRect::SetVerticalNormalizedPosition(float value) {
    SetNormalizedAxis(1, value);
}

bool ScrollRect::PointerInViewport(Vector2 screen, Vector2& local) const {
    const RectTransform* view = GetViewport();
    return view && UIRaycaster::ScreenToLocal(view->GetGameObject(), screen, local);
}

void ScrollRect::OnBeginDrag(const PointerEventData& data) {
    RectTransform* content = content_.Get();
    // A second pointer cannot take over a running drag.
    if (!content || dragging_) return;
    // From the press point, so the content stays under the finger from the first pixel.
    if (!PointerInViewport(data.pressPosition, pointerStart_)) return;
    contentStart_ = content->GetAnchoredPosition();
    // The next speed measurement then covers only movement made since the drag began.
    prevPosition_ = contentStart_;
    dragPointer_ = data.pointerId;
    dragging_ = true;
}

void ScrollRect::OnDrag(const PointerEventData& data) {
    RectTransform* content = content_.Get();
    if (!content || !dragging_ || data.pointerId != dragPointer_) return;
    Vector2 local;
    if (!PointerInViewport(data.position, local)) return;
    // Worked out from the start of the drag instead of adding up deltas, so errors and rubber
    // resistance do not build up from event to event.
    Vector2 position = contentStart_ + (local - pointerStart_);
    const Vector2 offset = CalculateOffset(position - content->GetAnchoredPosition());
    // Puts the content exactly on the end it passed; clamped movement stops there. Elastic
    // movement then gives back part of the pull: 100 too far in a view of 100 has offset -100, and
    // subtracting RubberDelta's -35.5 leaves it 35.5 past the end.
    position += offset;
    if (movementType_ == MovementType::Elastic) {
        const Vector2 viewSize = ViewBounds().Size();
        for (int axis = 0; axis < 2; ++axis) {
            if (offset[axis] != 0.0f) {
                position[axis] -= RubberDelta(offset[axis], viewSize[axis]);
            }
        }
    }
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(const PointerEventData& data) {
    // velocity_ is kept, so LateTick can carry the motion on.
    if (data.pointerId == dragPointer_) dragging_ = false;
}

void ScrollRect::OnScroll(const PointerEventData& data) {
    RectTransform* content = content_.Get();
    if (!content) return;
    // Wheel away from the user goes back towards the start: the top, or the left when only
    // horizontal.
    const float steps = data.scrollDelta.y;
    Vector2 delta;
    if (vertical_) {
        delta.y = -steps * scrollSensitivity_;
    } else if (horizontal_) {
        delta.x = steps * scrollSensitivity_;
    }
    Vector2 position = content->GetAnchoredPosition() + delta;
    // Elastic content may be wheeled past an end; LateTick springs it back.
    if (movementType_ == MovementType::Clamped) {
        position += CalculateOffset(position - content->GetAnchoredPosition());
    }
    SetContentPosition(position);
}

}  // namespace engine
