// Software renderer throughput: a full-screen frame of many sprites against a plain copy of
// the same number of pixels, and the whole frame of the benchmark level with its backdrop
// against a copy of one frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <ctime>
#include <memory>
#include <vector>

#include "bench/BenchGame.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/device/Device.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "tests/support/TestEngine.h"

namespace {

constexpr int SPRITES = 2000;
constexpr float SPRITE_PX = 108.0f;  // 27 texels at the game's 4x image scale

// A 27 x 27 pixel-art tile: opaque body, transparent corners, a translucent rim.
std::shared_ptr<engine::Sprite> MakeSprite() {
    auto texture = engine::Texture::Create(27, 27);
    for (int y = 0; y < 27; ++y) {
        for (int x = 0; x < 27; ++x) {
            const bool corner = (x < 3 || x > 23) && (y < 3 || y > 23);
            const bool rim = x == 3 || y == 3 || x == 23 || y == 23;
            const uint8_t a = corner ? 0 : rim ? 160 : 255;
            texture->SetPixel(x, y,
                              {static_cast<uint8_t>(x * 9), static_cast<uint8_t>(y * 9), 120, a});
        }
    }
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->rect = {0, 0, 27, 27};
    sprite->texture = std::move(texture);
    return sprite;
}

// Target: within 3x of BM_CopyPixels per pixel (compare items_per_second).
void BM_DrawSprites(benchmark::State& state) {
    twofold::test::TestEngine t;
    t.Get().GetDevice().SetScreenSize(1920, 1080);
    engine::GameObject* root = engine::GameObject::CreateUI("Canvas");
    root->AddComponent<engine::Canvas>();
    const auto sprite = MakeSprite();
    uint32_t seed = 12345;
    const auto next = [&seed](int range) {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<int>((seed >> 8) % static_cast<uint32_t>(range));
    };
    for (int i = 0; i < SPRITES; ++i) {
        engine::GameObject* o = engine::GameObject::CreateUI("Sprite", root);
        auto* rt = o->GetRectTransform();
        rt->SetAnchoredPosition(
            {static_cast<float>(next(1920) - 960), static_cast<float>(next(1080) - 540)});
        rt->SetSizeDelta({27, 27});
        rt->SetLocalScale({4, 4, 1});
        // A quarter turned by an arbitrary angle, the rest axis-aligned or mirrored.
        const int kind = next(4);
        if (kind == 0) rt->SetLocalEulerAngles({0, 0, static_cast<float>(next(360))});
        if (kind == 1) rt->SetLocalEulerAngles({0, 180, 0});
        auto* image = o->AddComponent<engine::Image>();
        image->SetSprite(sprite);
        image->SetColor({1, 1, 1, next(3) == 0 ? 0.6f : 1.0f});
    }
    auto& renderer = t.Get().System<engine::Renderer>();
    renderer.Render();
    for (auto _ : state) {
        renderer.Render();
        benchmark::DoNotOptimize(renderer.Frame().Pixels());
    }
    state.SetItemsProcessed(state.iterations() *
                            static_cast<int64_t>(SPRITES * SPRITE_PX * SPRITE_PX));
}
BENCHMARK(BM_DrawSprites)->Unit(benchmark::kMillisecond);

void BM_CopyPixels(benchmark::State& state) {
    const size_t pixels = static_cast<size_t>(SPRITES * SPRITE_PX * SPRITE_PX);
    std::vector<engine::Color32> src(pixels, {1, 2, 3, 255}), dst(pixels);
    for (auto _ : state) {
        std::memcpy(dst.data(), src.data(), pixels * sizeof(engine::Color32));
        benchmark::DoNotOptimize(dst.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(pixels));
}
BENCHMARK(BM_CopyPixels)->Unit(benchmark::kMillisecond);

constexpr int SCREEN_W = 1920;
constexpr int SCREEN_H = 1080;

// One screen-sized RGBA frame, copied the way the floor benchmark copies it.
struct FrameCopy {
    std::vector<engine::Color32> src, dst;
    FrameCopy()
        : src(static_cast<size_t>(SCREEN_W) * SCREEN_H, {1, 2, 3, 255}),
          dst(static_cast<size_t>(SCREEN_W) * SCREEN_H) {}
    void Run() {
        std::memcpy(dst.data(), src.data(), src.size() * sizeof(engine::Color32));
        benchmark::DoNotOptimize(dst.data());
        benchmark::ClobberMemory();
    }
};

// The floor of drawing a frame: one screen-sized RGBA frame copied.
void BM_FrameCopy(benchmark::State& state) {
    FrameCopy copy;
    for (auto _ : state)
        copy.Run();
}
BENCHMARK(BM_FrameCopy)->Unit(benchmark::kMillisecond);

// The renderer's whole frame of the benchmark level of `range(0)` objects with its backdrop, in
// the game scene at 1920 x 1080: every canvas, page and backdrop layer; tick and physics run
// between the timed frames but are not timed (bench_level's BM_RunLevel has them). Each
// iteration also times BM_FrameCopy's copy, hot, so load weighs on the frame and its floor alike.
// Target: copy_ratio (frame_ms / copy_ms) at most 3 at 1000 objects; per_object (us) at 10,000
// within 1.5x of that at 1000.
constexpr int WARM_COPIES = 6;
constexpr int TIMED_COPIES = 3;

// Processor seconds of the whole process, and of the calling thread.
double CpuSeconds(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void BM_LevelFrame(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const int objects = static_cast<int>(state.range(0));
    twofold::bench::BenchGame game(twofold::bench::GenerateLevel(objects), 10,
                                   TWOFOLD_BUILD_ASSETS_DIR, {"SpriteAtlas"});
    twofold::UIPageScene* page = game.Page();
    if (!game.copied) {
        state.SkipWithError("the build's sprite atlases are missing; build the twofold target");
        return;
    }
    if (!page || page->GetCurMapID() != twofold::bench::BENCH_MAP) {
        state.SkipWithError("the level flow did not show the generated level (see the log)");
        return;
    }
    // The backdrop must be the game's pictures, not placeholders of missing sprites.
    size_t backdrop = 0;
    for (const auto& image : page->GetImageBackGrounds()) {
        const auto sprite = image ? image->GetSprite() : nullptr;
        if (!sprite || !sprite->texture) {
            state.SkipWithError("a backdrop image has no picture; build the twofold target first");
            return;
        }
        ++backdrop;
    }
    if (backdrop == 0) {
        state.SkipWithError("the generated level shows no backdrop");
        return;
    }
    if (game.t.Get().GetDevice().ScreenWidth() != SCREEN_W ||
        game.t.Get().GetDevice().ScreenHeight() != SCREEN_H) {
        state.SkipWithError("the test engine's screen is not 1920 x 1080");
        return;
    }
    game.DisableDrawing();
    auto& renderer = game.t.Get().System<engine::Renderer>();
    renderer.Render();
    const engine::Texture& frame = renderer.Frame();
    const size_t pixels = static_cast<size_t>(frame.Width()) * frame.Height();
    if (pixels != static_cast<size_t>(SCREEN_W) * SCREEN_H) {
        state.SkipWithError("the renderer's frame is not 1920 x 1080");
        return;
    }
    FrameCopy copy;
    double frameSeconds = 0.0, copySeconds = 0.0, cpuSeconds = 0.0;
    for (auto _ : state) {
        const double cpuStart = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
        const auto start = Clock::now();
        renderer.Render();
        benchmark::DoNotOptimize(renderer.Frame().Pixels());
        const auto drawn = Clock::now();
        const double mainDrawn = CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
        // The frame's draw leaves the caches cold for the copy: a few runs make it as hot as
        // in BM_FrameCopy's loop, then a few are timed.
        for (int i = 0; i < WARM_COPIES; ++i)
            copy.Run();
        const auto warm = Clock::now();
        for (int i = 0; i < TIMED_COPIES; ++i)
            copy.Run();
        const auto copied = Clock::now();
        // The frame's processor time on every thread, the drawing threads' wait for the next
        // frame included; the copies' own time on this thread is left out.
        cpuSeconds += CpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - cpuStart -
                      (CpuSeconds(CLOCK_THREAD_CPUTIME_ID) - mainDrawn);
        const double f = std::chrono::duration<double>(drawn - start).count();
        frameSeconds += f;
        copySeconds += std::chrono::duration<double>(copied - warm).count() / TIMED_COPIES;
        state.SetIterationTime(f);
        game.RunFrames(1);  // the level moves on between frames, as in the game
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["frame_ms"] = frameSeconds / n * 1e3;
    state.counters["copy_ms"] = copySeconds / n * 1e3;
    state.counters["copy_ratio"] = copySeconds > 0.0 ? frameSeconds / copySeconds : 0.0;
    state.counters["copy_ratio_target"] = objects >= 10000 ? 3.0 : 2.0;
    state.counters["cpu_ms"] = cpuSeconds / n * 1e3;
    state.counters["cpu_ratio"] = copySeconds > 0.0 ? cpuSeconds / copySeconds : 0.0;
    state.counters["cpu_ratio_target"] = 5.0;
    state.counters["per_object"] = frameSeconds / n / objects * 1e6;
    state.counters["backdrop_images"] = static_cast<double>(backdrop);
    state.SetComplexityN(objects);
}
BENCHMARK(BM_LevelFrame)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->UseManualTime()
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

// BM_LevelFrame with every frame drawn whole (no tiles kept from the frame before): what a
// screen that changes everywhere, such as one under a scrolling camera, costs. No target.
void BM_LevelFrameFullRedraw(benchmark::State& state) {
    engine::rasterizer::UseDamage(false);
    BM_LevelFrame(state);
    engine::rasterizer::UseDamage(true);
    state.counters.erase("copy_ratio_target");
    state.counters.erase("cpu_ratio_target");
}
BENCHMARK(BM_LevelFrameFullRedraw)
    ->Arg(1000)
    ->Arg(10000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
