#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/RasterizerCommon.h"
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

namespace {

// Opacities at the edges of the blend's arithmetic, and any other.
uint8_t EdgeAlpha(std::mt19937& random) {
    constexpr uint8_t EDGES[] = {0, 1, 254, 255};
    const uint32_t pick = random() % 6;
    return pick < 4 ? EDGES[pick] : static_cast<uint8_t>(random());
}

Color32 RandomTexel(std::mt19937& random) {
    return {static_cast<uint8_t>(random()), static_cast<uint8_t>(random()),
            static_cast<uint8_t>(random()), EdgeAlpha(random)};
}

// A premultiplied pixel: no channel above its alpha.
Color32 RandomPremultiplied(std::mt19937& random) {
    const uint8_t a = EdgeAlpha(random);
    const auto channel = [&] { return static_cast<uint8_t>(a == 0 ? 0 : random() % (a + 1u)); };
    return {channel(), channel(), channel(), a};
}

// Restores the vector kernels the processor has when a test ends.
struct KernelsRestored {
    ~KernelsRestored() { engine::rasterizer::UseAvx2(true); }
};

}  // namespace

// Lines of edge and random opacities over random pixels: each kernel blends every pixel it
// reaches (from the start, up to the end or a little past it, never past the line) by the
// integer "over" of that pixel alone, and leaves the rest.
TEST(Rasterizer, BothBlendKernelsGiveTheIntegerOverOfEachPixel) {
    namespace r = engine::rasterizer;
    const KernelsRestored restored;
    std::mt19937 random(59);
    for (const bool avx2 : {false, true}) {
        if (avx2 && !r::HasAvx2()) continue;
        r::UseAvx2(avx2);
        ASSERT_EQ(r::UsesAvx2(), avx2);
        for (int trial = 0; trial < 400; ++trial) {
            const int n = 1 + static_cast<int>(random() % 70);
            const int begin = static_cast<int>(random() % n);
            const int end = begin + 1 + static_cast<int>(random() % (n - begin));
            std::vector<uint32_t> line(static_cast<size_t>(n));
            std::vector<Color32> under(static_cast<size_t>(n)), out;
            for (int i = 0; i < n; ++i) {
                line[i] = engine::rasterizer::Pack(RandomTexel(random));
                under[i] = RandomPremultiplied(random);
            }
            out = under;
            const int stop = r::BlendLine(out.data(), line.data(), begin, end, n);
            SCOPED_TRACE(::testing::Message() << (avx2 ? "AVX2" : "plain") << ", " << n
                                              << " pixels, [" << begin << ", " << end << ")");
            ASSERT_GE(stop, end);
            ASSERT_LE(stop, n);
            for (int i = 0; i < n; ++i) {
                Color32 texel;
                std::memcpy(static_cast<void*>(&texel), &line[i], sizeof texel);
                const Color32 want = i >= begin && i < stop
                                         ? Expected(texel, Color(1, 1, 1, 1), under[i])
                                         : under[i];
                ASSERT_EQ(out[i], want) << "pixel " << i;
            }
        }
    }
}

