#include "engine/render/Rasterizer.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define TWOFOLD_AVX2_KERNELS 1
#define TWOFOLD_AVX2 __attribute__((target("avx2")))
#endif

#include "engine/render/Material.h"
#include "engine/render/RasterizerCommon.h"
#include "engine/render/Texture.h"

// The spans of one quad: where its rows meet the frame and its clips, and the pixels drawn
// along them.
namespace engine {

namespace {

using rasterizer::BoxOf;
using rasterizer::CeilSafe;
using rasterizer::ExtendBounds;
using rasterizer::FAR_COLUMN;
using rasterizer::FillPixels;
using rasterizer::FloorSafe;
using rasterizer::Pack;
using rasterizer::TexelBox;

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

struct RowTint {
    uint32_t r, g, b, a;
};

enum class RowMode { Opaque, Faded, Tinted };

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

bool& Avx2On() {
    static bool on = rasterizer::HasAvx2();
    return on;
}

#if defined(TWOFOLD_AVX2_KERNELS)
// Div255(s x a + d x (255 - a)) on 16-bit lanes, as in Over4.
TWOFOLD_AVX2 inline __m256i Mix16(__m256i s16, __m256i d16, __m256i a16) {
    const __m256i x = _mm256_add_epi16(
        _mm256_add_epi16(_mm256_mullo_epi16(s16, a16),
                         _mm256_mullo_epi16(d16, _mm256_sub_epi16(_mm256_set1_epi16(255), a16))),
        _mm256_set1_epi16(128));
    return _mm256_mulhi_epu16(x, _mm256_set1_epi16(257));
}

// Over4 on eight pixels: the same arithmetic lane for lane, so the same bytes.
TWOFOLD_AVX2 inline __m256i Over8(__m256i s, __m256i d, __m256i a) {
    const __m256i zero = _mm256_setzero_si256();
    s = _mm256_or_si256(s, _mm256_set1_epi32(static_cast<int>(0xFF000000u)));
    const __m256i a2 = _mm256_or_si256(a, _mm256_slli_epi32(a, 16));
    const __m256i aLo = _mm256_unpacklo_epi32(a2, a2), aHi = _mm256_unpackhi_epi32(a2, a2);
    const __m256i lo = Mix16(_mm256_unpacklo_epi8(s, zero), _mm256_unpacklo_epi8(d, zero), aLo);
    const __m256i hi = Mix16(_mm256_unpackhi_epi8(s, zero), _mm256_unpackhi_epi8(d, zero), aHi);
    return _mm256_packus_epi16(lo, hi);
}
#endif

// A span's walk over the texels in 16.16 fixed point.
struct TexelWalk {
    const Color32* texels;
    size_t stride;
    int32_t fx, fy, dfx, dfy;
    TexelBox box;
};

inline uint32_t Load(const void* p) {
    uint32_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

#if defined(TWOFOLD_AVX2_KERNELS)
// The first texels of a walk inside the box, eight at a time; returns how many (a multiple of
// eight). Walks along a row that step at most one texel a pixel load the eight texels they span
// and shuffle them; others gather.
template <bool ALIGNED>
TWOFOLD_AVX2 int GatherAvx2(const TexelWalk& w, const Color32* row, int n, uint32_t* line) {
    const __m256i lanes = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    const __m256i dx = _mm256_set1_epi32(w.dfx), dy = _mm256_set1_epi32(w.dfy);
    __m256i x8 = _mm256_add_epi32(_mm256_set1_epi32(w.fx), _mm256_mullo_epi32(lanes, dx));
    __m256i y8 = _mm256_add_epi32(_mm256_set1_epi32(w.fy), _mm256_mullo_epi32(lanes, dy));
    const __m256i stepX = _mm256_slli_epi32(dx, 3), stepY = _mm256_slli_epi32(dy, 3);
    int i = 0;
    if (ALIGNED && w.dfx >= -65536 && w.dfx <= 65536) {
        // Eight steps of at most a texel span at most eight texels: those from the lower end.
        const Color32* base = row;
        for (; i + 8 <= n; i += 8) {
            const __m256i k = _mm256_srli_epi32(x8, 16);
            const int k0 = _mm256_cvtsi256_si32(k);
            const int k7 = _mm256_extract_epi32(k, 7);
            const int lo = std::min(k0, k7);
            if (lo + 7 > w.box.x1) break;  // the eight would read past the box
            const __m256i texels = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(base + lo));
            const __m256i picked =
                _mm256_permutevar8x32_epi32(texels, _mm256_sub_epi32(k, _mm256_set1_epi32(lo)));
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(line + i), picked);
            x8 = _mm256_add_epi32(x8, stepX);
        }
        return i;
    }
    const __m256i weights = _mm256_set1_epi32(static_cast<int>(w.stride << 16 | 1));
    const int* base = reinterpret_cast<const int*>(ALIGNED ? row : w.texels);
    for (; i + 8 <= n; i += 8) {
        __m256i k = _mm256_srli_epi32(x8, 16);
        if (!ALIGNED) {
            k = _mm256_madd_epi16(
                _mm256_or_si256(k, _mm256_slli_epi32(_mm256_srai_epi32(y8, 16), 16)), weights);
            y8 = _mm256_add_epi32(y8, stepY);
        }
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(line + i),
                            _mm256_i32gather_epi32(base, k, 4));
        x8 = _mm256_add_epi32(x8, stepX);
    }
    return i;
}
#endif

