// The game's scenes on the test kit's headless engine, with one generated level written as a map
// file into its temporary assets and opened in the game scene by the level flow. Shared by the
// level benchmarks.
#pragma once

#include <unistd.h>

#include <cstdio>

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
