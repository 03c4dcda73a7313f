#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/device/Device.h"
#include "engine/render/FrameEffect.h"
#include "engine/render/RenderWorkers.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "tests/support/TestEngine.h"

namespace twofold::test {

// A 192 x 108 screen: the 1920 x 1080 reference canvas at a tenth, so canvas (0, 0) is the
// screen centre and 10 canvas pixels make one screen pixel.
class RenderFixture {
  public:
    static constexpr int W = 192;
    static constexpr int H = 108;

    RenderFixture() {
        engine_.EnableDrawing();
        engine_.Get().GetDevice().SetScreenSize(W, H);
        logId_ = engine::Log::Subscribe([this](engine::LogKind kind, const std::string& m) {
            if (kind != engine::LogKind::Info) warnings.push_back(m);
        });
    }
    ~RenderFixture() { engine::Log::Unsubscribe(logId_); }

    engine::Engine& Engine() { return engine_.Get(); }
    engine::Renderer& Renderer() { return engine_.Get().System<engine::Renderer>(); }

    engine::Canvas* MakeCanvas(int sortingOrder = 0, const char* name = "Canvas") {
        engine::GameObject* o = engine::GameObject::CreateUI(name);
        auto* canvas = o->AddComponent<engine::Canvas>();
        canvas->SetSortingOrder(sortingOrder);
        return canvas;
    }

    // An image centred at `centre` (canvas pixels) of `size`, optionally showing a texture.
    static engine::Image* MakeImage(engine::GameObject* parent, engine::Vector2 centre,
                                    engine::Vector2 size, engine::Color color,
                                    std::shared_ptr<engine::Texture> texture = nullptr) {
        engine::GameObject* o = engine::GameObject::CreateUI("Image", parent);
        o->GetRectTransform()->SetAnchoredPosition(centre);
        o->GetRectTransform()->SetSizeDelta(size);
        auto* image = o->AddComponent<engine::Image>();
        image->SetColor(color);
        if (texture) image->SetSprite(SpriteOf(std::move(texture)));
        return image;
    }
    static engine::Image* MakeImage(engine::Canvas* canvas, engine::Vector2 centre,
                                    engine::Vector2 size, engine::Color color,
                                    std::shared_ptr<engine::Texture> texture = nullptr) {
        return MakeImage(canvas->GetGameObject(), centre, size, color, std::move(texture));
    }

    static std::shared_ptr<const engine::Sprite> SpriteOf(std::shared_ptr<engine::Texture> t) {
        auto sprite = std::make_shared<engine::Sprite>();
        sprite->rect = {0.0f, 0.0f, static_cast<float>(t->Width()),
                        static_cast<float>(t->Height())};
        sprite->texture = std::move(t);
        return sprite;
    }

    // A texture from rows of palette letters, top row first.
    static std::shared_ptr<engine::Texture> Picture(
        const std::vector<std::string>& rows,
        const std::vector<std::pair<char, engine::Color32>>& palette) {
        auto t = engine::Texture::Create(static_cast<int>(rows[0].size()),
                                         static_cast<int>(rows.size()));
        for (int y = 0; y < t->Height(); ++y) {
            for (int x = 0; x < t->Width(); ++x) {
                for (const auto& [key, c] : palette) {
                    if (rows[y][x] == key) t->SetPixel(x, y, c);
                }
            }
        }
        return t;
    }

    // Draws one frame through the frame loop.
    const engine::Texture& Draw() {
        Renderer();
        engine_.RunFrames(1);
        return Renderer().Frame();
    }
    // Pixel of the last frame at a canvas point (canvas pixels, origin at the screen centre).
    engine::Color32 AtCanvas(float x, float y) {
        const int col = static_cast<int>(W / 2 + x / 10.0f);
        const int row = static_cast<int>(H / 2 - y / 10.0f);
        return Renderer().Frame().GetPixel(col, row);
    }

    std::vector<std::string> warnings;

  private:
    TestEngine engine_;
    int logId_ = 0;
};

// A frame effect that swaps red and blue of every pixel, counting its runs.
class SwapEffect : public engine::Component, public engine::FrameEffect {
  public:
    SwapEffect() = default;
    SwapEffect(const SwapEffect&) = default;
    ENGINE_CLONEABLE(SwapEffect)
    void OnRenderFrame(const engine::Texture& src, engine::Texture& dst) override {
        ++runs;
        for (int y = 0; y < src.Height(); ++y) {
            for (int x = 0; x < src.Width(); ++x) {
                const engine::Color32 c = src.GetPixel(x, y);
                dst.SetPixel(x, y, {c.b, c.g, c.r, c.a});
            }
        }
    }
    int runs = 0;
};

// Tests of drawn pixels, run with batches drawn on the caller alone and on four threads: the
// pixels must not depend on it.
class DrawThreads : public ::testing::TestWithParam<int> {
  protected:
    void SetUp() override { engine::RenderWorkers::SetThreadCount(GetParam()); }
};

inline std::string ThreadsName(const ::testing::TestParamInfo<int>& info) {
    return std::to_string(info.param) + "Threads";
}

constexpr engine::Color32 BLACK{0, 0, 0, 255};
constexpr engine::Color32 RED{255, 0, 0, 255};
constexpr engine::Color32 GREEN{0, 255, 0, 255};
constexpr engine::Color32 BLUE{0, 0, 255, 255};
constexpr engine::Color32 WHITE{255, 255, 255, 255};

}  // namespace twofold::test