// `n` texels of the walk into `line`. ALIGNED: all on one texel row; SAFE: all inside the box.
template <bool ALIGNED, bool SAFE>
void GatherAs(const TexelWalk& w, int n, uint32_t* line) {
    const TexelBox b = w.box;
    const Color32* row =
        w.texels + static_cast<size_t>(std::clamp(w.fy >> 16, b.y0, b.y1)) * w.stride;
    int32_t fx = w.fx, fy = w.fy;
    int i = 0;
#if defined(TWOFOLD_AVX2_KERNELS)
    if (SAFE && n >= 8 && Avx2On()) {
        i = GatherAvx2<ALIGNED>(w, row, n, line);
        fx += i * w.dfx, fy += i * w.dfy;  // both inside the box, so no overflow
    }
#endif
#if defined(__SSE2__)
    if (SAFE && n - i >= 4) {
        // Texel indices four at a time; turned walks add y x stride by one multiply-add of
        // 16-bit pairs, as the box keeps both below 32768. Lanes past the span may wrap unused.
        const __m128i dx = _mm_set1_epi32(w.dfx), dy = _mm_set1_epi32(w.dfy);
        const __m128i dx2 = _mm_add_epi32(dx, dx), dy2 = _mm_add_epi32(dy, dy);
        __m128i x4 = _mm_unpacklo_epi64(_mm_unpacklo_epi32(_mm_setzero_si128(), dx),
                                        _mm_unpacklo_epi32(dx2, _mm_add_epi32(dx2, dx)));
        __m128i y4 = _mm_unpacklo_epi64(_mm_unpacklo_epi32(_mm_setzero_si128(), dy),
                                        _mm_unpacklo_epi32(dy2, _mm_add_epi32(dy2, dy)));
        x4 = _mm_add_epi32(x4, _mm_set1_epi32(fx)), y4 = _mm_add_epi32(y4, _mm_set1_epi32(fy));
        const __m128i stepX = _mm_add_epi32(dx2, dx2), stepY = _mm_add_epi32(dy2, dy2);
        const __m128i weights = _mm_set1_epi32(static_cast<int>(w.stride << 16 | 1));
        const Color32* base = ALIGNED ? row : w.texels;
        alignas(16) int32_t index[4];
        const int first = i;
        for (; i + 4 <= n; i += 4) {
            __m128i k = _mm_srli_epi32(x4, 16);
            if (!ALIGNED) {
                k = _mm_madd_epi16(_mm_or_si128(k, _mm_slli_epi32(_mm_srai_epi32(y4, 16), 16)),
                                   weights);
                y4 = _mm_add_epi32(y4, stepY);
            }
            _mm_store_si128(reinterpret_cast<__m128i*>(index), k);
            line[i] = Load(base + index[0]);
            line[i + 1] = Load(base + index[1]);
            line[i + 2] = Load(base + index[2]);
            line[i + 3] = Load(base + index[3]);
            x4 = _mm_add_epi32(x4, stepX);
        }
        fx += (i - first) * w.dfx, fy += (i - first) * w.dfy;
    }
#endif
    for (; i < n; ++i) {
        int ix = fx >> 16;
        if (!SAFE) ix = std::clamp(ix, b.x0, b.x1);
        if (ALIGNED) {
            line[i] = Load(row + ix);
        } else {
            int iy = fy >> 16;
            if (!SAFE) iy = std::clamp(iy, b.y0, b.y1);
            line[i] = Load(w.texels + static_cast<size_t>(iy) * w.stride + ix);
            fy += w.dfy;
        }
        fx += w.dfx;
    }
}

template <bool ALIGNED>
void Gather(TexelWalk w, int n, uint32_t* line) {
    // Coordinates are linear along the span, so in range at both ends means in range.
    const auto inBox = [&](int32_t x, int32_t y) {
        return (x >> 16) >= w.box.x0 && (x >> 16) <= w.box.x1 && (y >> 16) >= w.box.y0 &&
               (y >> 16) <= w.box.y1;
    };
    const int last = n - 1;
    if (inBox(w.fx, w.fy) && inBox(w.fx + w.dfx * last, w.fy + w.dfy * last)) {
        return GatherAs<ALIGNED, true>(w, n, line);
    }
    // Rounding at the quad's edges can put an end a hair outside: clamp just the ends.
    if (n < 3 || !inBox(w.fx + w.dfx, w.fy + w.dfy) ||
        !inBox(w.fx + w.dfx * (last - 1), w.fy + w.dfy * (last - 1))) {
        return GatherAs<ALIGNED, false>(w, n, line);
    }
    GatherAs<ALIGNED, false>(w, 1, line);
    TexelWalk end = w;
    end.fx = w.fx + w.dfx * last, end.fy = w.fy + w.dfy * last;
    GatherAs<ALIGNED, false>(end, 1, line + last);
    w.fx += w.dfx, w.fy += w.dfy;
    GatherAs<ALIGNED, true>(w, n - 2, line + 1);
}

// Whether walks of n steps of dx from x0 and from x1 cross the same texel columns (16.16).
bool SameTexels(int32_t x0, int32_t x1, int32_t dx, int n) {
    uint32_t a = static_cast<uint32_t>(x0), b = static_cast<uint32_t>(x1);
    bool same = true;
    for (int i = 0; i < n; ++i) {
        same &= (static_cast<int32_t>(a) >> 16) == (static_cast<int32_t>(b) >> 16);
        a += static_cast<uint32_t>(dx), b += static_cast<uint32_t>(dx);
    }
    return same;
}

