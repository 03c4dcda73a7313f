#include "engine/render/Rasterizer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

constexpr double FAR_COLUMN = 1e8;

// floor / ceil as int for any value, NaN and huge ones included (they land far outside).
int FloorSafe(double x) {
    if (!(x >= -FAR_COLUMN)) return static_cast<int>(-FAR_COLUMN);
    if (x > FAR_COLUMN) return static_cast<int>(FAR_COLUMN);
    return static_cast<int>(std::floor(x));
}

int CeilSafe(double x) {
    return -FloorSafe(-x);
}

int FloorToInt(double x) {
    const int i = static_cast<int>(x);
    return i - (x < i ? 1 : 0);
}

SpanBound BoundOf(float a, float c, float t) {
    const bool flat = std::fabs(a) < 1e-12;
    return {a, c, t, flat ? 0.0 : 1.0 / a, flat};
}

// Narrows the columns [lo, hi) of row centre `yc` to those whose pixel centre lies in bounds.
bool Narrow(const SpanBound& b, double yc, int& lo, int& hi) {
    const double f0 = b.c * yc + b.t;
    if (b.flat) return f0 >= 0.0 && f0 < 1.0 && lo < hi;
    // Columns where f crosses 0 and 1 (pixel centres are at x + 0.5).
    const double at0 = std::clamp(-f0 * b.inv - 0.5, -FAR_COLUMN, FAR_COLUMN);
    const double at1 = std::clamp((1.0 - f0) * b.inv - 0.5, -FAR_COLUMN, FAR_COLUMN);
    if (b.a > 0.0) {
        lo = std::max(lo, -FloorToInt(-at0));  // ceil
        hi = std::min(hi, -FloorToInt(-at1));
    } else {
        lo = std::max(lo, FloorToInt(at1) + 1);
        hi = std::min(hi, FloorToInt(at0) + 1);
    }
    return lo < hi;
}

// (x, y) -> ((x - r.x) / r.w, (y - r.y) / r.h).
Affine2D UnitOf(Rect r) {
    const float iw = 1.0f / r.width, ih = 1.0f / r.height;
    return {iw, 0.0f, 0.0f, ih, -r.x * iw, -r.y * ih};
}

// Bounds in frame space of the unit square under `unitToFrame`.
void ExtendBounds(const Affine2D& m, Rect r, float& x0, float& y0, float& x1, float& y1) {
    const Vector2 corners[4] = {m.Apply(r.Min()), m.Apply({r.XMax(), r.y}), m.Apply(r.Max()),
                                m.Apply({r.x, r.YMax()})};
    x0 = y0 = 1e30f;
    x1 = y1 = -1e30f;
    for (const Vector2& c : corners) {
        x0 = std::min(x0, c.x), y0 = std::min(y0, c.y);
        x1 = std::max(x1, c.x), y1 = std::max(y1, c.y);
    }
}

inline uint32_t Div255(uint32_t x) {
    x += 128;
    return (x + (x >> 8)) >> 8;
}

// Straight source (0..255 channels) over a premultiplied destination.
inline void Over(Color32& d, uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
    if (a >= 255) {
        d = {static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b), 255};
        return;
    }
    const uint32_t ia = 255 - a;
    d.r = static_cast<uint8_t>(Div255(r * a + d.r * ia));
    d.g = static_cast<uint8_t>(Div255(g * a + d.g * ia));
    d.b = static_cast<uint8_t>(Div255(b * a + d.b * ia));
    d.a = static_cast<uint8_t>(a + Div255(d.a * ia));
}

uint32_t Pack(Color32 c) {
    uint32_t v;
    std::memcpy(&v, &c, sizeof v);
    return v;
}

Color32 Unpack(uint32_t v) {
    Color32 c;
    std::memcpy(static_cast<void*>(&c), &v, sizeof c);
    return c;
}