// A busy frame of quads that take every gathering and blending path (stretched, shrunk, flipped,
// turned, tinted, faded, cut at the texture's edge) is the same with the AVX2 kernels and
// without, on one thread and four.
TEST(Rasterizer, Avx2KernelsDrawTheSameFrameAsThePlainOnes) {
    namespace r = engine::rasterizer;
    if (!r::HasAvx2()) GTEST_SKIP() << "no AVX2 on this processor";
    const KernelsRestored restored;
    std::mt19937 random(7);
    // Runs of each kind of opacity, some longer than 64 pixels, so lines hold every kind of run.
    const auto texture = Texture::Create(150, 90);
    for (int y = 0; y < texture->Height(); ++y) {
        for (int x = 0; x < texture->Width();) {
            const int run = 1 + static_cast<int>(random() % 80);
            const uint32_t kind = random() % 4;
            for (int i = 0; i < run && x < texture->Width(); ++i, ++x) {
                Color32 c = RandomTexel(random);
                if (kind < 3) c.a = kind == 0 ? 0 : kind == 1 ? 255 : 1 + random() % 254;
                texture->SetPixel(x, y, c);
            }
        }
    }
    struct Case {
        const char* name;
        engine::Affine2D localToFrame;
        engine::Rect source;
        Color tint;
    };
    const Case cases[] = {
        {"stretched 3x", {3.08f, 0, 0, 3.08f, 5, 7}, {0, 0, 100, 60}, Color(1, 1, 1, 1)},
        {"stretched, faded", {2.5f, 0, 0, 2.5f, -40, 3}, {10, 5, 120, 80}, Color(1, 1, 1, 0.6f)},
        {"one to one, tinted", {1, 0, 0, 1, 20, 30}, {0, 0, 150, 90}, Color(0.5f, 1, 0.2f, 0.9f)},
        {"shrunk", {0.45f, 0, 0, 0.45f, 100, 50}, {0, 0, 150, 90}, Color(1, 1, 1, 1)},
        {"flipped", {-2.2f, 0, 0, 2.2f, 390, 10}, {3, 0, 140, 90}, Color(1, 1, 1, 1)},
        {"to the right edge", {1.7f, 0, 0, 1.7f, 60, 90}, {90, 20, 60, 70}, Color(1, 1, 1, 1)},
        {"turned", {1.6f, 0.9f, -0.9f, 1.6f, 200, 20}, {0, 0, 150, 90}, Color(1, 1, 1, 0.8f)},
        {"strip", {400, 0, 0, 2.1f, 0, 0}, {60, 0, 2, 90}, Color(1, 1, 1, 1)},
    };
    const auto draw = [&](bool avx2, int threads) {
        r::UseAvx2(avx2);
        RenderWorkers::SetThreadCount(threads);
        std::mt19937 under(3);
        Texture target(397, 233);
        for (int y = 0; y < target.Height(); ++y) {
            for (int x = 0; x < target.Width(); ++x)
                target.SetPixel(x, y, RandomPremultiplied(under));
        }
        Rasterizer raster(target);
        if (threads > 1) raster.BeginBatch();
        for (const Case& c : cases) {
            QuadParams quad;
            quad.localToFrame = c.localToFrame;
            quad.local = {0, 0, c.source.width, c.source.height};
            quad.texture = texture.get();
            quad.source = c.source;
            quad.tint = c.tint;
            raster.DrawQuad(quad);
            raster.FillRect({150, 40, 90, 13}, Color(0.3f, 0.6f, 0.9f, 0.5f));
        }
        if (threads > 1) raster.EndBatch();
        return std::vector<Color32>(target.Pixels(), target.Pixels() + 397 * 233);
    };
    for (const int threads : {1, 4}) {
        SCOPED_TRACE(::testing::Message() << threads << " threads");
        const std::vector<Color32> plain = draw(false, threads), avx2 = draw(true, threads);
        ASSERT_EQ(plain.size(), avx2.size());
        int wrong = 0;
        for (size_t i = 0; i < plain.size(); ++i) {
            if (plain[i] != avx2[i] && ++wrong <= 3)
                ADD_FAILURE() << "pixel " << i % 397 << "," << i / 397;
        }
        EXPECT_EQ(wrong, 0);
    }
    RenderWorkers::SetThreadCount(0);
}

namespace {

// A layer that is mostly wholly clear texels: clear rows, clear stretches of every width from
// one texel to most of a row between runs of opaque and translucent ones, runs at both ends.
std::shared_ptr<Texture> SparseLayer(int w, int h, uint32_t seed) {
    std::mt19937 random(seed);
    auto texture = Texture::Create(w, h);
    for (int y = 0; y < h; ++y) {
        if (y % 5 == 3) continue;  // wholly clear
        for (int x = 0; x < w;) {
            const bool gap = (random() % 2) == 0;
            const int run = 1 + static_cast<int>(random() % (gap ? 40 : 12));
            for (int i = 0; i < run && x < w; ++i, ++x) {
                Color32 c = RandomTexel(random);
                c.a = gap ? 0 : random() % 3 == 0 ? 255 : static_cast<uint8_t>(1 + random() % 254);
                texture->SetPixel(x, y, c);
            }
        }
    }
    return texture;
}

}  // namespace

