// The game's scenes on the test kit's headless engine, with one generated level written as a map
// file into its temporary assets and opened in the game scene by the level flow. Shared by the
// level benchmarks.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <system_error>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/device/Device.h"
#include "engine/ui/Canvas.h"
#include "game/content/MapData.h"
#include "game/flow/GameController.h"
#include "game/frontend/GameWiring.h"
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
// plus a few pick-ups, lasers and vines. A floor holds at most FLOOR_COLUMNS columns (levels stay
// inside the map's bounds); larger levels stack further floors above it. No laser stands in the
// first columns: its beam crosses the player's birth point, and the player would die on landing
// and the level restart every 39 frames.
inline MapData GenerateLevel(int objects = 1000) {
    static const char* const GROUND[] = {"l", "m", "m", "m", "r"};
    static const char* const EXTRAS[] = {"nut_01", "laser_01", "vine_a", "thorn", "stone_g"};
    constexpr int FLOOR_COLUMNS = 900;
    constexpr int FLOOR_ROWS = 6;
    MapData map;
    map.mapID = BENCH_MAP;
    map.memoryCount = 2;
    std::vector<SpriteData> records;
    for (int n = 0; static_cast<int>(records.size()) < objects; ++n) {
        const int col = n % FLOOR_COLUMNS, row = n / FLOOR_COLUMNS * FLOOR_ROWS;
        records.push_back(test::Cell(GROUND[n % 5], col, row, -56));
        if (n % 2 == 0)
            records.push_back(test::Cell(n % 4 ? "stone_a" : "cube_b_1", col, row + 1, -58));
        if (n % 3 == 0) records.push_back(test::Cell("box_a", col, row + 2, -57));
        if (n % 5 == 0) {
            const char* extra = EXTRAS[(n / 5) % 5];
            if (n < 10 && extra == EXTRAS[1]) extra = EXTRAS[0];  // a pick-up in its place
            records.push_back(test::Cell(extra, col, row + 3, -57));
        }
    }
    records.resize(objects);
    map.spriteDatas = std::move(records);
    return map;
}

// The upper folders' event handlers, subscribed once per benchmark program as the game does at
// start-up (the level page shows its level through them).
inline void WireGameOnce() {
    static const bool isWired = (WireGameEvents(), true);
    (void)isWired;
}

struct BenchGame {
    // The level starts and runs `warmupFrames` frames of one fixed step each, every frame drawn
    // as in the game.
    BenchGame(const MapData& level, int warmupFrames) {
        WireGameOnce();
        t.EnableDrawing();
        test::OpenGameScene(t, level, warmupFrames);
    }
    // The same, with the folders `parts` of the built assets folder `built` (e.g. the sprite
    // atlases, so the backdrop shows the pictures the game shows) copied in first. `copied`
    // tells whether every folder was there.
    BenchGame(const MapData& level, int warmupFrames, const std::filesystem::path& built,
              std::initializer_list<const char*> parts) {
        std::error_code ec;
        for (const char* part : parts) {
            std::filesystem::copy(built / part, t.AssetsFolder() / part,
                                  std::filesystem::copy_options::recursive, ec);
            if (ec) copied = false;
        }
        WireGameOnce();
        t.EnableDrawing();
        test::OpenGameScene(t, level, warmupFrames);
    }
    void RunFrames(int n) { t.RunFrames(n); }
    // See TestEngine::DisableDrawing.
    void DisableDrawing() { t.DisableDrawing(); }
    UIPageScene* Page() { return GameController::GetUIPageScene(); }
    Player* GetPlayer() { return GameController::GetCurPlayer(); }

    test::TestEngine t;
    bool copied = true;
};

}  // namespace twofold::bench