// Over() on a packed pixel: red/blue and green/alpha lanes blended two at a time. The source's
// own alpha byte is ignored (its opacity is `a`); results match Over() exactly.
inline void OverPacked(Color32& dst, uint32_t src, uint32_t a) {
    if (a >= 255) {
        const uint32_t out = src | 0xFF000000u;
        std::memcpy(static_cast<void*>(&dst), &out, sizeof out);
        return;
    }
    uint32_t d;
    std::memcpy(&d, &dst, sizeof d);
    const uint32_t s = src | 0xFF000000u, ia = 255 - a;
    uint32_t rb = (s & 0x00FF00FFu) * a + (d & 0x00FF00FFu) * ia + 0x00800080u;
    uint32_t ag = ((s >> 8) & 0x00FF00FFu) * a + ((d >> 8) & 0x00FF00FFu) * ia + 0x00800080u;
    rb = ((rb + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
    ag = ((ag + ((ag >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
    const uint32_t out = rb | (ag << 8);
    std::memcpy(static_cast<void*>(&dst), &out, sizeof out);
}

int Wrap(int i, int n) {
    const int m = i % n;
    return m < 0 ? m + n : m;
}

// The texel range a source rectangle covers, clipped to the texture.
struct TexelBox {
    int x0, y0, x1, y1;  // inclusive
};

TexelBox BoxOf(const Texture& t, Rect s) {
    TexelBox b{FloorSafe(std::min(s.x, s.XMax())), FloorSafe(std::min(s.y, s.YMax())),
               CeilSafe(std::max(s.x, s.XMax())) - 1, CeilSafe(std::max(s.y, s.YMax())) - 1};
    b.x0 = std::clamp(b.x0, 0, t.Width() - 1), b.x1 = std::clamp(b.x1, b.x0, t.Width() - 1);
    b.y0 = std::clamp(b.y0, 0, t.Height() - 1), b.y1 = std::clamp(b.y1, b.y0, t.Height() - 1);
    return b;
}

Color32 Fetch(const Texture& t, const TexelBox& box, bool repeat, int x, int y) {
    if (repeat)
        return t
            .Pixels()[static_cast<size_t>(Wrap(y, t.Height())) * t.Width() + Wrap(x, t.Width())];
    x = std::clamp(x, box.x0, box.x1), y = std::clamp(y, box.y0, box.y1);
    return t.Pixels()[static_cast<size_t>(y) * t.Width() + x];
}

// Straight colour of a texel position (fx, fy in texels, y from the top).
Color Sample(const Texture& t, const TexelBox& box, bool repeat, float fx, float fy) {
    if (t.filter == FilterMode::Point) {
        return Fetch(t, box, repeat, FloorSafe(fx), FloorSafe(fy)).ToColor();
    }
    const float sx = fx - 0.5f, sy = fy - 0.5f;
    const int ix = FloorSafe(sx), iy = FloorSafe(sy);
    const float tx = sx - ix, ty = sy - iy;
    // Mixed premultiplied so transparent texels add no dark fringe.
    float r = 0, g = 0, b = 0, a = 0;
    const auto add = [&](int x, int y, float w) {
        const Color c = Fetch(t, box, repeat, x, y).ToColor();
        r += c.r * c.a * w, g += c.g * c.a * w, b += c.b * c.a * w, a += c.a * w;
    };
    add(ix, iy, (1 - tx) * (1 - ty));
    add(ix + 1, iy, tx * (1 - ty));
    add(ix, iy + 1, (1 - tx) * ty);
    add(ix + 1, iy + 1, tx * ty);
    if (a <= 0.0f) return Color::Clear();
    return {r / a, g / a, b / a, a};
}

float Overlay(float base, float blend) {
    return base < 0.5f ? 2.0f * base * blend : 1.0f - 2.0f * (1.0f - base) * (1.0f - blend);
}

// Clockwise (or counter-clockwise) sweep from the origin side of the rectangle's centre.
bool InRadialFill(Vector2 uv, float amount, int origin, bool clockwise) {
    if (amount >= 1.0f) return true;
    if (amount <= 0.0f) return false;
    static constexpr Vector2 ORIGINS[4] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
    const Vector2 o = ORIGINS[origin >= 0 && origin < 4 ? origin : 0];
    const Vector2 d{uv.x - 0.5f, uv.y - 0.5f};
    const float ccw = std::atan2(o.x * d.y - o.y * d.x, o.x * d.x + o.y * d.y);
    float angle = clockwise ? -ccw : ccw;
    if (angle < 0.0f) angle += 2.0f * Mathf::PI;
    return angle <= amount * 2.0f * Mathf::PI;
}

// One span of a textured quad in 16.16 fixed-point texel coordinates.
struct RowJob {
    Color32* out;
    int n;
    const Color32* texels;
    size_t stride;
    int32_t fx, fy, dfx, dfy;
    TexelBox box;
};

struct RowTint {
    uint32_t r, g, b, a;
};

enum class RowMode { Opaque, Faded, Tinted };

// The hot loop, specialised so each variant keeps everything in registers: texel rows fixed
// along the span (axis-aligned quads) or not, coordinates known in range or clamped.
#if defined(__SSE2__)
// Four straight pixels `s` over four premultiplied pixels `d` with per-pixel opacity `a`
// (0..255 in each 32-bit lane); the same arithmetic as OverPacked.
inline __m128i Over4(__m128i s, __m128i d, __m128i a) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i bias = _mm_set1_epi16(128);
    s = _mm_or_si128(s, _mm_set1_epi32(static_cast<int>(0xFF000000u)));
    const __m128i a2 = _mm_or_si128(a, _mm_slli_epi32(a, 16));
    const __m128i aLo = _mm_unpacklo_epi32(a2, a2), aHi = _mm_unpackhi_epi32(a2, a2);
    const __m128i full = _mm_set1_epi16(255);
    const auto half = [&](__m128i s16, __m128i d16, __m128i a16) {
        const __m128i x =
            _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(s16, a16),
                                        _mm_mullo_epi16(d16, _mm_sub_epi16(full, a16))),
                          bias);
        // (x + 128) x 257 >> 16 is Div255's rounding, exactly, for every x up to 65025.
        return _mm_mulhi_epu16(x, _mm_set1_epi16(257));
    };
    const __m128i lo = half(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero), aLo);
    const __m128i hi = half(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero), aHi);
    return _mm_packus_epi16(lo, hi);
}
#endif

template <RowMode MODE, bool ALIGNED, bool SAFE>
void DrawRowAs(RowJob j, RowTint tint) {
    const TexelBox b = j.box;
    const Color32* row =
        j.texels + static_cast<size_t>(std::clamp(j.fy >> 16, b.y0, b.y1)) * j.stride;
    int32_t fx = j.fx, fy = j.fy;
    // Whole-pixel loads and stores: byte-wise copies stall on partial writes.
    const auto fetch = [&]() {
        int ix = fx >> 16;
        if (!SAFE) ix = std::clamp(ix, b.x0, b.x1);
        const Color32* texel;
        if (ALIGNED) {
            texel = row + ix;
        } else {
            int iy = fy >> 16;
            if (!SAFE) iy = std::clamp(iy, b.y0, b.y1);
            texel = j.texels + static_cast<size_t>(iy) * j.stride + ix;
        }
        uint32_t t;
        std::memcpy(&t, texel, sizeof t);
        fx += j.dfx, fy += j.dfy;
        return t;
    };
    int i = 0;
#if defined(__SSE2__)
    if (MODE != RowMode::Tinted) {
        const __m128i faded = _mm_set1_epi32(static_cast<int>(tint.a));
        const __m128i opaque = _mm_set1_epi32(255);
        for (; i + 4 <= j.n; i += 4) {
            const uint32_t t0 = fetch(), t1 = fetch(), t2 = fetch(), t3 = fetch();
            const __m128i t = _mm_set_epi32(static_cast<int>(t3), static_cast<int>(t2),
                                            static_cast<int>(t1), static_cast<int>(t0));
            __m128i a = _mm_srli_epi32(t, 24);
            if (MODE == RowMode::Opaque) {
                const int full = _mm_movemask_epi8(_mm_cmpeq_epi32(a, opaque));
                if (full == 0xFFFF) {
                    _mm_storeu_si128(reinterpret_cast<__m128i*>(j.out + i), t);
                    continue;
                }
            } else if (_mm_movemask_epi8(_mm_cmpeq_epi32(a, opaque)) == 0xFFFF) {
                a = faded;
            } else {
                // Div255(a x tint) per lane; the high 16-bit halves stay 0.
                const __m128i x = _mm_add_epi16(_mm_mullo_epi16(a, faded), _mm_set1_epi32(128));
                a = _mm_mulhi_epu16(x, _mm_set1_epi32(257));
            }
            if (_mm_movemask_epi8(_mm_cmpeq_epi32(a, _mm_setzero_si128())) == 0xFFFF) continue;
            __m128i* out = reinterpret_cast<__m128i*>(j.out + i);
            _mm_storeu_si128(out, Over4(t, _mm_loadu_si128(out), a));
        }
    }
#endif
    for (; i < j.n; ++i) {
        const uint32_t t = fetch();
        const uint32_t a = t >> 24;
        if (a == 0) continue;
        if (MODE == RowMode::Opaque) {
            if (a == 255) {
                std::memcpy(static_cast<void*>(j.out + i), &t, sizeof t);
            } else {
                OverPacked(j.out[i], t, a);
            }
        } else if (MODE == RowMode::Faded) {
            OverPacked(j.out[i], t, Div255(a * tint.a));
        } else {
            Over(j.out[i], Div255((t & 0xFF) * tint.r), Div255(((t >> 8) & 0xFF) * tint.g),
                 Div255(((t >> 16) & 0xFF) * tint.b), Div255(a * tint.a));
        }
    }
}

template <RowMode MODE>
void DrawRowIn(RowJob j, RowTint tint) {
    // Coordinates are linear along the span, so in range at both ends means in range.
    const auto inBox = [&](int32_t x, int32_t y) {
        return (x >> 16) >= j.box.x0 && (x >> 16) <= j.box.x1 && (y >> 16) >= j.box.y0 &&
               (y >> 16) <= j.box.y1;
    };
    const int last = j.n - 1;
    const bool aligned = ((j.fy + j.dfy * last) >> 16) == (j.fy >> 16);
    const auto run = [&](const RowJob& part, bool safe) {
        if (aligned) {
            safe ? DrawRowAs<MODE, true, true>(part, tint)
                 : DrawRowAs<MODE, true, false>(part, tint);
        } else {
            safe ? DrawRowAs<MODE, false, true>(part, tint)
                 : DrawRowAs<MODE, false, false>(part, tint);
        }
    };
    if (inBox(j.fx, j.fy) && inBox(j.fx + j.dfx * last, j.fy + j.dfy * last)) return run(j, true);
    // Rounding at the quad's edges can put an end a hair outside: clamp just the ends.
    if (j.n < 3 || !inBox(j.fx + j.dfx, j.fy + j.dfy) ||
        !inBox(j.fx + j.dfx * (last - 1), j.fy + j.dfy * (last - 1))) {
        return run(j, false);
    }
    RowJob end = j;
    end.n = 1;
    run(end, false);
    end.out = j.out + last;
    end.fx = j.fx + j.dfx * last, end.fy = j.fy + j.dfy * last;
    run(end, false);
    j.out += 1, j.n -= 2, j.fx += j.dfx, j.fy += j.dfy;
    run(j, true);
}

void DrawRow(const RowJob& j, RowMode mode, RowTint tint) {
    if (j.n <= 0) return;
    switch (mode) {
        case RowMode::Opaque:
            return DrawRowIn<RowMode::Opaque>(j, tint);
        case RowMode::Faded:
            return DrawRowIn<RowMode::Faded>(j, tint);
        case RowMode::Tinted:
            return DrawRowIn<RowMode::Tinted>(j, tint);
    }
}

}  // namespace