// Applies the tint to gathered texels; the alpha byte becomes the opacity to draw with.
void TintLine(uint32_t* line, int n, RowMode mode, RowTint tint) {
    if (mode == RowMode::Opaque) return;
    int i = 0;
#if defined(__SSE2__)
    const __m128i bias = _mm_set1_epi16(128), scale = _mm_set1_epi16(257);
    if (mode == RowMode::Faded) {
        const __m128i ta = _mm_set1_epi32(static_cast<int>(tint.a));
        const __m128i rgb = _mm_set1_epi32(0x00FFFFFF);
        for (; i + 4 <= n; i += 4) {
            __m128i* p = reinterpret_cast<__m128i*>(line + i);
            const __m128i t = _mm_loadu_si128(p);
            // Div255(a x tint) in the low half of each lane; the high halves stay 0.
            const __m128i x =
                _mm_add_epi16(_mm_mullo_epi16(_mm_srli_epi32(t, 24), ta), _mm_set1_epi32(128));
            const __m128i a = _mm_mulhi_epu16(x, _mm_set1_epi32(257));
            _mm_storeu_si128(p, _mm_or_si128(_mm_and_si128(t, rgb), _mm_slli_epi32(a, 24)));
        }
    } else {
        const __m128i zero = _mm_setzero_si128();
        const __m128i t16 = _mm_set_epi16(static_cast<short>(tint.a), static_cast<short>(tint.b),
                                          static_cast<short>(tint.g), static_cast<short>(tint.r),
                                          static_cast<short>(tint.a), static_cast<short>(tint.b),
                                          static_cast<short>(tint.g), static_cast<short>(tint.r));
        const auto half = [&](__m128i c) {
            return _mm_mulhi_epu16(_mm_add_epi16(_mm_mullo_epi16(c, t16), bias), scale);
        };
        for (; i + 4 <= n; i += 4) {
            __m128i* p = reinterpret_cast<__m128i*>(line + i);
            const __m128i t = _mm_loadu_si128(p);
            _mm_storeu_si128(p, _mm_packus_epi16(half(_mm_unpacklo_epi8(t, zero)),
                                                 half(_mm_unpackhi_epi8(t, zero))));
        }
    }
#endif
    for (; i < n; ++i) {
        const uint32_t t = line[i];
        const uint32_t a = Div255((t >> 24) * tint.a);
        if (mode == RowMode::Faded) {
            line[i] = (t & 0x00FFFFFFu) | (a << 24);
        } else {
            line[i] = Div255((t & 0xFF) * tint.r) | Div255(((t >> 8) & 0xFF) * tint.g) << 8 |
                      Div255(((t >> 16) & 0xFF) * tint.b) << 16 | a << 24;
        }
    }
}

// A colour-only image shader over a line of tinted straight pixels; runs of one colour (the rule
// in pixel art) are shaded once. Clear pixels stay clear.
void ShadeLine(uint32_t* line, int n, Shader::PixelFunction shade, const Material& material) {
    uint32_t lastIn = 0, lastOut = 0;
    bool isKnown = false;
    for (int i = 0; i < n; ++i) {
        const uint32_t t = line[i];
        if ((t >> 24) == 0) continue;
        if (!isKnown || t != lastIn) {
            lastOut = Pack(Color32::From(shade(Unpack(t).ToColor(), {}, material)));
            lastIn = t, isKnown = true;
        }
        line[i] = lastOut;
    }
}

// BlendLine's SSE2 (or plain) form.
int BlendLinePlain(Color32* out, const uint32_t* line, int i, int end, int n) {
#if defined(__SSE2__)
    for (; i < end && i + 4 <= n; i += 4) {
        const __m128i t = _mm_loadu_si128(reinterpret_cast<const __m128i*>(line + i));
        __m128i* o = reinterpret_cast<__m128i*>(out + i);
        _mm_storeu_si128(o, Over4(t, _mm_loadu_si128(o), _mm_srli_epi32(t, 24)));
    }
#else
    static_cast<void>(n);
#endif
    for (; i < end; ++i) {
        const uint32_t t = line[i];
        if (t >> 24) OverPacked(out[i], t, t >> 24);
    }
    return i;
}

#if defined(TWOFOLD_AVX2_KERNELS)
TWOFOLD_AVX2 int BlendLineAvx2(Color32* out, const uint32_t* line, int i, int end, int n) {
    for (; i < end && i + 8 <= n; i += 8) {
        const __m256i t = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(line + i));
        __m256i* o = reinterpret_cast<__m256i*>(out + i);
        _mm256_storeu_si256(o, Over8(t, _mm256_loadu_si256(o), _mm256_srli_epi32(t, 24)));
    }
    return BlendLinePlain(out, line, i, end, n);
}
#endif

// A line drawn once: every group of four is checked for fully opaque or fully clear.
void DrawLineGroups(Color32* out, const uint32_t* line, int n) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i opaque = _mm_set1_epi32(255);
    for (; i + 4 <= n; i += 4) {
        const __m128i t = _mm_loadu_si128(reinterpret_cast<const __m128i*>(line + i));
        const __m128i a = _mm_srli_epi32(t, 24);
        __m128i* o = reinterpret_cast<__m128i*>(out + i);
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(a, opaque)) == 0xFFFF) {
            _mm_storeu_si128(o, t);
        } else if (_mm_movemask_epi8(_mm_cmpeq_epi32(a, _mm_setzero_si128())) != 0xFFFF) {
            _mm_storeu_si128(o, Over4(t, _mm_loadu_si128(o), a));
        }
    }
#endif
    rasterizer::BlendLine(out, line, i, n, n);
}

inline uint32_t AlphaOf(uint32_t packed) {
    return packed >> 24;
}
inline uint32_t AlphaOf(Color32 c) {
    return c.a;
}

// Bit i of `clear` / `opaque`: pixel i of the `count` (at most 64) has opacity 0 / 255. For packed
// pixels and texels alike (the opacity is the high byte of both).
template <class Pixel>
void AlphaMasksOf(const Pixel* line, int count, uint64_t& clear, uint64_t& opaque) {
    static_assert(sizeof(Pixel) == 4);
    int i = 0;
#if defined(__SSE2__)
    const __m128i full = _mm_set1_epi32(255), none = _mm_setzero_si128();
    for (; i + 4 <= count; i += 4) {
        const __m128i a =
            _mm_srli_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(line + i)), 24);
        clear |= static_cast<uint64_t>(_mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(a, none))))
                 << i;
        opaque |= static_cast<uint64_t>(_mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(a, full))))
                  << i;
    }
#endif
    for (; i < count; ++i) {
        const uint32_t a = AlphaOf(line[i]);
        clear |= static_cast<uint64_t>(a == 0) << i;
        opaque |= static_cast<uint64_t>(a == 255) << i;
    }
}

