/*
 * Maps tween progress t to an eased fraction, one formula per Ease value. Zero, negative and NaN
 * inputs give 0, and inputs from 1 up give 1. Between those the Back curves may leave the 0 to 1
 * range, so callers must not assume a clamped result.
 */
#include "engine/tweens/Ease.h"

#include <cmath>

#include "engine/core/Math.h"

namespace engine {

namespace {

constexpr float BACK_OVERSHOOT = 1.70158f;
// The in-out Back curve scales the overshoot so each half dips as far as the one-sided curves.
constexpr float BACK_OVERSHOOT_IN_OUT = BACK_OVERSHOOT * 1.525f;

float Cube(float x) {
    return x * x * x;
}

// The subtracted square wins early on, so the curve first dips below zero: t = 0.5 gives about
// -0.088.
float InBack(float t) {
    return (BACK_OVERSHOOT + 1.0f) * Cube(t) - BACK_OVERSHOOT * t * t;
}

}  // namespace

float EvaluateEase(Ease ease, float t) {
    // The end points are pinned so a finished tween lands exactly on its end value.
    if (!(t > 0.0f)) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1.0f - (1.0f - t) * (1.0f - t);
        case Ease::InOutQuad:
            return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
        case Ease::InCubic:
            return Cube(t);
        case Ease::OutCubic:
            return 1.0f - Cube(1.0f - t);
        case Ease::InOutCubic:
            return t < 0.5f ? 4.0f * Cube(t) : 1.0f - 4.0f * Cube(1.0f - t);
        case Ease::InSine:
            return 1.0f - std::cos(t * Mathf::PI * 0.5f);
        case Ease::OutSine:
            return std::sin(t * Mathf::PI * 0.5f);
        case Ease::InOutSine:
            return 0.5f * (1.0f - std::cos(t * Mathf::PI));
        case Ease::InBack:
            return InBack(t);
        case Ease::OutBack:
            // Out curves mirror their In curve through the centre, so this one overshoots 1.
            return 1.0f - InBack(1.0f - t);
        case Ease::InOutBack: {
            const float k = BACK_OVERSHOOT_IN_OUT;
            // Both halves meet at 0.5; t = 0.75 gives u = -0.5 and about 1.1.
            if (t < 0.5f) {
                const float u = 2.0f * t;
                return 0.5f * u * u * ((k + 1.0f) * u - k);
            }
            const float u = 2.0f * t - 2.0f;
            return 0.5f * (u * u * ((k + 1.0f) * u + k) + 2.0f);
        }
    }
    return t;
}

}  // namespace engine