template <class PixelFn>
void Rasterizer::ForEachSpan(const QuadParams& quad, const Affine2D& unit, PixelFn&& fn) {
    float x0, y0, x1, y1;
    ExtendBounds(quad.localToFrame, quad.local, x0, y0, x1, y1);
    if (clips_) {
        for (const ClipQuad& clip : *clips_) {
            float cx0, cy0, cx1, cy1;
            ExtendBounds(clip.frameToUnit.Inverse(), {0, 0, 1, 1}, cx0, cy0, cx1, cy1);
            x0 = std::max(x0, cx0), y0 = std::max(y0, cy0);
            x1 = std::min(x1, cx1), y1 = std::min(y1, cy1);
        }
    }
    const int colLo = std::max(0, FloorSafe(x0));
    const int colHi = std::min(target_.Width(), CeilSafe(x1) + 1);
    const int rowLo = std::max(0, FloorSafe(y0));
    const int rowHi = std::min(target_.Height(), CeilSafe(y1) + 1);
    // The quad's own bounds first, then those of every clip.
    bounds_.clear();
    bounds_.push_back(BoundOf(unit.a, unit.c, unit.tx));
    bounds_.push_back(BoundOf(unit.b, unit.d, unit.ty));
    if (clips_) {
        for (const ClipQuad& clip : *clips_) {
            const Affine2D& m = clip.frameToUnit;
            bounds_.push_back(BoundOf(m.a, m.c, m.tx));
            bounds_.push_back(BoundOf(m.b, m.d, m.ty));
        }
    }
    // Bounds that do not change along y (unturned quads) narrow the columns once.
    int spanLo = colLo, spanHi = colHi;
    size_t kept = 0;
    for (const SpanBound& b : bounds_) {
        if (b.c == 0.0 && !b.flat) {
            if (!Narrow(b, 0.0, spanLo, spanHi)) return;
        } else {
            bounds_[kept++] = b;
        }
    }
    bounds_.resize(kept);
    for (int row = rowLo; row < rowHi; ++row) {
        const double yc = row + 0.5;
        int lo = spanLo, hi = spanHi;
        bool visible = true;
        for (const SpanBound& b : bounds_) {
            if (!Narrow(b, yc, lo, hi)) {
                visible = false;
                break;
            }
        }
        if (!visible) continue;
        const float xc = lo + 0.5f;
        const float u = unit.a * xc + unit.c * static_cast<float>(yc) + unit.tx;
        const float v = unit.b * xc + unit.d * static_cast<float>(yc) + unit.ty;
        fn(row, lo, hi, u, v, unit.a, unit.b);
    }
}

