#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/render/Shader.h"

namespace engine {

class Material;
class Texture;
struct Color32;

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
    // Between BeginBatch and EndBatch, DrawQuad only records the quad and the clips in force;
    // EndBatch draws them all, in order, one band of rows at a time so the band stays in cache.
    // The pixels equal those of drawing each quad at once. Textures, materials and shaders must
    // outlive EndBatch.
    void BeginBatch();
    void EndBatch();
    // Frame-coordinate helpers for immediate drawing.
    void FillRect(Rect frameRect, Color color);
    void DrawLine(Vector2 from, Vector2 to, float width, Color color);

  private:
    struct LineRun {
        int begin, end;
        bool copy;  // opaque texels; otherwise blended
    };
    // The drawn texel lines of unturned quads that look alike (one texture box, step, start,
    // length and tint), by texel row: repeated sprites and tiles share them within a batch.
    struct LineSet {
        const void* texels = nullptr;
        Shader::PixelFunction shade = nullptr;  // colour-only, so no material to tell apart
        std::array<int32_t, 9> key{};           // texel stride, box, step, tint, length n
        int n = 0;
        std::array<int32_t, 8> starts{};  // walk starts known to pick the same texels
        size_t startCount = 0;
        std::vector<uint32_t> pixels;            // one line of n per texel row of the box
        std::vector<std::vector<LineRun>> runs;  // per texel row; its runs that are not clear
        std::vector<uint8_t> ready;              // per texel row
    };
    struct Queued {
        QuadParams quad;
        size_t clipFirst, clipCount;  // in clipPool_
        int rowLo, rowHi;             // rows the quad may touch
    };

    void Record(const QuadParams& quad);
    void DrawNow(const QuadParams& quad);
    // Frame pixels the quad and its clips may touch: columns and rows, each [lo, hi).
    bool FrameBox(const QuadParams& quad, int& colLo, int& colHi, int& rowLo, int& rowHi) const;
    template <class PixelFn>
    void ForEachSpan(const QuadParams& quad, const Affine2D& unit, PixelFn&& fn);
    // `shade`: a colour-only image shader applied to each tinted texel, or null.
    void DrawFast(const QuadParams& quad, const Affine2D& unit, Shader::PixelFunction shade);
    void DrawGeneric(const QuadParams& quad, const Affine2D& unit);
    static void DrawRuns(Color32* out, const uint32_t* line, const std::vector<LineRun>& runs,
                         int n);

    Texture& target_;
    const std::vector<ClipQuad>* clips_ = nullptr;
    std::vector<SpanBound> bounds_;  // scratch of ForEachSpan
    std::vector<uint32_t> line_;     // scratch of DrawFast: one span's texels
    std::vector<LineSet> lineSets_;
    size_t lineSetCount_ = 0, nextLineSet_ = 0;  // valid sets; the one to replace next
    bool batching_ = false;
    std::vector<Queued> queue_;
    std::vector<ClipQuad> clipPool_;
    std::span<const ClipQuad> activeClips_;  // the clips of the quad being drawn
    int bandLo_ = 0, bandHi_ = 1 << 30;      // rows drawn now
};

}  // namespace engine
