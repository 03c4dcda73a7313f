#pragma once

#include <algorithm>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UIEvent.h"

namespace engine {

// A scroll view: dragging (or the wheel) moves the content's anchored position inside the
// viewport (its own rectangle when none is set) along the enabled axes. Elastic movement lets
// the content be pulled past its ends with growing resistance and springs it back (within
// about `elasticity` seconds) once released; Clamped keeps it inside; Unrestricted does
// neither. With inertia a released drag keeps its speed, which decays by `decelerationRate`
// per second. Motion runs in LateTick on unscaled time, so it also plays while paused. The
// value-changed event carries the normalized position and fires, in LateTick, in every frame
// in which the content moved (by drag, inertia, spring, wheel or code).
class ScrollRect : public Component,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
  public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    ScrollRect() = default;
    ScrollRect(const ScrollRect& other);
    ENGINE_CLONEABLE(ScrollRect)

    void OnCreate() override;
    void OnHidden() override;
    void LateTick() override;

    RectTransform* GetContent() const { return content_.Get(); }
    void SetContent(RectTransform* content);
    // Null: the scroll rect's own rectangle.
    RectTransform* GetViewport() const;
    void SetViewport(RectTransform* viewport);

    bool GetHorizontal() const { return horizontal_; }
    void SetHorizontal(bool on) { horizontal_ = on; }
    bool GetVertical() const { return vertical_; }
    void SetVertical(bool on) { vertical_ = on; }
    MovementType GetMovementType() const { return movementType_; }
    void SetMovementType(MovementType type) { movementType_ = type; }
    // Seconds the spring takes to bring the content back (about); at least 0.
    float GetElasticity() const { return elasticity_; }
    void SetElasticity(float seconds) { elasticity_ = std::max(0.0f, seconds); }
    bool GetInertia() const { return inertia_; }
    void SetInertia(bool on) { inertia_ = on; }
    // Fraction of the speed kept after one second, 0..1.
    float GetDecelerationRate() const { return decelerationRate_; }
    void SetDecelerationRate(float rate) { decelerationRate_ = Mathf::Clamp01(rate); }
    // Canvas pixels per wheel step.
    float GetScrollSensitivity() const { return scrollSensitivity_; }
    void SetScrollSensitivity(float pixels) { scrollSensitivity_ = pixels; }

    // Canvas pixels per second.
    Vector2 GetVelocity() const { return velocity_; }
    void SetVelocity(Vector2 velocity) { velocity_ = velocity; }
    void StopMovement() { velocity_ = Vector2::Zero(); }
    bool IsDragging() const { return dragging_; }

    // 0 at the left / bottom end, 1 at the right / top end, per axis; outside 0..1 while pulled
    // past an end. An axis whose content fits the viewport reads 0 (1 when moved past its end).
    Vector2 GetNormalizedPosition() const;
    // Moves the content to a position on the enabled axis and stops its motion.
    void SetNormalizedPosition(Vector2 position);
    float GetHorizontalNormalizedPosition() const { return GetNormalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float value);
    float GetVerticalNormalizedPosition() const { return GetNormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float value);

    Event<Vector2>& OnValueChanged() { return onValueChanged_; }

    void OnBeginDrag(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    void OnEndDrag(const PointerEventData& data) override;
    void OnScroll(const PointerEventData& data) override;

  private:
    struct Bounds {
        Vector2 min;
        Vector2 max;
        Vector2 Size() const { return max - min; }
    };
    Bounds ViewBounds() const;
    // The content's rectangle in viewport space, grown to at least the viewport's size.
    Bounds ContentBounds() const;
    // How far the content, moved by `delta`, is past its ends (what brings it back).
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentPosition(Vector2 position);
    void SetNormalizedAxis(int axis, float value);
    bool PointerInViewport(Vector2 screen, Vector2& local) const;
    // The state value-changed compares against.
    void RememberState();

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
    MovementType movementType_ = MovementType::Elastic;
    float elasticity_ = 0.1f;
    bool inertia_ = true;
    float decelerationRate_ = 0.135f;
    float scrollSensitivity_ = 40.0f;

    Vector2 velocity_;
    bool dragging_ = false;
    int dragPointer_ = 0;
    Vector2 pointerStart_;  // viewport space
    Vector2 contentStart_;  // anchored position
    Vector2 prevPosition_;
    Bounds prevContent_;
    bool hasPrev_ = false;
    Event<Vector2> onValueChanged_;
};

}  // namespace engine