void Rasterizer::DrawQuad(const QuadParams& quad) {
    if (quad.local.width == 0.0f || quad.local.height == 0.0f) return;
    if (quad.localToFrame.Determinant() == 0.0f || quad.tint.a <= 0.0f) return;
    if (quad.texture && (quad.texture->Width() <= 0 || quad.texture->Height() <= 0)) return;
    const Affine2D unit = UnitOf(quad.local) * quad.localToFrame.Inverse();
    for (const float v : {unit.a, unit.b, unit.c, unit.d, unit.tx, unit.ty}) {
        if (!std::isfinite(v)) return;  // a degenerate transform shows nothing
    }
    const bool plain =
        !quad.shader || (quad.shader->Blend() == BlendMode::Alpha && !quad.shader->Pixel());
    // 16.16 texel coordinates hold textures up to 32767 pixels a side and sane scales.
    const auto sane = [](float v) { return std::fabs(v) < 1e6f; };
    const bool small =
        !quad.texture ||
        (quad.texture->Width() < 32768 && quad.texture->Height() < 32768 && sane(unit.a) &&
         sane(unit.b) && sane(unit.c) && sane(unit.d) && sane(unit.tx) && sane(unit.ty));
    if (plain && small && !quad.radial && !quad.repeat &&
        (!quad.texture || quad.texture->filter == FilterMode::Point)) {
        DrawFast(quad, unit);
    } else {
        DrawGeneric(quad, unit);
    }
}

