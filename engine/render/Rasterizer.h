#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/render/Shader.h"

namespace engine {

class Material;
class Texture;

// A region pixels must fall in: the pixel centre, mapped by `frameToUnit`, lands in [0, 1)^2.
struct ClipQuad {
    Affine2D frameToUnit;
};

// One side pair of a quad on the frame: a x + c y + t must lie in [0, 1); inv = 1 / a.
struct SpanBound {
    double a, c, t, inv;
    bool flat;  // a is 0: the row is wholly in or out
};

// One textured quad. Frame coordinates: x right, y down, pixel (c, r) covers [c, c+1) x [r, r+1).
struct QuadParams {
    Affine2D localToFrame;
    Rect local;                        // the quad in local space
    const Texture* texture = nullptr;  // null: plain white
    Rect source;                       // texels, y from the texture's top; v = 0 is its bottom
    bool repeat = false;               // texels outside the texture wrap around
    Color tint = Color::White();       // straight alpha, opacity included
    const Material* material = nullptr;
    const Shader* shader = nullptr;  // the material's; null: the plain look
    Rect materialRect;               // local rectangle across which the shader's uv runs 0..1
    bool radial = false;             // keep only a radial sweep of materialRect
    float fillAmount = 1.0f;
    int fillOrigin = 0;  // 0 bottom, 1 right, 2 top, 3 left
    bool fillClockwise = true;
};

// Draws quads into an RGBA target (premultiplied "over", or the shader's blend), clipped by a
// stack of quads. Pixel art samples nearest-neighbour; Bilinear textures are filtered.
class Rasterizer {
  public:
    explicit Rasterizer(Texture& target) : target_(target) {}

    void SetClips(const std::vector<ClipQuad>* clips) { clips_ = clips; }
    void DrawQuad(const QuadParams& quad);
    // Frame-coordinate helpers for immediate drawing.
    void FillRect(Rect frameRect, Color color);
    void DrawLine(Vector2 from, Vector2 to, float width, Color color);

  private:
    template <class PixelFn>
    void ForEachSpan(const QuadParams& quad, const Affine2D& unit, PixelFn&& fn);
    void DrawFast(const QuadParams& quad, const Affine2D& unit);
    void DrawGeneric(const QuadParams& quad, const Affine2D& unit);

    Texture& target_;
    const std::vector<ClipQuad>* clips_ = nullptr;
    std::vector<SpanBound> bounds_;  // scratch of ForEachSpan
};

}  // namespace engine