void AlphaMasksPlain(const uint32_t* line, int count, uint64_t& clear, uint64_t& opaque) {
    AlphaMasksOf(line, count, clear, opaque);
}

#if defined(TWOFOLD_AVX2_KERNELS)
TWOFOLD_AVX2 void AlphaMasksAvx2(const uint32_t* line, int count, uint64_t& clear,
                                 uint64_t& opaque) {
    const __m256i full = _mm256_set1_epi32(255), none = _mm256_setzero_si256();
    int i = 0;
    for (; i + 8 <= count; i += 8) {
        const __m256i a =
            _mm256_srli_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(line + i)), 24);
        clear |= static_cast<uint64_t>(
                     _mm256_movemask_ps(_mm256_castsi256_ps(_mm256_cmpeq_epi32(a, none))))
                 << i;
        opaque |= static_cast<uint64_t>(
                      _mm256_movemask_ps(_mm256_castsi256_ps(_mm256_cmpeq_epi32(a, full))))
                  << i;
    }
    uint64_t restClear = 0, restOpaque = 0;
    AlphaMasksPlain(line + i, count - i, restClear, restOpaque);
    if (i < 64) clear |= restClear << i, opaque |= restOpaque << i;
}
#endif

void AlphaMasks(const uint32_t* line, int count, uint64_t& clear, uint64_t& opaque) {
#if defined(TWOFOLD_AVX2_KERNELS)
    if (Avx2On()) return AlphaMasksAvx2(line, count, clear, opaque);
#endif
    AlphaMasksPlain(line, count, clear, opaque);
}

// The runs of one kind (wholly clear, opaque, partly clear) of the items [begin, end), each not
// wholly clear to `fn(first, end, opaque)` in order. `masks(at, count, clear, opaque)` gives, for
// the `count` (at most 64) items from `at`, a bit mask of the clear ones and one of the opaque
// ones: a run ends at the first item of another kind, found by counting zeros.
template <class Masks, class Fn>
void ForEachKindRun(int begin, int end, Masks&& masks, Fn&& fn) {
    enum Kind { NONE, CLEAR, OPAQUE, PARTIAL };
    Kind kind = NONE;
    int first = begin;
    for (int word = begin; word < end; word += 64) {
        const int count = std::min(64, end - word);
        const uint64_t valid = count == 64 ? ~uint64_t{0} : (uint64_t{1} << count) - 1;
        uint64_t clear = 0, opaque = 0;
        masks(word, count, clear, opaque);
        const uint64_t partial = ~(clear | opaque) & valid;
        for (int pos = 0; pos < count;) {
            if (kind == NONE) {
                const uint64_t bit = uint64_t{1} << pos;
                kind = clear & bit ? CLEAR : opaque & bit ? OPAQUE : PARTIAL;
                first = word + pos;
            }
            const uint64_t same = kind == CLEAR ? clear : kind == OPAQUE ? opaque : partial;
            const uint64_t other = ~same & valid & (~uint64_t{0} << pos);
            if (other == 0) break;  // the run goes on into the next word
            pos = std::countr_zero(other);
            if (kind != CLEAR) fn(first, word + pos, kind == OPAQUE);
            kind = NONE;
        }
    }
    if (kind != NONE && kind != CLEAR) fn(first, end, kind == OPAQUE);
}

// The runs of a line's pixels [begin, end) that are opaque or partly clear, appended to `runs`;
// wholly clear ones are left out.
template <class Runs>
void FindRunsIn(const uint32_t* line, int begin, int end, Runs& runs) {
    ForEachKindRun(
        begin, end,
        [&](int at, int count, uint64_t& clear, uint64_t& opaque) {
            AlphaMasks(line + at, count, clear, opaque);
        },
        [&](int first, int last, bool opaque) {
            runs.push_back({first, last, opaque});
        });
}

// Bit i of `clear` / `opaque`: texel i of the `count` (at most 64) has opacity 0 / 255.
void TexelMasks(const Color32* texels, int count, uint64_t& clear, uint64_t& opaque) {
    AlphaMasksOf(texels, count, clear, opaque);
}

// BlendLine's groups of pixels run at most this far past the end they are given.
constexpr int BLEND_OVERRUN = 7;
// Wholly clear texels are left out of a line where their pixels are at least this many.
constexpr int CLEAR_GAP = 16;

// Of a walk of n pixels along one texel row that steps forward by at most a texel a pixel, the
// ranges [p0, p1) of pixels outside which every pixel picks a wholly clear texel (each clear
// gap at least CLEAR_GAP pixels), in order, to `fn`; none for a wholly clear line. `kinds` gets
// the pixels of each run of opaque or of translucent texels, in order. False, with no call, for
// other walks. The pixels picked are those of Gather's walk.
template <class Fn, class KindFn>
bool ForEachIsland(const TexelWalk& w, int n, Fn&& fn, KindFn&& kinds) {
    if (w.dfx <= 0 || w.dfx > 65536 || n <= 0) return false;
    const int64_t fx = w.fx, dfx = w.dfx, lastFx = fx + dfx * (n - 1);
    if (lastFx > INT32_MAX) return false;  // the 32-bit walk of the gather would wrap
    const TexelBox& b = w.box;
    const auto texelAt = [&](int64_t f) {
        return std::clamp(static_cast<int>(f >> 16), b.x0, b.x1);
    };
    const int t0 = texelAt(fx), t1 = texelAt(lastFx);
    // The first pixel on texel t (t0 < t <= t1): every texel between is met, as steps are short.
    const auto firstOn = [&](int t) {
        const int64_t ahead = (static_cast<int64_t>(t) << 16) - fx;
        return static_cast<int>((ahead + dfx - 1) / dfx);
    };
    const Color32* row =
        w.texels + static_cast<size_t>(std::clamp(w.fy >> 16, b.y0, b.y1)) * w.stride;
    int from = 0, to = -1;                               // the range not yet given
    const auto solid = [&](int a, int c, bool opaque) {  // texels [a, c) of one kind, not clear
        const int p0 = a == t0 ? 0 : firstOn(a), p1 = c > t1 ? n : firstOn(c);
        kinds(p0, p1, opaque);
        if (to >= 0 && p0 - to < CLEAR_GAP) {
            to = p1;
            return;
        }
        if (to >= 0) fn(from, to);
        from = p0, to = p1;
    };
    ForEachKindRun(
        t0, t1 + 1,
        [&](int at, int count, uint64_t& clear, uint64_t& opaque) {
            TexelMasks(row + at, count, clear, opaque);
        },
        solid);
    if (to >= 0) fn(from, to);
    return true;
}

}  // namespace

