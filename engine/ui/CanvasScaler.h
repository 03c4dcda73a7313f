#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// Sets the scale factor of the root canvas on the same object. With ScaleWithScreenSize the
// factor blends width and height ratios to the reference resolution (log-space); the default
// matches height only, so a screen shows 1080 canvas rows and 1080 x aspect columns.
class CanvasScaler : public Component {
  public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    static constexpr Vector2 REFERENCE_RESOLUTION{1920.0f, 1080.0f};

    CanvasScaler() = default;
    CanvasScaler(const CanvasScaler&) = default;
    ENGINE_CLONEABLE(CanvasScaler)

    ScaleMode GetScaleMode() const { return scaleMode_; }
    void SetScaleMode(ScaleMode mode) { scaleMode_ = mode; }
    // Pixels; non-positive axes are ignored.
    Vector2 GetReferenceResolution() const { return reference_; }
    void SetReferenceResolution(Vector2 resolution);
    // 0 matches width, 1 matches height; clamped to 0..1.
    float GetMatchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float match) { match_ = Mathf::Clamp01(match); }
    // Factor of ConstantPixelSize; non-positive values are ignored.
    float GetConstantScaleFactor() const { return constantFactor_; }
    void SetConstantScaleFactor(float factor);

    // Screen pixels per canvas pixel for a screen of this size (pixels).
    float ScaleFactorFor(int screenWidth, int screenHeight) const;
    // Canvas size in canvas pixels for that screen.
    Vector2 CanvasSizeFor(int screenWidth, int screenHeight) const;
    // The same for the current screen (Device).
    float ScaleFactor() const;
    Vector2 CanvasSize() const;

  private:
    ScaleMode scaleMode_ = ScaleMode::ScaleWithScreenSize;
    Vector2 reference_ = REFERENCE_RESOLUTION;
    float match_ = 1.0f;
    float constantFactor_ = 1.0f;
};

}  // namespace engine
