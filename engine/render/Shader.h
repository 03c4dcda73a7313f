#pragma once

#include <string>

#include "engine/core/Math.h"

namespace engine {

class Material;
class Texture;

// How a shaded pixel meets what is already drawn.
enum class BlendMode { Alpha, Additive, Overlay };

// A named pixel program of the software renderer. An image shader maps one tinted source pixel
// (straight alpha) to an output pixel; a frame shader rewrites a whole picture (screen effects).
// A shader may have either or both; built-in shaders live for the whole program.
class Shader {
  public:
    // `uv` runs 0..1 across the drawn rectangle, (0, 0) at its bottom-left corner.
    using PixelFunction = Color (*)(Color src, Vector2 uv, const Material& material);
    // Writes every pixel of `dst`, which has the size of `src`.
    using FrameFunction = void (*)(const Texture& src, Texture& dst, const Material& material);

    // isColourOnly: the image shader reads nothing but the colour (no uv, no material values)
    // and keeps its alpha, so the renderer may shade each distinct colour once.
    Shader(std::string name, PixelFunction pixel, BlendMode blend, FrameFunction frame,
           bool isColourOnly = false)
        : name_(std::move(name)),
          pixel_(pixel),
          blend_(blend),
          frame_(frame),
          isColourOnly_(isColourOnly && pixel) {}

    const std::string& Name() const { return name_; }
    PixelFunction Pixel() const { return pixel_; }
    BlendMode Blend() const { return blend_; }
    FrameFunction Frame() const { return frame_; }
    bool IsColourOnly() const { return isColourOnly_; }

  private:
    std::string name_;
    PixelFunction pixel_;
    BlendMode blend_;
    FrameFunction frame_;
    bool isColourOnly_;
};

}  // namespace engine