namespace rasterizer {

bool HasAvx2() {
#if defined(TWOFOLD_AVX2_KERNELS)
    static const bool has = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2") != 0;
    }();
    return has;
#else
    return false;
#endif
}

bool UsesAvx2() {
    return Avx2On();
}

void UseAvx2(bool on) {
    Avx2On() = on && HasAvx2();
}

#if defined(TWOFOLD_AVX2_KERNELS)
namespace {
TWOFOLD_AVX2 void FillAvx2(Color32* out, size_t n, Color32 c) {
    const __m256i v = _mm256_set1_epi32(static_cast<int>(Pack(c)));
    size_t i = 0;
    for (; i + 8 <= n; i += 8)
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), v);
    FillPixels(out + i, n - i, c);
}
}  // namespace
#endif

void Fill(Color32* out, size_t n, Color32 c) {
#if defined(TWOFOLD_AVX2_KERNELS)
    if (Avx2On()) return FillAvx2(out, n, c);
#endif
    FillPixels(out, n, c);
}

int BlendLine(Color32* out, const uint32_t* line, int i, int end, int n) {
#if defined(TWOFOLD_AVX2_KERNELS)
    if (Avx2On()) return BlendLineAvx2(out, line, i, end, n);
#endif
    return BlendLinePlain(out, line, i, end, n);
}

}  // namespace rasterizer

bool Rasterizer::FrameBox(const QuadParams& quad, std::span<const ClipQuad> clips, int& colLo,
                          int& colHi, int& rowLo, int& rowHi) const {
    float x0, y0, x1, y1;
    ExtendBounds(quad.localToFrame, quad.local, x0, y0, x1, y1);
    for (const ClipQuad& clip : clips) {
        float cx0, cy0, cx1, cy1;
        ExtendBounds(clip.frameToUnit.Inverse(), {0, 0, 1, 1}, cx0, cy0, cx1, cy1);
        x0 = std::max(x0, cx0), y0 = std::max(y0, cy0);
        x1 = std::min(x1, cx1), y1 = std::min(y1, cy1);
    }
    colLo = std::max(0, FloorSafe(x0));
    colHi = std::min(target_.Width(), CeilSafe(x1) + 1);
    rowLo = std::max(0, FloorSafe(y0));
    rowHi = std::min(target_.Height(), CeilSafe(y1) + 1);
    return colLo < colHi && rowLo < rowHi;
}

template <class PixelFn>
void Rasterizer::ForEachSpan(const QuadParams& quad, const Affine2D& unit, Scratch& s,
                             PixelFn&& fn) const {
    int colLo, colHi, rowLo, rowHi;
    if (!FrameBox(quad, s.clips, colLo, colHi, rowLo, rowHi)) return;
    rowLo = std::max(rowLo, s.bandLo), rowHi = std::min(rowHi, s.bandHi);
    if (rowLo >= rowHi || colHi <= s.colLo || colLo >= s.colHi) return;
    // The quad's own bounds first, then those of every clip.
    std::vector<SpanBound>& bounds = s.bounds;
    bounds.clear();
    bounds.push_back(BoundOf(unit.a, unit.c, unit.tx));
    bounds.push_back(BoundOf(unit.b, unit.d, unit.ty));
    for (const ClipQuad& clip : s.clips) {
        const Affine2D& m = clip.frameToUnit;
        bounds.push_back(BoundOf(m.a, m.c, m.tx));
        bounds.push_back(BoundOf(m.b, m.d, m.ty));
    }
    // Bounds that do not change along y (unturned quads) narrow the columns once.
    int spanLo = colLo, spanHi = colHi;
    size_t kept = 0;
    for (const SpanBound& b : bounds) {
        if (b.c == 0.0 && !b.flat) {
            if (!Narrow(b, 0.0, spanLo, spanHi)) return;
        } else {
            bounds[kept++] = b;
        }
    }
    bounds.resize(kept);
    for (int row = rowLo; row < rowHi; ++row) {
        const double yc = row + 0.5;
        int lo = spanLo, hi = spanHi;
        bool visible = true;
        for (const SpanBound& b : bounds) {
            if (!Narrow(b, yc, lo, hi)) {
                visible = false;
                break;
            }
        }
        if (!visible) continue;
        // Pixels outside the drawn columns are left alone, but the span's walk still starts at
        // its own first pixel, so the pixels inside come out as when the whole span is drawn.
        const int drawLo = std::max(lo, s.colLo), drawHi = std::min(hi, s.colHi);
        if (drawLo >= drawHi) continue;
        const float xc = lo + 0.5f;
        const float u = unit.a * xc + unit.c * static_cast<float>(yc) + unit.tx;
        const float v = unit.b * xc + unit.d * static_cast<float>(yc) + unit.ty;
        fn(row, lo, drawLo, drawHi, u, v, unit.a, unit.b);
    }
}