void Rasterizer::DrawFast(const QuadParams& quad, const Affine2D& unit) {
    const auto channel = [](float c) {
        return static_cast<uint32_t>(std::lround(Mathf::Clamp01(c) * 255.0f));
    };
    const uint32_t tr = channel(quad.tint.r), tg = channel(quad.tint.g), tb = channel(quad.tint.b),
                   ta = channel(quad.tint.a);
    if (ta == 0) return;
    Color32* frame = target_.Pixels();
    const int width = target_.Width();
    if (!quad.texture) {
        const uint32_t solid = Pack(Color32{static_cast<uint8_t>(tr), static_cast<uint8_t>(tg),
                                            static_cast<uint8_t>(tb), 255});
        ForEachSpan(quad, unit, [&](int row, int lo, int hi, float, float, float, float) {
            Color32* out = frame + static_cast<size_t>(row) * width;
            if (ta == 255) {
                std::fill(out + lo, out + hi, Unpack(solid));
                return;
            }
            for (int x = lo; x < hi; ++x)
                OverPacked(out[x], solid, ta);
        });
        return;
    }
    const Texture& tex = *quad.texture;
    const TexelBox box = BoxOf(tex, quad.source);
    const Color32* texels = tex.Pixels();
    const int texWidth = tex.Width();
    const int height = target_.Height();
    const Rect s = quad.source;
    const bool white = tr == 255 && tg == 255 && tb == 255;
    const RowMode mode = !white ? RowMode::Tinted : ta == 255 ? RowMode::Opaque : RowMode::Faded;
    const RowTint tint{tr, tg, tb, ta};
    // Texel coordinates as linear functions of the frame pixel, in 32.32 fixed point, so each
    // row starts with two multiplies; along a row they step in 16.16.
    const auto fixed32 = [](double f) {
        const double scaled = f * 4294967296.0;
        return static_cast<int64_t>(scaled + (scaled >= 0.0 ? 0.5 : -0.5));
    };
    const double ux = unit.a, uy = unit.c, u0 = unit.tx, vx = unit.b, vy = unit.d, v0 = unit.ty;
    const int64_t fxX = fixed32(s.width * ux), fxY = fixed32(s.width * uy);
    const int64_t fxC = fixed32(s.x + s.width * (u0 + 0.5 * (ux + uy)));
    const int64_t fyX = fixed32(-s.height * vx), fyY = fixed32(-s.height * vy);
    const int64_t fyC = fixed32(s.y + s.height * (1.0 - v0 - 0.5 * (vx + vy)));
    const auto to16 = [](int64_t f) { return static_cast<int32_t>((f + 0x8000) >> 16); };
    const int32_t dfx = to16(fxX), dfy = to16(fyX);
    ForEachSpan(quad, unit, [&](int row, int lo, int hi, float, float, float, float) {
        RowJob job;
        job.out = frame + static_cast<size_t>(row) * width + lo;
        job.n = hi - lo;
        job.texels = texels;
        job.stride = static_cast<size_t>(texWidth);
        job.fx = to16(fxC + fxX * lo + fxY * row);
        job.fy = to16(fyC + fyX * lo + fyY * row);
        job.dfx = dfx;
        job.dfy = dfy;
        job.box = box;
#if defined(__SSE2__)
        // The frame is far larger than the caches: ask for the rows ahead early.
        if (row + 2 < height) {
            const Color32* ahead = frame + static_cast<size_t>(row + 2) * width;
            for (int x = lo; x < hi; x += 16)
                _mm_prefetch(reinterpret_cast<const char*>(ahead + x), _MM_HINT_T0);
        }
#endif
        DrawRow(job, mode, tint);
    });
}

