#pragma once

#include "engine/core/Math.h"
#include "engine/ui/UIEvent.h"

namespace engine {

// One step of a two-finger pinch. Pixels are window pixels.
struct PinchEvent {
    float deltaPinch = 0.0f;  // how much the finger distance changed since the last step, > 0
    float distance = 0.0f;    // finger distance now
    Vector2 center;           // midpoint of the two fingers
};

// Two-finger pinch gesture, fed once per frame by the event system from Input's touches.
// The first two live touches are the pinch; it starts once their distance has changed by
// START_THRESHOLD from where it was when the second finger came down, and from then on
// every frame in which the distance changes raises pinch-in (fingers closer) or pinch-out
// (fingers apart). Lifting a finger ends it (pinch-end, once, if it had started).
class PinchRecognizer {
  public:
    static constexpr float START_THRESHOLD = 10.0f;

    Event<const PinchEvent&>& OnPinchIn() { return pinchIn_; }
    Event<const PinchEvent&>& OnPinchOut() { return pinchOut_; }
    Event<>& OnPinchEnd() { return pinchEnd_; }
    bool IsPinching() const { return pinching_; }

    // Reads the current touches; called by the event system's input phase.
    void Update();
    // Forgets the gesture without raising anything.
    void Reset();

  private:
    Event<const PinchEvent&> pinchIn_;
    Event<const PinchEvent&> pinchOut_;
    Event<> pinchEnd_;
    bool tracking_ = false;
    bool pinching_ = false;
    int fingerA_ = 0;
    int fingerB_ = 0;
    float startDistance_ = 0.0f;
    float lastDistance_ = 0.0f;
};

}  // namespace engine