bool Rasterizer::PixelMap(const QuadParams& quad, std::vector<std::pair<int, int>>& columns,
                          std::vector<std::pair<int, int>>& rows, int& colLo, int& colHi,
                          int& rowLo, int& rowHi) const {
    // The same tests, in the same arithmetic, as DrawNow, ForEachSpan and DrawFast: only an
    // unturned quad of the fast path without clips qualifies.
    if (quad.local.width == 0.0f || quad.local.height == 0.0f) return false;
    if (quad.localToFrame.Determinant() == 0.0f || quad.tint.a <= 0.0f) return false;
    const Texture* tex = quad.texture;
    if (tex && (tex->Width() <= 0 || tex->Height() <= 0)) return false;
    const Affine2D unit = UnitOf(quad.local) * quad.localToFrame.Inverse();
    for (const float v : {unit.a, unit.b, unit.c, unit.d, unit.tx, unit.ty}) {
        if (!std::isfinite(v)) return false;
    }
    if (unit.b != 0.0f || unit.c != 0.0f) return false;
    const Shader* shader = quad.shader;
    const bool alpha = !shader || shader->Blend() == BlendMode::Alpha;
    const bool shades = shader && shader->Pixel() && quad.material;
    if (!alpha || (shades && !shader->IsColourOnly())) return false;
    const auto sane = [](float v) { return std::fabs(v) < 1e6f; };
    if (tex && !(tex->Width() < 32768 && tex->Height() < 32768 && sane(unit.a) && sane(unit.b) &&
                 sane(unit.c) && sane(unit.d) && sane(unit.tx) && sane(unit.ty)))
        return false;
    if (quad.radial || quad.repeat || (tex && tex->filter != FilterMode::Point)) return false;
    const SpanBound across = BoundOf(unit.a, unit.c, unit.tx);
    const SpanBound down = BoundOf(unit.b, unit.d, unit.ty);
    if (across.flat || !down.flat) return false;
    if (!FrameBox(quad, {}, colLo, colHi, rowLo, rowHi)) return false;
    if (!Narrow(across, 0.0, colLo, colHi)) return false;
    const double ux = unit.a, uy = unit.c, u0 = unit.tx, vx = unit.b, vy = unit.d, v0 = unit.ty;
    const auto fixed32 = [](double f) {
        const double scaled = f * 4294967296.0;
        return static_cast<int64_t>(scaled + (scaled >= 0.0 ? 0.5 : -0.5));
    };
    const auto to16 = [](int64_t f) { return static_cast<int32_t>((f + 0x8000) >> 16); };
    const Rect s = quad.source;
    const TexelBox box = tex ? BoxOf(*tex, s) : TexelBox{0, 0, 0, 0};
    const int64_t fxX = fixed32(s.width * ux), fxY = fixed32(s.width * uy);
    const int64_t fxC = fixed32(s.x + s.width * (u0 + 0.5 * (ux + uy)));
    const int64_t fyX = fixed32(-s.height * vx), fyY = fixed32(-s.height * vy);
    const int64_t fyC = fixed32(s.y + s.height * (1.0 - v0 - 0.5 * (vx + vy)));
    const int32_t dfx = to16(fxX);
    // Rows: the drawn ones are one run (the test is linear in the row); where along it the
    // texel row changes, and to which.
    const auto drawn = [&](int row) {
        int lo = colLo, hi = colHi;
        return Narrow(down, row + 0.5, lo, hi);
    };
    int drawnLo = rowHi, drawnHi = rowLo;
    const double f0 = down.c * (rowLo + 0.5) + down.t, f1 = down.c * (rowHi - 0.5) + down.t;
    if (down.c >= 0.0 ? (f1 < 0.0 || f0 >= 1.0) : (f0 < 0.0 || f1 >= 1.0)) return false;
    {
        // f >= 0 and f < 1 each flip at most once along the rows: find where.
        const auto firstWhere = [&](auto&& test) {
            int lo = rowLo, hi = rowHi;  // the first row where `test` holds, or rowHi
            while (lo < hi) {
                const int mid = lo + (hi - lo) / 2;
                if (test(mid)) {
                    hi = mid;
                } else {
                    lo = mid + 1;
                }
            }
            return lo;
        };
        const auto f = [&](int row) { return down.c * (row + 0.5) + down.t; };
        if (down.c >= 0.0) {
            drawnLo = firstWhere([&](int row) { return f(row) >= 0.0; });
            drawnHi = firstWhere([&](int row) { return !(f(row) < 1.0); });
        } else {
            drawnLo = firstWhere([&](int row) { return f(row) < 1.0; });
            drawnHi = firstWhere([&](int row) { return !(f(row) >= 0.0); });
        }
    }
    if (drawnLo >= drawnHi || !drawn(drawnLo) || !drawn(drawnHi - 1)) return false;
    // Each drawn row's texel row, as DrawFast finds it.
    rows.clear();
    const int64_t fyRow = fyC + fyX * colLo;
    int last = INT32_MIN;
    for (int row = drawnLo; row < drawnHi; ++row) {
        const int32_t fy = to16(fyRow + fyY * row);
        const int texRow = tex ? std::clamp(fy >> 16, box.y0, box.y1) : 0;
        if (texRow != last) rows.emplace_back(row, texRow);
        last = texRow;
    }
    // Columns: where along the span the texel column changes, and to which.
    columns.clear();
    const uint32_t fx0 = static_cast<uint32_t>(to16(fxC + fxX * colLo + fxY * 0));
    last = INT32_MIN;
    for (int x = colLo; x < colHi; ++x) {
        const int32_t fx = static_cast<int32_t>(fx0 + static_cast<uint32_t>(x - colLo) *
                                                          static_cast<uint32_t>(dfx));
        const int texCol = tex ? std::clamp(fx >> 16, box.x0, box.x1) : 0;
        if (texCol != last) columns.emplace_back(x, texCol);
        last = texCol;
    }
    rowLo = drawnLo, rowHi = drawnHi;
    return true;
}

