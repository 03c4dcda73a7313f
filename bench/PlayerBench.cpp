// The player running on a generated 600-tile level in the real game scene, drawing off: the
// cost of one frame of one fixed step (tick + physics + the player's probe and states).
// Target: under 0.25 ms per fixed step (counter step_time: seconds per step).
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/BenchGame.h"
#include "game/core/UIUtils.h"
#include "game/player/Player.h"
#include "game/player/PlayerStateRun.h"

namespace {

// An editor template id: a map the catalogue knows and gives no rules of its own.
constexpr int BENCH_MAP = 100;
constexpr int TILE_COUNT = 600;
constexpr int FLOOR_COLUMNS = 300;
// The player turns back here, so it keeps running over tiles.
constexpr float TURN_LEFT_X = 2400.0f;   // px
constexpr float TURN_RIGHT_X = -800.0f;  // px

// A floor of 300 ground cells and 300 more in two rows above the player's head.
twofold::MapData GenerateLevel() {
    static const char* const GROUND[] = {"l", "m", "m", "m", "r"};
    twofold::MapData map;
    map.mapID = BENCH_MAP;
    map.memoryCount = 0;
    std::vector<twofold::SpriteData> records;
    for (int col = 0; col < FLOOR_COLUMNS; ++col)
        records.push_back(twofold::test::Cell("m", col, 0, -56));
    for (int i = 0; static_cast<int>(records.size()) < TILE_COUNT; ++i)
        records.push_back(twofold::test::Cell(GROUND[i % 5], i / 2, 4 + i % 2, -56));
    map.spriteDatas = std::move(records);
    return map;
}

void BM_PlayerRunning(benchmark::State& state) {
    twofold::bench::BenchGame game(GenerateLevel(), 60);  // lands
    game.DisableDrawing();
    twofold::Player* player = game.GetPlayer();
    if (!player) {
        state.SkipWithError("the level flow made no player");
        return;
    }
    engine::Vector2 forward{1.0f, 0.0f};
    int64_t runningSteps = 0;
    for (auto _ : state) {
        const float x = twofold::UIUtils::GetPosition(player->GetRectTransform()).x;
        if (x > TURN_LEFT_X) forward = {-1.0f, 0.0f};
        if (x < TURN_RIGHT_X) forward = {1.0f, 0.0f};
        player->OnTouchMove(forward);
        game.RunFrames(1);
        if (player->IsInState(twofold::PlayerStateRun::GetInstance())) ++runningSteps;
    }
    state.counters["step_time"] =
        benchmark::Counter(static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["running"] =
        static_cast<double>(runningSteps) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PlayerRunning)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
