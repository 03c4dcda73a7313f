// The player running on a generated 600-tile level in the real game scene, drawing off, driven
// by held run keys through the engine's input injection (the path a player's keys take): the
// cost of one frame of one fixed step (tick + physics + input + the player's probe and states).
// Target: under 0.25 ms per fixed step (counter step_time: seconds per step). The program fails
// (exit status 1) when the player runs in fewer than 90 % of the steps (counter running: the
// share that did), since the time would then not be that of a running player.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/BenchGame.h"
#include "game/player/Player.h"
#include "game/player/PlayerStateRun.h"
#include "tests/support/LevelScene.h"

namespace {

constexpr double MIN_RUNNING = 0.9;
bool isRunningTooRare = false;

void BM_PlayerRunning(benchmark::State& state) {
    twofold::bench::BenchGame game(twofold::test::RunningLevel(), 60);  // lands
    game.DisableDrawing();
    twofold::Player* player = game.GetPlayer();
    if (!player) {
        state.SkipWithError("the level flow made no player");
        return;
    }
    twofold::test::RunningKeys keys;
    int64_t runningSteps = 0;
    for (auto _ : state) {
        keys.Update(*player);
        game.RunFrames(1);
        if (player->IsInState(twofold::PlayerStateRun::GetInstance())) ++runningSteps;
    }
    const double running =
        static_cast<double>(runningSteps) / static_cast<double>(state.iterations());
    state.counters["step_time"] = twofold::bench::PerStep(state, 1);
    state.counters["running"] = running;
    if (running < MIN_RUNNING) {
        isRunningTooRare = true;
        const std::string message = "the player ran in " +
                                    std::to_string(static_cast<int>(running * 100.0)) +
                                    " % of the steps, fewer than 90 %";
        state.SkipWithError(message.c_str());
    }
}
BENCHMARK(BM_PlayerRunning)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return isRunningTooRare ? 1 : 0;
}