// A sparse layer drawn stretched, one to one, faded, tinted, shrunk, flipped and cut at the
// frame's edge, at once and in bands, with either kernel set: every pixel is the integer "over"
// of the texel it picks, or stays as it was. Which texel each pixel picks is read from the same
// quad drawn with an opaque picture of texel positions.
TEST(Rasterizer, ASparseLayerDrawsEachPixelFromTheTexelItPicks) {
    namespace r = engine::rasterizer;
    const KernelsRestored restored;
    constexpr int W = 120, H = 24, TARGET_W = 397, TARGET_H = 120;
    const auto layer = SparseLayer(W, H, 11);
    const auto positions = Texture::Create(W, H);
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x)
            positions->SetPixel(x, y, {static_cast<uint8_t>(x), static_cast<uint8_t>(y), 0, 255});
    }
    struct Case {
        const char* name;
        engine::Affine2D localToFrame;
        engine::Rect source;
        Color tint;
    };
    const Case cases[] = {
        {"stretched 3.08x", {3.08f, 0, 0, 3.08f, 5, 7}, {0, 0, 120, 24}, Color(1, 1, 1, 1)},
        {"one to one", {1, 0, 0, 1, 30, 40}, {0, 0, 120, 24}, Color(1, 1, 1, 1)},
        {"stretched, faded", {2.5f, 0, 0, 2.5f, -40, 3}, {10, 2, 100, 20}, Color(1, 1, 1, 0.6f)},
        {"tinted", {1.7f, 0, 0, 3.0f, 2, 20}, {0, 0, 120, 24}, Color(0.5f, 1, 0.2f, 1)},
        {"cut at the left", {4.0f, 0, 0, 4.0f, -171.3f, 0}, {0, 0, 120, 24}, Color(1, 1, 1, 1)},
        {"shrunk", {0.6f, 0, 0, 2, 100, 50}, {0, 0, 120, 24}, Color(1, 1, 1, 1)},
        {"flipped", {-2.2f, 0, 0, 2.2f, 300, 10}, {0, 0, 120, 24}, Color(1, 1, 1, 1)},
    };
    const auto draw = [&](const Case& c, const Texture& picture, Texture& target, int threads) {
        QuadParams quad;
        quad.localToFrame = c.localToFrame;
        quad.local = {0, 0, c.source.width, c.source.height};
        quad.texture = &picture;
        quad.source = c.source;
        quad.tint = &picture == positions.get() ? Color(1, 1, 1, 1) : c.tint;
        RenderWorkers::SetThreadCount(std::max(threads, 1));
        Rasterizer raster(target);
        if (threads > 0) raster.BeginBatch();
        raster.DrawQuad(quad);
        if (threads > 0) raster.EndBatch();
    };
    for (const Case& c : cases) {
        for (const bool avx2 : {false, true}) {
            if (avx2 && !r::HasAvx2()) continue;
            r::UseAvx2(avx2);
            for (const int threads : {0, 1, 4}) {  // 0: drawn at once, outside a batch
                SCOPED_TRACE(::testing::Message() << c.name << (avx2 ? ", AVX2, " : ", plain, ")
                                                  << threads << " threads");
                Texture picked(TARGET_W, TARGET_H);  // clear where nothing is drawn
                draw(c, *positions, picked, threads);
                std::mt19937 random(5);
                Texture target(TARGET_W, TARGET_H);
                for (int y = 0; y < TARGET_H; ++y) {
                    for (int x = 0; x < TARGET_W; ++x)
                        target.SetPixel(x, y, RandomPremultiplied(random));
                }
                const Texture under = target;
                draw(c, *layer, target, threads);
                int drawn = 0, wrong = 0;
                for (int y = 0; y < TARGET_H; ++y) {
                    for (int x = 0; x < TARGET_W; ++x) {
                        const Color32 at = picked.GetPixel(x, y);
                        drawn += at.a != 0;
                        const Color32 want = at.a == 0 ? under.GetPixel(x, y)
                                                       : Expected(layer->GetPixel(at.r, at.g),
                                                                  c.tint, under.GetPixel(x, y));
                        if (target.GetPixel(x, y) != want && ++wrong <= 3)
                            ADD_FAILURE() << "pixel " << x << "," << y << " from texel "
                                          << int(at.r) << "," << int(at.g);
                    }
                }
                EXPECT_GT(drawn, 1000);
                EXPECT_EQ(wrong, 0);
            }
        }
    }
    RenderWorkers::SetThreadCount(0);
}

