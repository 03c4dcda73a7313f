#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/RenderWorkers.h"
#include "engine/render/Texture.h"

using engine::Color;
using engine::Color32;
using engine::QuadParams;
using engine::Rasterizer;
using engine::RenderWorkers;
using engine::Texture;

namespace {

// Every opacity 0..255, then 1..3 again, so a line also ends in a group shorter than four.
constexpr int TEXELS = 259;
constexpr int LANES = 8;

int AlphaAt(int i) {
    return i < 256 ? i : i - 255;
}

Color32 TexelAt(int i) {
    return {static_cast<uint8_t>(i * 37 + 11), static_cast<uint8_t>(255 - i % 256),
            static_cast<uint8_t>(i * 91), static_cast<uint8_t>(AlphaAt(i))};
}

// Premultiplied pixels under the quad: opaque, clear, translucent and the extremes.
constexpr std::array<Color32, LANES> UNDER{{{0, 0, 0, 255},
                                            {255, 255, 255, 255},
                                            {10, 200, 90, 255},
                                            {0, 0, 0, 0},
                                            {60, 30, 90, 128},
                                            {200, 0, 128, 200},
                                            {1, 2, 3, 4},
                                            {128, 128, 128, 128}}};

uint32_t Div255(uint32_t x) {
    x += 128;
    return (x + (x >> 8)) >> 8;
}

uint32_t Channel(float c) {
    return static_cast<uint32_t>(std::lround(std::clamp(c, 0.0f, 1.0f) * 255.0f));
}

// Straight texel, tinted, over a premultiplied pixel, in 8-bit integer arithmetic.
Color32 Expected(Color32 texel, Color tint, Color32 d) {
    const bool white = Channel(tint.r) == 255 && Channel(tint.g) == 255 && Channel(tint.b) == 255;
    const auto tinted = [&](uint8_t c, float t) { return white ? c : Div255(c * Channel(t)); };
    const uint32_t r = tinted(texel.r, tint.r), g = tinted(texel.g, tint.g),
                   b = tinted(texel.b, tint.b), a = Div255(texel.a * Channel(tint.a));
    if (a == 0) return d;
    if (a == 255)
        return {static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b), 255};
    const uint32_t ia = 255 - a;
    return {static_cast<uint8_t>(Div255(r * a + d.r * ia)),
            static_cast<uint8_t>(Div255(g * a + d.g * ia)),
            static_cast<uint8_t>(Div255(b * a + d.b * ia)),
            static_cast<uint8_t>(a + Div255(d.a * ia))};
}

}  // namespace

// A line of every opacity over every kind of pixel equals the integer "over" of each pixel
// alone, whether the line is drawn across rows or, turned, down columns, at once or in bands.
TEST(Rasterizer, BlendingEveryOpacityMatchesTheIntegerOverOfEachPixel) {
    const auto texture = Texture::Create(TEXELS, 1);
    for (int i = 0; i < TEXELS; ++i)
        texture->SetPixel(i, 0, TexelAt(i));
    struct Case {
        const char* name;
        bool turned;
        Color tint;
    };
    const Case cases[] = {
        {"plain", false, Color(1, 1, 1, 1)},
        {"faded", false, Color(1, 1, 1, 0.6f)},
        {"tinted", false, Color(0.5f, 1, 0.25f, 0.8f)},
        {"plain turned", true, Color(1, 1, 1, 1)},
        {"faded turned", true, Color(1, 1, 1, 0.6f)},
        {"tinted turned", true, Color(0.5f, 1, 0.25f, 0.8f)},
    };
    for (const Case& c : cases) {
        for (const int threads : {0, 1, 4}) {  // 0: drawn at once, outside a batch
            SCOPED_TRACE(::testing::Message() << c.name << ", " << threads << " threads");
            RenderWorkers::SetThreadCount(std::max(threads, 1));
            // Texel i lies along x; turned, along y, with the pixels under it across.
            Texture target(c.turned ? LANES : TEXELS, c.turned ? TEXELS : LANES);
            const auto under = [&](int x, int y) { return UNDER[c.turned ? x : y]; };
            const auto texelOf = [&](int x, int y) { return c.turned ? y : x; };
            for (int y = 0; y < target.Height(); ++y) {
                for (int x = 0; x < target.Width(); ++x)
                    target.SetPixel(x, y, under(x, y));
            }
            QuadParams quad;
            quad.local = {0, 0, TEXELS, LANES};
            if (c.turned) quad.localToFrame = {0, 1, -1, 0, LANES, 0};
            quad.texture = texture.get();
            quad.source = {0, 0, TEXELS, 1};
            quad.tint = c.tint;
            Rasterizer raster(target);
            if (threads > 0) raster.BeginBatch();
            raster.DrawQuad(quad);
            if (threads > 0) raster.EndBatch();
            int wrong = 0;
            for (int y = 0; y < target.Height(); ++y) {
                for (int x = 0; x < target.Width(); ++x) {
                    const Color32 want = Expected(TexelAt(texelOf(x, y)), c.tint, under(x, y));
                    const Color32 got = target.GetPixel(x, y);
                    if (got != want && ++wrong <= 3) {
                        ADD_FAILURE() << "pixel " << x << "," << y << ": got " << int(got.r) << " "
                                      << int(got.g) << " " << int(got.b) << " " << int(got.a)
                                      << ", want " << int(want.r) << " " << int(want.g) << " "
                                      << int(want.b) << " " << int(want.a);
                    }
                }
            }
        }
    }
}

// An untextured quad of each opacity over opaque and translucent pixels, in groups of four and
// a shorter tail.
TEST(Rasterizer, PlainColourOfEveryOpacityMatchesTheIntegerOver) {
    constexpr int COLUMN = 5;
    Texture target(256 * COLUMN, 2);
    const Color32 under[2] = {{30, 160, 220, 255}, {40, 10, 70, 90}};
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < target.Width(); ++x)
            target.SetPixel(x, y, under[y]);
    }
    Rasterizer raster(target);
    const Color colour(0.9f, 0.2f, 0.6f, 1.0f);
    for (int a = 0; a < 256; ++a)
        raster.FillRect({static_cast<float>(a * COLUMN), 0, COLUMN, 2},
                        Color(colour.r, colour.g, colour.b, a / 255.0f));
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < target.Width(); ++x) {
            const int a = x / COLUMN;
            const Color32 texel{static_cast<uint8_t>(Channel(colour.r)),
                                static_cast<uint8_t>(Channel(colour.g)),
                                static_cast<uint8_t>(Channel(colour.b)), 255};
            const Color32 want = Expected(texel, Color(1, 1, 1, a / 255.0f), under[y]);
            ASSERT_EQ(target.GetPixel(x, y), want) << "opacity " << a << ", row " << y;
        }
    }
}
