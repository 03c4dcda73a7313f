// The whole frame of shipped level 1 in the real game scene, drawn by the software renderer at
// 1920 x 1080 with the build's sprite atlases: with its backdrop (three scrolling layers, the
// star layers, their copies and the debris rows), the same in the inside world (stars and debris
// shown instead of the layers) and, for comparison, with the backdrop removed.
// Counter frame_time: seconds per frame.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <system_error>

#include "bench/BenchGame.h"
#include "engine/core/SceneManager.h"
#include "game/flow/SceneHelper.h"
#include "game/frontend/GameScenes.h"

namespace {

constexpr int LEVEL = 1;
constexpr int WARMUP_FRAMES = 30;
constexpr int FRAMES_PER_RUN = 60;

// Arg 1: with the backdrop; arg 2: with it, inside; arg 0: without it.
void BM_Level1Frame(benchmark::State& state) {
    namespace fs = std::filesystem;
    twofold::bench::WireGameOnce();
    twofold::test::TestEngine t;
    t.EnableDrawing();
    const fs::path built = TWOFOLD_BUILD_ASSETS_DIR;
    std::error_code ec;
    for (const char* part : {"SpriteAtlas", "Map"}) {
        fs::copy(built / part, t.AssetsFolder() / part, fs::copy_options::recursive, ec);
        if (ec) {
            state.SkipWithError("the build's assets are missing; build the twofold target first");
            return;
        }
    }
    twofold::SceneHelper::SetNextMapID(LEVEL);
    twofold::RegisterGameScenes(t.Get());
    t.Get().Scenes().LoadScene(twofold::SceneHelper::SCENE_GAME);
    t.RunFrames(WARMUP_FRAMES);
    twofold::UIPageScene* page = twofold::GameController::GetUIPageScene();
    if (!page || page->GetCurMapID() != LEVEL) {
        state.SkipWithError("the level flow did not show level 1");
        return;
    }
    if (state.range(0) == 0) page->RemoveBackGround();
    if (state.range(0) == 2) twofold::GameController::GetInstance()->TryChangeToInsideWorld();
    t.RunFrames(1);
    for (auto _ : state)
        t.RunFrames(FRAMES_PER_RUN);
    state.counters["frame_time"] = twofold::bench::PerStep(state, FRAMES_PER_RUN);
    state.counters["backdrop_images"] = static_cast<double>(page->GetImageBackGrounds().size());
}
BENCHMARK(BM_Level1Frame)->Arg(1)->Arg(2)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