// Sparse layers across the frame, redrawn only in the tiles a moving sprite dirtied (so their
// rows are cut at tile columns, mid-quad), equal the same frame drawn whole, with either kernel
// set.
TEST(Rasterizer, SparseLayersRedrawnInDirtyTilesEqualThemDrawnWhole) {
    namespace r = engine::rasterizer;
    const KernelsRestored restored;
    constexpr int TARGET_W = 640, TARGET_H = 360;  // 10 x 6 tiles
    const auto layer = SparseLayer(120, 40, 23);
    const auto frame = [&](Rasterizer& raster, float spriteX) {
        raster.ClearFirst({20, 40, 60, 255});
        raster.BeginBatch();
        for (const float x : {-3.5f, -61.25f}) {
            QuadParams quad;
            quad.localToFrame = {3.08f, 0, 0, 3.08f, x, 10};
            quad.local = {0, 0, 120, 40};
            quad.texture = layer.get();
            quad.source = {0, 0, 120, 40};
            quad.tint = x < -10 ? Color(1, 1, 1, 0.7f) : Color(1, 1, 1, 1);
            raster.DrawQuad(quad);
            raster.FillRect({spriteX, 70, 30, 150}, Color(0.9f, 0.5f, 0.1f, 0.8f));
        }
        raster.EndBatch();
    };
    for (const bool avx2 : {false, true}) {
        if (avx2 && !r::HasAvx2()) continue;
        r::UseAvx2(avx2);
        for (const int threads : {1, 4}) {
            SCOPED_TRACE(::testing::Message()
                         << (avx2 ? "AVX2, " : "plain, ") << threads << " threads");
            RenderWorkers::SetThreadCount(threads);
            Texture again(TARGET_W, TARGET_H), whole(TARGET_W, TARGET_H);
            Rasterizer redrawn(again), fresh(whole);
            frame(redrawn, 100);
            frame(redrawn, 357);  // dirties the tiles the sprite left and entered
            frame(fresh, 357);
            int wrong = 0;
            for (int y = 0; y < TARGET_H; ++y) {
                for (int x = 0; x < TARGET_W; ++x) {
                    if (again.GetPixel(x, y) != whole.GetPixel(x, y) && ++wrong <= 3)
                        ADD_FAILURE() << "pixel " << x << "," << y;
                }
            }
            EXPECT_EQ(wrong, 0);
        }
    }
    RenderWorkers::SetThreadCount(0);
}

