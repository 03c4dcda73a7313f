// A generated 1,000-object level in the real game scene: loading it (decipher, parse, build the
// actors) and running it headless. Targets: load under 5 ms; tick + physics under 0.25 ms per
// fixed step; resident memory of the running game under 150 MB (counter rss_mb).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/device/Device.h"
#include "engine/ui/Canvas.h"
#include "game/content/MapUtils.h"
#include "game/content/ReadMapUtils.h"
#include "game/core/GameScenes.h"
#include "game/core/MathUtil.h"
#include "game/core/SceneHelper.h"
#include "game/core/UIRoot.h"
#include "game/level_ui/UIPageScene.h"

namespace {

constexpr int BENCH_MAP = 901;
constexpr int OBJECT_COUNT = 1000;
constexpr int FRAMES_PER_RUN = 600;
constexpr double STEP = 0.02;  // s, one fixed step per frame

twofold::SpriteData Cell(const char* name, int col, int row, int32_t layer) {
    constexpr int G = twofold::MathUtil::GIRD_LENGTH;
    twofold::SpriteData d;
    d.spriteName = name;
    d.spritePosX = col * G - 960 + G / 2;
    d.spritePosY = row * G - 540 + G / 2;
    d.layer = layer;
    d.config = "";
    return d;
}

// Floors of ground with stone and box stacks on them, plus a few pick-ups, lasers and vines.
twofold::MapData GenerateLevel() {
    static const char* const GROUND[] = {"l", "m", "m", "m", "r"};
    static const char* const EXTRAS[] = {"nut_01", "laser_01", "vine_a", "thorn", "stone_g"};
    twofold::MapData map;
    map.mapID = BENCH_MAP;
    map.memoryCount = 2;
    std::vector<twofold::SpriteData> records;
    for (int col = 0; static_cast<int>(records.size()) < OBJECT_COUNT; ++col) {
        records.push_back(Cell(GROUND[col % 5], col, 0, -56));
        if (col % 2 == 0) records.push_back(Cell(col % 4 ? "stone_a" : "cube_b_1", col, 1, -58));
        if (col % 3 == 0) records.push_back(Cell("box_a", col, 2, -57));
        if (col % 5 == 0) records.push_back(Cell(EXTRAS[(col / 5) % 5], col, 3, -57));
    }
    records.resize(OBJECT_COUNT);
    map.spriteDatas = std::move(records);
    return map;
}

double ResidentMB() {
    long pages = 0;
    long resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) /
           (1024.0 * 1024.0);
}

// The game's scenes on a headless engine whose assets hold the generated level file; the game
// scene is open with the level shown by the level flow.
struct Game {
    Game() {
        const auto root = std::filesystem::temp_directory_path() / "twofold-bench-level";
        std::filesystem::create_directories(root / "assets" / "Map");
        std::filesystem::create_directories(root / "data");
        twofold::MapUtils::SaveMap(
            GenerateLevel(),
            (root / "assets" / "Map" / (std::to_string(BENCH_MAP) + ".json")).string());
        auto c = std::make_unique<engine::ManualClock>();
        clock = c.get();
        engine::EngineConfig config;
        config.clock = std::move(c);
        config.assetsFolder = root / "assets";
        config.dataFolder = root / "data";
        config.credentialsInMemory = true;
        engine = std::make_unique<engine::Engine>(std::move(config));
        twofold::RegisterGameScenes(*engine);
        twofold::SceneHelper::SetNextMapID(BENCH_MAP);
        engine->Scenes().LoadScene(twofold::SceneHelper::SCENE_GAME);
        RunFrames(10);
    }
    void RunFrames(int n) {
        for (int i = 0; i < n; ++i) {
            clock->Advance(STEP);
            engine->Frame();
        }
    }
    twofold::UIPageScene* Page() {
        twofold::UIRoot* root = twofold::UIRoot::GetInstance();
        return root ? root->GetUIPageScene() : nullptr;
    }

    engine::ManualClock* clock = nullptr;
    std::unique_ptr<engine::Engine> engine;
};

// Target: under 5 ms per load.
void BM_LoadLevel(benchmark::State& state) {
    Game game;
    if (!game.Page()) {
        state.SkipWithError("the game scene has no level page");
        return;
    }
    for (auto _ : state) {
        if (!twofold::ReadMapUtils::ReadMap(BENCH_MAP)) {
            state.SkipWithError("the generated level did not load");
            return;
        }
        state.PauseTiming();
        game.RunFrames(1);  // the previous build is destroyed at the end of the frame
        state.ResumeTiming();
    }
    state.counters["objects"] = static_cast<double>(game.Page()->GetImagesList().size());
    state.counters["rss_mb"] = ResidentMB();
}
BENCHMARK(BM_LoadLevel)->Unit(benchmark::kMillisecond);

// The decipher + parse share of BM_LoadLevel: the level file into its record, no actors.
void BM_ReadLevelFile(benchmark::State& state) {
    Game game;
    for (auto _ : state) {
        auto map = twofold::ReadMapUtils::GetMapData(BENCH_MAP);
        if (!map) {
            state.SkipWithError("the generated level did not read");
            return;
        }
        benchmark::DoNotOptimize(map);
    }
}
BENCHMARK(BM_ReadLevelFile)->Unit(benchmark::kMillisecond);

// Turns every canvas of the active scene off and shrinks the screen to 16 x 9 pixels: the
// renderer then draws nothing and clears a tiny frame (it still walks the scene looking for
// canvases), while every object keeps ticking and colliding.
void DisableDrawing(engine::Engine& e) {
    e.GetDevice().SetScreenSize(16, 9);
    for (engine::GameObject* root : e.Scenes().ActiveScene()->Roots()) {
        for (engine::Canvas* canvas : root->GetComponentsInChildren<engine::Canvas>(true))
            canvas->SetEnabled(false);
    }
}

// Frames of the running level, one fixed step each (counter step_time: seconds per step).
// Arg 0: tick + physics, drawing off; target under 0.25 ms per fixed step. Arg 1: the whole
// frame, the software renderer drawing the 1920 x 1080 frame included (no target here).
void BM_RunLevel(benchmark::State& state) {
    Game game;
    if (state.range(0) == 0) DisableDrawing(*game.engine);
    if (!game.Page() || game.Page()->GetCurMapID() != BENCH_MAP) {
        state.SkipWithError("the level flow did not show the generated level");
        return;
    }
    for (auto _ : state)
        game.RunFrames(FRAMES_PER_RUN);
    state.counters["step_time"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * FRAMES_PER_RUN,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["objects"] = static_cast<double>(game.Page()->GetImagesList().size());
    state.counters["rss_mb"] = ResidentMB();
}
BENCHMARK(BM_RunLevel)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
