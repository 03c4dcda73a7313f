#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <initializer_list>
#include <set>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/RenderWorkers.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "game/content/MapData.h"
#include "game/flow/GameController.h"
#include "game/level_ui/UIPageScene.h"
#include "tests/engine/render/RenderFixture.h"
#include "tests/support/LevelScene.h"
#include "tests/support/TestEngine.h"

using engine::Color;
using engine::Color32;
using engine::GameObject;
using engine::Image;
using engine::RenderWorkers;
using namespace twofold::test;

namespace {

// Ground, stones, boxes, pick-ups, lasers and vines over the screen the level starts on.
twofold::MapData BusyLevel() {
    static const char* const GROUND[] = {"l", "m", "m", "m", "r"};
    static const char* const EXTRAS[] = {"nut_01", "laser_01", "vine_a", "stone_g"};
    twofold::MapData map;
    map.mapID = 99;
    map.memoryCount = 2;
    std::vector<twofold::SpriteData> records;
    for (int col = 0; col < 40; ++col) {
        records.push_back(Cell(GROUND[col % 5], col, 0, -56));
        if (col % 2 == 0) records.push_back(Cell("stone_a", col, 1, -58));
        if (col % 3 == 0) records.push_back(Cell("box_a", col, 2, -57));
        if (col % 5 == 0 && col > 5) records.push_back(Cell(EXTRAS[(col / 5) % 4], col, 3, -57));
    }
    map.spriteDatas = std::move(records);
    return map;
}

std::vector<Color32> FrameOn(engine::Renderer& renderer, int threads) {
    RenderWorkers::SetThreadCount(threads);
    renderer.Render();
    const engine::Texture& frame = renderer.Frame();
    return {frame.Pixels(), frame.Pixels() + static_cast<size_t>(frame.Width()) * frame.Height()};
}

// The frame drawn on each count of threads equals `alone`, pixel for pixel.
void ExpectSameFrameOn(engine::Renderer& renderer, const std::vector<Color32>& alone,
                       std::initializer_list<int> threadCounts) {
    for (const int threads : threadCounts) {
        const std::vector<Color32> shared = FrameOn(renderer, threads);
        ASSERT_EQ(shared.size(), alone.size());
        size_t differing = 0;
        for (size_t i = 0; i < alone.size(); ++i)
            differing += shared[i] != alone[i];
        EXPECT_EQ(differing, 0u) << threads << " threads";
    }
}

}  // namespace

TEST(RenderWorkers, ABusyLevelFrameOnSeveralThreadsEqualsTheOneDrawnAlone) {
    TestEngine t;
    t.EnableDrawing();
    OpenGameScene(t, BusyLevel(), 10);
    twofold::UIPageScene* page = twofold::GameController::GetUIPageScene();
    ASSERT_NE(page, nullptr);
    ASSERT_FALSE(page->GetImageBackGrounds().empty());
    // On top of the level: a turned, faded sprite, a translucent cover, a masked child and text.
    engine::Canvas* canvas = GameObject::CreateUI("Top")->AddComponent<engine::Canvas>();
    canvas->SetSortingOrder(50);
    const auto picture = RenderFixture::Picture(
        {"abba", "b..b", "abba"}, {{'a', {250, 20, 20, 255}}, {'b', {20, 20, 250, 140}}});
    Image* turned =
        RenderFixture::MakeImage(canvas, {-300, 100}, {40, 30}, Color(1, 1, 1, 0.8f), picture);
    turned->GetTransform()->SetLocalEulerAngles({0, 0, 33});
    turned->GetTransform()->SetLocalScale({6, 6, 1});
    RenderFixture::MakeImage(canvas, {0, -200}, {1920, 500}, Color(0, 0, 0, 0.6f));
    Image* window = RenderFixture::MakeImage(canvas, {400, 200}, {300, 300}, Color(1, 1, 1));
    window->GetGameObject()->AddComponent<engine::Mask>();
    Image* clipped = RenderFixture::MakeImage(window->GetGameObject(), {100, 100}, {300, 300},
                                              Color(0.2f, 0.9f, 0.3f), picture);
    clipped->GetTransform()->SetLocalEulerAngles({0, 0, -12});
    GameObject* label = GameObject::CreateUI("Label", canvas->GetGameObject());
    label->GetRectTransform()->SetSizeDelta({900, 200});
    auto* text = label->AddComponent<engine::Text>();
    text->SetText("Twofold 1234");
    text->SetFontSize(80);
    text->SetColor(Color(1, 1, 0.5f));

    auto& renderer = t.Get().System<engine::Renderer>();
    const std::vector<Color32> alone = FrameOn(renderer, 1);
    std::set<uint32_t> colours;
    for (const Color32 c : alone)
        colours.insert(static_cast<uint32_t>(c.r) | c.g << 8 | c.b << 16);
    EXPECT_GT(colours.size(), 20u);  // a busy picture, not a cleared frame
    ExpectSameFrameOn(renderer, alone, {4, 3, 9});
}