// Big quads whose pictures have clear margins are drawn in a batch only where their texels are
// not clear: frame after frame of small moves, with the tiles kept between frames, the batch
// equals drawing each quad at once over the whole target.
TEST(Rasterizer, QuadsWithClearMarginsDrawTheSameInABatchAsAtOnce) {
    std::mt19937 random(11);
    // Clear outside columns 37..270 and rows 23..160, with texels on those edges; the texels
    // around the source box are not clear, so only the box's own margins may be left out.
    const auto picture = Texture::Create(320, 200);
    for (int y = 0; y < picture->Height(); ++y) {
        for (int x = 0; x < picture->Width(); ++x) {
            const bool inBox = x >= 10 && x < 310 && y >= 10 && y < 190;
            const bool inner = x >= 37 && x <= 270 && y >= 23 && y <= 160;
            const bool edge = x == 37 || x == 270 || y == 23 || y == 160;
            Color32 c = RandomTexel(random);
            if (inBox && !inner) c.a = 0;
            if (inner && !edge && random() % 5 == 0) c.a = 0;
            if (inner && edge) c.a = static_cast<uint8_t>(1 + random() % 255);
            picture->SetPixel(x, y, c);
        }
    }
    const auto blank = Texture::Create(200, 120);
    blank->Fill({9, 9, 9, 0});
    struct Case {
        const char* name;
        engine::Affine2D localToFrame;
        const Texture* texture;
        engine::Rect source;
        Color tint;
    };
    const Case cases[] = {
        {"stretched",
         {1.54f, 0, 0, 1.54f, -30.3f, 12.6f},
         picture.get(),
         {10, 10, 300, 180},
         Color(1, 1, 1, 1)},
        {"flipped, faded",
         {-1.1f, 0, 0, 1.3f, 600.2f, 90.1f},
         picture.get(),
         {10, 10, 300, 180},
         Color(1, 1, 1, 0.6f)},
        {"upside down, tinted",
         {0.83f, 0, 0, -0.9f, 200.7f, 390.4f},
         picture.get(),
         {10, 10, 300, 180},
         Color(0.4f, 1, 0.7f, 1)},
        {"part of the margin",
         {2.7f, 0, 0, 2.7f, 280.5f, -60.2f},
         picture.get(),
         {20, 15, 100, 60},
         Color(1, 1, 1, 1)},
        {"off the bottom right",
         {3.08f, 0, 0, 3.08f, 420.1f, 250.8f},
         picture.get(),
         {10, 10, 300, 180},
         Color(1, 1, 1, 1)},
        {"wholly clear",
         {1.5f, 0, 0, 1.5f, 100, 60},
         blank.get(),
         {0, 0, 200, 120},
         Color(1, 1, 1, 1)},
    };
    constexpr int W = 640, H = 400;
    const Color32 clear{20, 40, 60, 255};
    const auto place = [&](const Case& c, int frame) {
        QuadParams quad;
        quad.localToFrame = c.localToFrame;
        quad.localToFrame.tx += 0.37f * frame;
        quad.localToFrame.ty -= 0.23f * frame;
        quad.local = {0, 0, c.source.width, c.source.height};
        quad.texture = c.texture;
        quad.source = c.source;
        quad.tint = c.tint;
        return quad;
    };
    for (const int threads : {1, 4}) {
        SCOPED_TRACE(::testing::Message() << threads << " threads");
        RenderWorkers::SetThreadCount(threads);
        Texture batched(W, H);
        Rasterizer kept(batched);
        for (int frame = 0; frame < 5; ++frame) {
            SCOPED_TRACE(::testing::Message() << "frame " << frame);
            kept.ClearFirst(clear);
            kept.BeginBatch();
            for (const Case& c : cases)
                kept.DrawQuad(place(c, frame));
            kept.EndBatch();
            Texture atOnce(W, H);
            atOnce.Fill(clear);
            Rasterizer plain(atOnce);
            for (const Case& c : cases)
                plain.DrawQuad(place(c, frame));
            int wrong = 0;
            for (int i = 0; i < W * H; ++i) {
                if (batched.Pixels()[i] != atOnce.Pixels()[i] && ++wrong <= 3)
                    ADD_FAILURE() << "pixel " << i % W << "," << i / W;
            }
            EXPECT_EQ(wrong, 0);
        }
    }
    RenderWorkers::SetThreadCount(0);
}
