#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

// What both halves of the rasterizer use: the batch (Rasterizer.cpp) and the spans it draws
// (RasterizerSpans.cpp). Internal to engine/render.
namespace engine::rasterizer {

inline constexpr double FAR_COLUMN = 1e8;

// floor / ceil as int for any value, NaN and huge ones included (they land far outside).
inline int FloorSafe(double x) {
    if (!(x >= -FAR_COLUMN)) return static_cast<int>(-FAR_COLUMN);
    if (x > FAR_COLUMN) return static_cast<int>(FAR_COLUMN);
    return static_cast<int>(std::floor(x));
}

inline int CeilSafe(double x) {
    return -FloorSafe(-x);
}

// Bounds in frame space of the unit square under `unitToFrame`.
inline void ExtendBounds(const Affine2D& m, Rect r, float& x0, float& y0, float& x1, float& y1) {
    const Vector2 corners[4] = {m.Apply(r.Min()), m.Apply({r.XMax(), r.y}), m.Apply(r.Max()),
                                m.Apply({r.x, r.YMax()})};
    x0 = y0 = 1e30f;
    x1 = y1 = -1e30f;
    for (const Vector2& c : corners) {
        x0 = std::min(x0, c.x), y0 = std::min(y0, c.y);
        x1 = std::max(x1, c.x), y1 = std::max(y1, c.y);
    }
}

inline uint32_t Pack(Color32 c) {
    uint32_t v;
    std::memcpy(&v, &c, sizeof v);
    return v;
}

// The texel range a source rectangle covers, clipped to the texture.
struct TexelBox {
    int x0, y0, x1, y1;  // inclusive
};

inline TexelBox BoxOf(const Texture& t, Rect s) {
    TexelBox b{FloorSafe(std::min(s.x, s.XMax())), FloorSafe(std::min(s.y, s.YMax())),
               CeilSafe(std::max(s.x, s.XMax())) - 1, CeilSafe(std::max(s.y, s.YMax())) - 1};
    b.x0 = std::clamp(b.x0, 0, t.Width() - 1), b.x1 = std::clamp(b.x1, b.x0, t.Width() - 1);
    b.y0 = std::clamp(b.y0, 0, t.Height() - 1), b.y1 = std::clamp(b.y1, b.y0, t.Height() - 1);
    return b;
}

// Whole-pixel loads and stores: byte-wise copies stall on partial writes.
inline void FillPixels(Color32* out, size_t n, Color32 c) {
    size_t i = 0;
#if defined(__SSE2__)
    const __m128i v = _mm_set1_epi32(static_cast<int>(Pack(c)));
    for (; i + 4 <= n; i += 4)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), v);
#endif
    for (; i < n; ++i)
        out[i] = c;
}

// The vector kernels of the spans: AVX2 ones where the processor has them (looked up once), else
// SSE2 or plain code. Both give the same bytes; UseAvx2(false) keeps to the latter, so the two
// can be compared.
bool HasAvx2();
bool UsesAvx2();
void UseAvx2(bool on);

// FillPixels, with the vector kernels.
void Fill(Color32* out, size_t n, Color32 c);

// Pixels [i, end) of `line` (straight colour, the alpha byte its opacity) over the premultiplied
// row `out`. Groups of pixels may run past `end` (never past `n`), each drawn with its own opacity;
// returns where drawing stopped.
int BlendLine(Color32* out, const uint32_t* line, int i, int end, int n);

}  // namespace engine::rasterizer