// Bands are cut where the rows' guessed cost says, so their edges fall anywhere: thin
// translucent stripes, an opaque cover over some rows and a turned sprite must be drawn once
// per row on every count of threads.
TEST(RenderWorkers, BandsCutAtAnyRowDrawEachRowOnce) {
    RenderFixture f;
    engine::Canvas* canvas = f.MakeCanvas();
    RenderFixture::MakeImage(canvas, {0, 0}, {1920, 1080}, Color(0.1f, 0.5f, 0.2f, 0.5f));
    // A cover across the frame: rows under it skip what lies beneath.
    RenderFixture::MakeImage(canvas, {0, -215}, {1920, 330}, Color(0.2f, 0.3f, 0.9f, 1.0f));
    for (int i = 0; i < 24; ++i) {
        const float height = static_cast<float>(10 + (i % 4) * 10);
        RenderFixture::MakeImage(canvas, {static_cast<float>(i * 13 % 400 - 200), 520.0f - i * 43},
                                 {1200, height}, Color(0.9f, 0.1f * (i % 8), 0.3f, 0.45f));
    }
    const auto picture = RenderFixture::Picture(
        {"abba", "b..b", "abba"}, {{'a', {250, 20, 20, 255}}, {'b', {20, 20, 250, 140}}});
    Image* turned =
        RenderFixture::MakeImage(canvas, {300, 50}, {40, 30}, Color(1, 1, 1, 0.7f), picture);
    turned->GetTransform()->SetLocalEulerAngles({0, 0, 21});
    turned->GetTransform()->SetLocalScale({12, 12, 1});

    auto& renderer = f.Renderer();
    const std::vector<Color32> alone = FrameOn(renderer, 1);
    ExpectSameFrameOn(renderer, alone, {2, 4, 5, 9});
}

// Runs on few threads and on many, in turn: a worker left asleep through runs that did not
// need it joins a later one, each index runs once, and no thread runs two at once.
TEST(RenderWorkers, RunsOnFewAndManyThreadsInTurnCallEachIndexOnceOnTheThreadsAskedFor) {
    RenderWorkers::SetThreadCount(6);
    ASSERT_EQ(RenderWorkers::ThreadCount(), 6);
    const struct Case {
        int count, threads;
    } cases[] = {{40, 2}, {3, 6}, {40, 6}, {1, 6}, {40, 3}, {0, 6}, {64, 6}, {7, 1}, {40, 6}};
    for (int round = 0; round < 50; ++round) {
        for (const Case& c : cases) {
            std::vector<std::atomic<int>> calls(static_cast<size_t>(c.count));
            std::vector<std::atomic<int>> busy(6);
            std::atomic<bool> wrong{false};
            RenderWorkers::Run(c.count, c.threads, [&](int index, int thread) {
                if (thread < 0 || thread >= std::max(1, std::min(c.threads, c.count)) ||
                    busy[static_cast<size_t>(thread)].fetch_add(1) != 0)
                    wrong = true;
                calls[static_cast<size_t>(index)].fetch_add(1);
                busy[static_cast<size_t>(thread)].fetch_sub(1);
            });
            for (int i = 0; i < c.count; ++i)
                ASSERT_EQ(calls[static_cast<size_t>(i)].load(), 1)
                    << c.count << " on " << c.threads;
            ASSERT_FALSE(wrong) << c.count << " on " << c.threads;
        }
    }
    RenderWorkers::SetThreadCount(0);
}