void Rasterizer::DrawGeneric(const QuadParams& quad, const Affine2D& unit) {
    const Texture* tex = quad.texture;
    const TexelBox box = tex ? BoxOf(*tex, quad.source) : TexelBox{0, 0, 0, 0};
    const Rect s = quad.source;
    const Rect mr = quad.materialRect.width != 0.0f && quad.materialRect.height != 0.0f
                        ? quad.materialRect
                        : quad.local;
    const Affine2D materialUnit = UnitOf(mr) * quad.localToFrame.Inverse();
    const Shader* shader = quad.shader;
    const BlendMode blend = shader ? shader->Blend() : BlendMode::Alpha;
    Color32* frame = target_.Pixels();
    const int width = target_.Width();
    ForEachSpan(quad, unit, [&](int row, int lo, int hi, float u, float v, float du, float dv) {
        Color32* out = frame + static_cast<size_t>(row) * width;
        for (int x = lo; x < hi; ++x, u += du, v += dv) {
            Color c =
                tex ? Sample(*tex, box, quad.repeat, s.x + u * s.width, s.y + (1.0f - v) * s.height)
                    : Color::White();
            c = {c.r * quad.tint.r, c.g * quad.tint.g, c.b * quad.tint.b, c.a * quad.tint.a};
            // Local space runs y up, so this uv is (0, 0) at the rectangle's bottom-left.
            const Vector2 fillUv = materialUnit.Apply({x + 0.5f, row + 0.5f});
            if (quad.radial &&
                !InRadialFill(fillUv, quad.fillAmount, quad.fillOrigin, quad.fillClockwise)) {
                continue;
            }
            if (shader && shader->Pixel() && quad.material) {
                c = shader->Pixel()(c, fillUv, *quad.material);
            }
            const float a = Mathf::Clamp01(c.a);
            if (a <= 0.0f) continue;
            Color32& d = out[x];
            if (blend == BlendMode::Alpha) {
                const Color32 s32 = Color32::From({c.r, c.g, c.b, a});
                Over(d, s32.r, s32.g, s32.b, s32.a);
            } else if (blend == BlendMode::Additive) {
                const Color dc = d.ToColor();
                d = Color32::From({dc.r + Mathf::Clamp01(c.r) * a, dc.g + Mathf::Clamp01(c.g) * a,
                                   dc.b + Mathf::Clamp01(c.b) * a, dc.a + a * (1.0f - dc.a)});
            } else {
                const Color dc = d.ToColor();
                const auto mix = [&](float base, float src) {
                    return Mathf::Lerp(base, Overlay(base, Mathf::Clamp01(src)), a);
                };
                d = Color32::From({mix(dc.r, c.r), mix(dc.g, c.g), mix(dc.b, c.b), dc.a});
            }
        }
    });
}

void Rasterizer::FillRect(Rect frameRect, Color color) {
    QuadParams q;
    q.local = frameRect;
    q.tint = color;
    DrawQuad(q);
}

void Rasterizer::DrawLine(Vector2 from, Vector2 to, float width, Color color) {
    const Vector2 d = to - from;
    const float length = d.Magnitude();
    if (length <= 0.0f || width <= 0.0f) return;
    const Vector2 dir = d / length;
    QuadParams q;
    q.localToFrame = {dir.x, dir.y, -dir.y, dir.x, from.x, from.y};
    q.local = {0.0f, -width * 0.5f, length, width};
    q.tint = color;
    DrawQuad(q);
}

}  // namespace engine
