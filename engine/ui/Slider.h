#pragma once

#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

// A value between a minimum and a maximum, shown by a fill rectangle (its anchors stretch from
// the start edge to the value) and a handle (anchored at the value), and set by pressing or
// dragging along the handle's parent rectangle (else the fill's, else the slider's own). A
// press on the handle keeps the grip offset, so the handle does not jump. The value-changed
// event fires on every change, by pointer or by code.
class Slider : public Selectable, public IDragHandler {
  public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Slider() = default;
    Slider(const Slider& other) = default;
    ENGINE_CLONEABLE(Slider)

    void OnShown() override;

    float GetValue() const { return value_; }
    // Clamped to [min, max] and rounded when whole numbers are on.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    // 0..1 across the range (0 when the range is empty).
    float GetNormalizedValue() const;
    void SetNormalizedValue(float normalized);

    float GetMinValue() const { return minValue_; }
    float GetMaxValue() const { return maxValue_; }
    // Re-clamps the value (raising value-changed when it moves).
    void SetMinValue(float minValue);
    void SetMaxValue(float maxValue);
    bool GetWholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool on);
    Direction GetDirection() const { return direction_; }
    void SetDirection(Direction direction);

    RectTransform* GetFillRect() const { return fillRect_.Get(); }
    void SetFillRect(RectTransform* rect);
    RectTransform* GetHandleRect() const { return handleRect_.Get(); }
    void SetHandleRect(RectTransform* rect);

    Event<float>& OnValueChanged() { return onValueChanged_; }

    void OnPointerDown(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;

  private:
    void Set(float value, bool notify);
    float ClampValue(float value) const;
    int Axis() const;
    bool Reversed() const;
    RectTransform* TrackRect() const;
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& data);

    float value_ = 0.0f;
    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    bool wholeNumbers_ = false;
    Direction direction_ = Direction::LeftToRight;
    Ref<RectTransform> fillRect_;
    Ref<RectTransform> handleRect_;
    Vector2 gripOffset_;  // pointer minus handle centre at the press, in track space
    Event<float> onValueChanged_;
};

}  // namespace engine