void Rasterizer::DrawNow(const QuadParams& quad, Scratch& s) const {
    if (quad.local.width == 0.0f || quad.local.height == 0.0f) return;
    if (quad.localToFrame.Determinant() == 0.0f || quad.tint.a <= 0.0f) return;
    if (quad.texture && (quad.texture->Width() <= 0 || quad.texture->Height() <= 0)) return;
    const Affine2D unit = UnitOf(quad.local) * quad.localToFrame.Inverse();
    for (const float v : {unit.a, unit.b, unit.c, unit.d, unit.tx, unit.ty}) {
        if (!std::isfinite(v)) return;  // a degenerate transform shows nothing
    }
    const Shader* shader = quad.shader;
    const bool alpha = !shader || shader->Blend() == BlendMode::Alpha;
    // Image shaders run only with a material, as in the generic path.
    const bool shades = shader && shader->Pixel() && quad.material;
    const Shader::PixelFunction shade =
        shades && shader->IsColourOnly() ? shader->Pixel() : nullptr;
    const bool plain = alpha && (!shades || shade);
    // 16.16 texel coordinates hold textures up to 32767 pixels a side and sane scales.
    const auto sane = [](float v) { return std::fabs(v) < 1e6f; };
    const bool small =
        !quad.texture ||
        (quad.texture->Width() < 32768 && quad.texture->Height() < 32768 && sane(unit.a) &&
         sane(unit.b) && sane(unit.c) && sane(unit.d) && sane(unit.tx) && sane(unit.ty));
    if (plain && small && !quad.radial && !quad.repeat &&
        (!quad.texture || quad.texture->filter == FilterMode::Point)) {
        DrawFast(quad, unit, shade, s);
    } else {
        DrawGeneric(quad, unit, s);
    }
}

void Rasterizer::DrawFast(const QuadParams& quad, const Affine2D& unit, Shader::PixelFunction shade,
                          Scratch& sc) const {
    const auto channel = [](float c) {
        return static_cast<uint32_t>(std::lround(Mathf::Clamp01(c) * 255.0f));
    };
    // An untextured quad is one colour: shade it once.
    const Color tintColor =
        shade && !quad.texture ? shade(quad.tint, {}, *quad.material) : quad.tint;
    if (!quad.texture) shade = nullptr;
    const uint32_t tr = channel(tintColor.r), tg = channel(tintColor.g), tb = channel(tintColor.b),
                   ta = channel(tintColor.a);
    if (ta == 0) return;
    Color32* frame = out_;
    const int width = target_.Width();
    if (!quad.texture) {
        const uint32_t solid = Pack(Color32{static_cast<uint8_t>(tr), static_cast<uint8_t>(tg),
                                            static_cast<uint8_t>(tb), 255});
        ForEachSpan(quad, unit, sc, [&](int row, int, int lo, int hi, float, float, float, float) {
            Color32* out = frame + static_cast<size_t>(row) * width;
            if (ta == 255) {
                rasterizer::Fill(out + lo, static_cast<size_t>(hi - lo), Unpack(solid));
                return;
            }
            int x = lo;
#if defined(__SSE2__)
            const __m128i s4 = _mm_set1_epi32(static_cast<int>(solid));
            const __m128i a4 = _mm_set1_epi32(static_cast<int>(ta));
            for (; x + 4 <= hi; x += 4) {
                __m128i* o = reinterpret_cast<__m128i*>(out + x);
                _mm_storeu_si128(o, Over4(s4, _mm_loadu_si128(o), a4));
            }
#endif
            for (; x < hi; ++x)
                OverPacked(out[x], solid, ta);
        });
        return;
    }
    const Texture& tex = *quad.texture;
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
    TexelWalk walk{tex.Pixels(), static_cast<size_t>(tex.Width()), 0, 0, to16(fxX),
                   to16(fyX),    BoxOf(tex, quad.source)};
    if (sc.line.size() < static_cast<size_t>(width)) sc.line.resize(static_cast<size_t>(width));
    uint32_t* line = sc.line.data();
    const TexelBox& box = walk.box;
    const int boxRows = box.y1 - box.y0 + 1;
    // Unturned quads keep every row on one texel row: such lines are kept, tinted and cut into
    // runs, for all rows and quads drawn alike. Sets stay small to fit the cache.
    const bool shareLines = walk.dfy == 0 && boxRows <= 1024;
    LineSet* set = nullptr;
    const auto findSet = [&](int32_t fx, int n) -> LineSet* {
        if (static_cast<int64_t>(n) * boxRows > 16384) return nullptr;
        const std::array<int32_t, 9> key{static_cast<int32_t>(walk.stride),
                                         box.x0,
                                         box.x1,
                                         box.y0,
                                         box.y1,
                                         walk.dfx,
                                         static_cast<int32_t>(mode),
                                         static_cast<int32_t>(tr | tg << 8 | tb << 16 | ta << 24),
                                         n};
        for (size_t k = 0; k < sc.lineSetCount; ++k) {
            LineSet& known = sc.lineSets[k];
            if (known.texels != walk.texels || known.key != key || known.shade != shade) continue;
            const auto end = known.starts.begin() + known.startCount;
            if (std::find(known.starts.begin(), end, fx) != end) return &known;
            // Starts a rounding hair apart usually pick the very same texels.
            if (SameTexels(known.starts[0], fx, walk.dfx, n)) {
                if (known.startCount < known.starts.size()) known.starts[known.startCount++] = fx;
                return &known;
            }
        }
        constexpr size_t MAX_SETS = 8;
        if (sc.lineSets.size() < MAX_SETS) sc.lineSets.resize(MAX_SETS);
        LineSet& fresh = sc.lineSets[sc.nextLineSet];
        sc.nextLineSet = (sc.nextLineSet + 1) % MAX_SETS;
        sc.lineSetCount =
            std::max(sc.lineSetCount, sc.nextLineSet == 0 ? MAX_SETS : sc.nextLineSet);
        fresh.texels = walk.texels, fresh.key = key, fresh.n = n;
        fresh.shade = shade;
        fresh.starts[0] = fx, fresh.startCount = 1;
        // Only rows made ready are read: a longer buffer is kept as it is, not cleared again.
        const size_t pixels = static_cast<size_t>(n) * boxRows;
        if (fresh.pixels.size() < pixels) fresh.pixels.resize(pixels);
        fresh.runs.resize(static_cast<size_t>(boxRows));
        fresh.ready.assign(static_cast<size_t>(boxRows), 0);
        return &fresh;
    };
    // A line's pixels tinted, shaded and cut into runs; of walks it can follow, only the ranges
    // that may show are gathered (with what BlendLine may read past them), as a layer is mostly
    // wholly clear texels.
    const auto prepare = [&](uint32_t* to, int n, std::vector<LineRun>& runs) {
        runs.clear();
        // Unfaded and unshaded, each pixel is as opaque, translucent or clear as its texel: the
        // runs are those of the texels.
        bool keepsKinds = ta == 255 && !shade;
        const auto part = [&](int p0, int p1, int end) {
            TexelWalk from = walk;
            from.fx =
                static_cast<int32_t>(static_cast<uint32_t>(walk.fx) +
                                     static_cast<uint32_t>(p0) * static_cast<uint32_t>(walk.dfx));
            Gather<true>(from, end - p0, to + p0);
            TintLine(to + p0, end - p0, mode, tint);
            if (shade) ShadeLine(to + p0, end - p0, shade, *quad.material);
            if (!keepsKinds) FindRunsIn(to, p0, p1, runs);
        };
        const bool split = ForEachIsland(
            walk, n, [&](int p0, int p1) { part(p0, p1, std::min(n, p1 + BLEND_OVERRUN)); },
            [&](int p0, int p1, bool opaque) {
                if (keepsKinds) runs.push_back({p0, p1, opaque});
            });
        if (!split) {
            keepsKinds = false;
            part(0, n, n);
        }
    };
    int32_t setFx = 0;
    int32_t lineFx = 0;
    int lineRow = -1, lineN = -1;  // what `line` holds
    ForEachSpan(
        quad, unit, sc, [&](int row, int spanLo, int lo, int hi, float, float, float, float) {
            const int n = hi - lo;
            if (n <= 0) return;
            Color32* out = frame + static_cast<size_t>(row) * width + lo;
            // The walk from the span's first pixel, stepped on to the first drawn one.
            const int64_t skipped = lo - spanLo;
            walk.fx =
                static_cast<int32_t>(static_cast<uint32_t>(to16(fxC + fxX * spanLo + fxY * row)) +
                                     static_cast<uint32_t>(skipped * walk.dfx));
            walk.fy =
                static_cast<int32_t>(static_cast<uint32_t>(to16(fyC + fyX * spanLo + fyY * row)) +
                                     static_cast<uint32_t>(skipped * walk.dfy));
            if (!shareLines) {
                Gather<false>(walk, n, line);
                TintLine(line, n, mode, tint);
                if (shade) ShadeLine(line, n, shade, *quad.material);
                DrawLineGroups(out, line, n);
                return;
            }
            if (!set || setFx != walk.fx || set->n != n) set = findSet(walk.fx, n), setFx = walk.fx;
            if (!set) {
                // Rows of a stretched quad that pick the same texels draw the line they share.
                const int texRow = std::clamp(walk.fy >> 16, box.y0, box.y1);
                if (walk.fx != lineFx || texRow != lineRow || n != lineN) {
                    prepare(line, n, sc.lineRuns);
                    lineFx = walk.fx, lineRow = texRow, lineN = n;
                }
                DrawRuns(out, line, sc.lineRuns, n);
                return;
            }
            const size_t texRow =
                static_cast<size_t>(std::clamp(walk.fy >> 16, box.y0, box.y1) - box.y0);
            uint32_t* kept = set->pixels.data() + texRow * static_cast<size_t>(n);
            std::vector<LineRun>& runs = set->runs[texRow];
            if (!set->ready[texRow]) {
                prepare(kept, n, runs);
                set->ready[texRow] = 1;
            }
            DrawRuns(out, kept, runs, n);
        });
}

