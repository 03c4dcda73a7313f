/*
 * Turns a screen size into a scale factor and, by dividing by it, a canvas size. The versions
 * without arguments ask the device on every call, so a resized screen needs no notification.
 */
#include "engine/ui/CanvasScaler.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/device/Device.h"

namespace engine {

void CanvasScaler::SetReferenceResolution(Vector2 resolution) {
    if (resolution.x > 0.0f) reference_.x = resolution.x;
    if (resolution.y > 0.0f) reference_.y = resolution.y;
}

void CanvasScaler::SetConstantScaleFactor(float factor) {
    if (factor > 0.0f) constantFactor_ = factor;
}

float CanvasScaler::ScaleFactorFor(int screenWidth, int screenHeight) const {
    if (scaleMode_ == ScaleMode::ConstantPixelSize) return constantFactor_;
    // log2 needs positive ratios; 1 also keeps CanvasSizeFor's division valid.
    if (screenWidth <= 0 || screenHeight <= 0) return 1.0f;
    // Blending in log space keeps a 2x wider and a 2x taller screen symmetric.
    const float logW = std::log2(static_cast<float>(screenWidth) / reference_.x);
    const float logH = std::log2(static_cast<float>(screenHeight) / reference_.y);
    // A 3840 x 1080 screen against 1920 x 1080 has logs 1 and 0: match 1 gives factor 1, match 0
    // gives 2, and match 0.5 gives about 1.41.
    return std::exp2(Mathf::Lerp(logW, logH, match_));
}

Vector2 CanvasScaler::CanvasSizeFor(int screenWidth, int screenHeight) const {
    const float f = ScaleFactorFor(screenWidth, screenHeight);
    return {static_cast<float>(screenWidth) / f, static_cast<float>(screenHeight) / f};
}

float CanvasScaler::ScaleFactor() const {
    const Device& d = Engine::Current().GetDevice();
    return ScaleFactorFor(d.ScreenWidth(), d.ScreenHeight());
}

Vector2 CanvasScaler::CanvasSize() const {
    const Device& d = Engine::Current().GetDevice();
    return CanvasSizeFor(d.ScreenWidth(), d.ScreenHeight());
}

}  // namespace engine
