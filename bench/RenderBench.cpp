// Software renderer throughput: a full-screen frame of many sprites against a plain copy of
// the same number of pixels.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/device/Device.h"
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

}  // namespace

BENCHMARK_MAIN();
