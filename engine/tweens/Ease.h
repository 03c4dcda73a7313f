#pragma once

namespace engine {

// Shapes of a tween's progress over time.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InBack,
    OutBack,
    InOutBack,
};

// Eased progress at t in [0, 1] (clamped): 0 gives exactly 0 and 1 exactly 1. The Back curves
// leave [0, 1] on the way (overshoot 1.70158).
float EvaluateEase(Ease ease, float t);

}  // namespace engine
