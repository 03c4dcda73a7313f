// The game's scenes on the test kit's headless engine, with one generated level written as a map
// file into its temporary assets and opened in the game scene by the level flow. Shared by the
// level benchmarks.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/device/Device.h"
#include "engine/ui/Canvas.h"
#include "game/content/MapData.h"
#include "game/core/GameController.h"
#include "game/level_ui/UIPageScene.h"
#include "tests/support/LevelScene.h"
#include "tests/support/TestEngine.h"

namespace twofold::bench {

// A counter of the seconds each of the `stepsPerIteration` steps of every iteration took.
inline benchmark::Counter PerStep(const benchmark::State& state, int stepsPerIteration) {
    return benchmark::Counter(static_cast<double>(state.iterations()) * stepsPerIteration,
                              benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Resident memory of this process in MB.
inline double ResidentMB() {
    long pages = 0;
    long resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) /
           (1024.0 * 1024.0);
}

// An editor template id: a map the catalogue knows and gives no rules of its own.
constexpr int BENCH_MAP = 99;

// The benchmark level of `objects` records: floors of ground with stone and box stacks on them,
// plus a few pick-ups, lasers and vines.
inline MapData GenerateLevel(int objects = 1000) {
    static const char* const GROUND[] = {"l", "m", "m", "m", "r"};
    static const char* const EXTRAS[] = {"nut_01", "laser_01", "vine_a", "thorn", "stone_g"};
    MapData map;
    map.mapID = BENCH_MAP;
    map.memoryCount = 2;
    std::vector<SpriteData> records;
    for (int col = 0; static_cast<int>(records.size()) < objects; ++col) {
        records.push_back(test::Cell(GROUND[col % 5], col, 0, -56));
        if (col % 2 == 0)
            records.push_back(test::Cell(col % 4 ? "stone_a" : "cube_b_1", col, 1, -58));
        if (col % 3 == 0) records.push_back(test::Cell("box_a", col, 2, -57));
        if (col % 5 == 0) records.push_back(test::Cell(EXTRAS[(col / 5) % 5], col, 3, -57));
    }
    records.resize(objects);
    map.spriteDatas = std::move(records);
    return map;
}

struct BenchGame {
    // The level starts and runs `warmupFrames` frames of one fixed step each, every frame drawn
    // as in the game.
    BenchGame(const MapData& level, int warmupFrames) {
        t.EnableDrawing();
        test::OpenGameScene(t, level, warmupFrames);
    }
    void RunFrames(int n) { t.RunFrames(n); }
    // See TestEngine::DisableDrawing.
    void DisableDrawing() { t.DisableDrawing(); }
    UIPageScene* Page() { return GameController::GetUIPageScene(); }
    Player* GetPlayer() { return GameController::GetCurPlayer(); }

    test::TestEngine t;
};

}  // namespace twofold::bench