void Rasterizer::FindRuns(const uint32_t* line, int n, std::vector<LineRun>& runs) {
    runs.clear();
    FindRunsIn(line, 0, n, runs);
}

void Rasterizer::DrawRuns(Color32* out, const uint32_t* line, const std::vector<LineRun>& runs,
                          int n) {
    int done = 0;
    for (const LineRun& run : runs) {
        const int from = std::max(run.begin, done);
        if (from >= run.end) continue;
        if (run.copy) {
            std::memcpy(static_cast<void*>(out + from), line + from,
                        static_cast<size_t>(run.end - from) * sizeof(uint32_t));
            done = run.end;
        } else {
            done = rasterizer::BlendLine(out, line, from, run.end, n);
        }
    }
}

void Rasterizer::DrawGeneric(const QuadParams& quad, const Affine2D& unit, Scratch& sc) const {
    const Texture* tex = quad.texture;
    const TexelBox box = tex ? BoxOf(*tex, quad.source) : TexelBox{0, 0, 0, 0};
    const Rect s = quad.source;
    const Rect mr = quad.materialRect.width != 0.0f && quad.materialRect.height != 0.0f
                        ? quad.materialRect
                        : quad.local;
    const Affine2D materialUnit = UnitOf(mr) * quad.localToFrame.Inverse();
    const Shader* shader = quad.shader;
    const BlendMode blend = shader ? shader->Blend() : BlendMode::Alpha;
    Color32* frame = out_;
    const int width = target_.Width();
    ForEachSpan(
        quad, unit, sc,
        [&](int row, int spanLo, int lo, int hi, float u, float v, float du, float dv) {
            Color32* out = frame + static_cast<size_t>(row) * width;
            // u and v step from the span's first pixel, as when the whole span is drawn.
            for (int x = spanLo; x < lo; ++x)
                u += du, v += dv;
            for (int x = lo; x < hi; ++x, u += du, v += dv) {
                Color c = tex ? Sample(*tex, box, quad.repeat, s.x + u * s.width,
                                       s.y + (1.0f - v) * s.height)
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
                    d = Color32::From({dc.r + Mathf::Clamp01(c.r) * a,
                                       dc.g + Mathf::Clamp01(c.g) * a,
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

}  // namespace engine
