/*
 * Follows the distance between two live touches from frame to frame and raises events from its
 * changes, moving from idle to tracking a pair and then to pinching.
 */
#include "engine/ui/PinchRecognizer.h"

#include <cmath>

#include "engine/input/Input.h"

namespace engine {

namespace {
bool Live(TouchPhase p) {
    return p != TouchPhase::Ended && p != TouchPhase::Canceled;
}
}  // namespace

void PinchRecognizer::Reset() {
    tracking_ = false;
    pinching_ = false;
}

void PinchRecognizer::Update() {
    Touch found[2];
    int count = 0;
    for (int i = 0; i < Input::TouchCount() && count < 2; ++i) {
        const Touch t = Input::GetTouch(i);
        if (Live(t.phase)) found[count++] = t;
    }
    // The order of the fingers counts too: the same two touches listed the other way round start a
    // new gesture.
    const bool samePair =
        tracking_ && count == 2 && found[0].fingerId == fingerA_ && found[1].fingerId == fingerB_;
    if (tracking_ && !samePair) {
        const bool wasPinching = pinching_;
        // Reset comes before the event, so listeners already see IsPinching as false.
        Reset();
        if (wasPinching) pinchEnd_.Invoke();
    }
    if (count < 2) return;
    const float distance = Vector2::Distance(found[0].position, found[1].position);
    const Vector2 center = (found[0].position + found[1].position) * 0.5f;
    if (!tracking_) {
        tracking_ = true;
        fingerA_ = found[0].fingerId;
        fingerB_ = found[1].fingerId;
        startDistance_ = lastDistance_ = distance;
        return;
    }
    if (!pinching_) {
        // lastDistance_ stays at the start value until the threshold is met, so the first step
        // covers the whole movement: 100 to 105 raises nothing, then 112 raises a pinch-out of 12.
        if (std::fabs(distance - startDistance_) < START_THRESHOLD) return;
        pinching_ = true;
    }
    const float change = distance - lastDistance_;
    lastDistance_ = distance;
    if (change == 0.0f) return;
    const PinchEvent e{std::fabs(change), distance, center};
    if (change < 0.0f) {
        pinchIn_.Invoke(e);
    } else {
        pinchOut_.Invoke(e);
    }
}

}  // namespace engine
