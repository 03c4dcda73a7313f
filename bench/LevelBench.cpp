// A generated 1,000-object level in the real game scene: loading it (decipher, parse, build the
// actors) and running it headless. Targets: load under 1.5 ms; tick + physics under 0.25 ms per
// fixed step, also while the camera scrolls the level every frame; resident memory of the
// running game under 150 MB (counter rss_mb). The 10,000-object load at most 10 ms, and a process
// holding the 10,000-object level at most 2.5x the resident memory of one holding the
// 1,000-object level (BM_LoadLevel's rss_ratio).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "bench/BenchGame.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/content/AbilityType.h"
#include "game/content/ReadMapUtils.h"
#include "game/core/Actor.h"
#include "game/core/ActorManager.h"
#include "game/core/MathUtil.h"
#include "game/core/TimeHelper.h"
#include "game/flow/GameController.h"
#include "game/objects/Gravity.h"
#include "game/objects/Laser.h"
#include "game/player/CameraConreoller.h"
#include "game/ui/UIUtils.h"

namespace {

using twofold::MapData;
using twofold::bench::BENCH_MAP;
using twofold::bench::GenerateLevel;
constexpr int FRAMES_PER_RUN = 600;

// Object counts of the load benchmarks; 10,000 is the most a level may hold.
void LoadSizes(benchmark::internal::Benchmark* b) {
    b->Arg(100)->Arg(1000)->Arg(10000);
    b->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);
}

// Seconds per object of every iteration (counter per_object).
benchmark::Counter PerObject(const benchmark::State& state) {
    return benchmark::Counter(static_cast<double>(state.iterations() * state.range(0)),
                              benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Whether the level has been playing, its player alive, for about `seconds` of fixed steps (the
// state's float clock drifts a little over long runs): a death restarts the level, and a step
// figure taken across restarts measures them instead.
bool PlayedThrough(double seconds) {
    twofold::GameController* controller = twofold::GameController::GetInstance();
    return controller && controller->IsPlaying() &&
           controller->GetTimeInCurState() >= 0.9 * seconds;
}

// The argument that makes this program a resident-memory probe of one level size (see main).
constexpr std::string_view RESIDENT_PROBE = "--resident-of-level";

// What a probe process reported: its resident MB and the images its level showed.
struct LevelResident {
    double mb = 0.0;
    size_t images = 0;
};

// The probe: the game scene opens the generated level of `objects` records, the level loads over
// that first build and runs one frame, which destroys the first build: the game as it runs a
// level it moved on to. Prints the resident MB and the images shown, then exits without tearing
// the game down (a teardown measures nothing).
int ProbeResident(int objects) {
    twofold::bench::BenchGame game(GenerateLevel(objects), 10);
    if (!game.Page() || !twofold::ReadMapUtils::ReadMap(BENCH_MAP)) return 1;
    game.RunFrames(1);
    std::printf("%f %zu\n", twofold::bench::ResidentMB(), game.Page()->GetImagesList().size());
    std::fflush(stdout);
    std::_Exit(0);
}

// The resident memory of a process of its own holding the level of `objects` records (the probe
// above, run once per size): nothing another size or benchmark of this run left counts. Null when
// the probe did not run or report.
const LevelResident* ResidentOfLevelAlone(int objects) {
    static std::map<int, LevelResident> probed;
    if (auto it = probed.find(objects); it != probed.end()) return &it->second;
    char self[4096];
    const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    if (length <= 0) return nullptr;
    const std::string command = "'" + std::string(self, static_cast<size_t>(length)) + "' " +
                                std::string(RESIDENT_PROBE) + " " + std::to_string(objects) +
                                " 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return nullptr;
    LevelResident resident;
    const bool isRead = std::fscanf(pipe, "%lf %zu", &resident.mb, &resident.images) == 2;
    if (pclose(pipe) != 0 || !isRead) return nullptr;
    return &probed.emplace(objects, resident).first->second;
}

// Targets: at most 1.0 ms per load of 1,000 objects and 10 ms per load of 10,000, per_object at
// the largest size within 1.5x of per_object at 1,000. rss_mb is the resident memory of a process
// holding this size's level alone; above 1,000 objects rss_ratio divides it by that of 1,000
// (target at 10,000: at most 2.5).
void BM_LoadLevel(benchmark::State& state) {
    const int objects = static_cast<int>(state.range(0));
    twofold::bench::BenchGame game(GenerateLevel(objects), 10);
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
    const size_t images = game.Page()->GetImagesList().size();
    const LevelResident* alone = ResidentOfLevelAlone(objects);
    const LevelResident* thousand = objects > 1000 ? ResidentOfLevelAlone(1000) : alone;
    if (!alone || !thousand || alone->images != images) {
        state.SkipWithError("the resident probe of the level did not run or showed another level");
        return;
    }
    state.SetComplexityN(objects);
    state.counters["per_object"] = PerObject(state);
    state.counters["objects"] = static_cast<double>(images);
    state.counters["rss_mb"] = alone->mb;
    if (objects > 1000) state.counters["rss_ratio"] = alone->mb / thousand->mb;
}
BENCHMARK(BM_LoadLevel)->Apply(LoadSizes);

// The level file into its record, no actors; with `coldCaches`, one 1920 x 1080 RGBA frame is
// written (untimed) before each read, leaving the caches as a drawn frame does in the game and in
// BM_LoadLevel.
void ReadLevelFile(benchmark::State& state, bool coldCaches) {
    const int objects = static_cast<int>(state.range(0));
    twofold::bench::BenchGame game(GenerateLevel(objects), 10);
    std::vector<uint32_t> frame(coldCaches ? size_t{1920} * 1080 : 0);
    uint32_t shade = 0;
    for (auto _ : state) {
        if (coldCaches) {
            state.PauseTiming();
            std::fill(frame.begin(), frame.end(), ++shade);
            benchmark::ClobberMemory();
            state.ResumeTiming();
        }
        auto map = twofold::ReadMapUtils::GetMapData(BENCH_MAP);
        if (!map) {
            state.SkipWithError("the generated level did not read");
            return;
        }
        benchmark::DoNotOptimize(map);
    }
    state.SetComplexityN(objects);
    state.counters["per_object"] = PerObject(state);
}

// The decipher + parse share of BM_LoadLevel. Target: under 0.3 ms for 1,000 objects, linear as
// BM_LoadLevel.
void BM_ReadLevelFile(benchmark::State& state) {
    ReadLevelFile(state, false);
}
BENCHMARK(BM_ReadLevelFile)->Apply(LoadSizes);

// The same with cold caches. Target: well under 1 ms for 1,000 objects.
void BM_ReadLevelFileCold(benchmark::State& state) {
    ReadLevelFile(state, true);
}
BENCHMARK(BM_ReadLevelFileCold)->Apply(LoadSizes);

// Frames of the running level, one fixed step each (counter step_time: seconds per step).
// Arg 0: tick + physics, drawing off; target under 0.25 ms per fixed step. Arg 1: the whole
// frame, the software renderer drawing the 1920 x 1080 frame included (no target here).
void BM_RunLevel(benchmark::State& state) {
    twofold::bench::BenchGame game(GenerateLevel(), 10);
    if (state.range(0) == 0) game.DisableDrawing();
    if (!game.Page() || game.Page()->GetCurMapID() != BENCH_MAP) {
        state.SkipWithError("the level flow did not show the generated level");
        return;
    }
    const float playedBefore = twofold::GameController::GetInstance()->GetTimeInCurState();
    for (auto _ : state)
        game.RunFrames(FRAMES_PER_RUN);
    if (!PlayedThrough(playedBefore + static_cast<double>(state.iterations()) * FRAMES_PER_RUN *
                                          twofold::TimeHelper::GetFixedDeltaTime())) {
        state.SkipWithError("the player died or the level restarted during the run");
        return;
    }
    state.counters["step_time"] = twofold::bench::PerStep(state, FRAMES_PER_RUN);
    state.counters["objects"] = static_cast<double>(game.Page()->GetImagesList().size());
    state.counters["rss_mb"] = twofold::bench::ResidentMB();
}
BENCHMARK(BM_RunLevel)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Tick + physics (drawing off) while the camera pans the level every frame, to and fro as the
// story pan does, the border walls passable as the pan makes them; every body stays in the
// level's space. Target under 0.25 ms per fixed step (counter step_time). Fails unless the
// camera's x moved in every frame.
void BM_RunLevelScrolling(benchmark::State& state) {
    twofold::bench::BenchGame game(GenerateLevel(), 10);
    game.DisableDrawing();
    twofold::CameraConreoller* camera = twofold::CameraConreoller::GetInstance();
    twofold::UIPageScene* page = game.Page();
    if (!page || page->GetCurMapID() != BENCH_MAP || !camera) {
        state.SkipWithError("the level flow did not show the generated level with its camera");
        return;
    }
    // The pan alone moves the view.
    camera->SetIsFreeze(true);
    bool isReverse = false;
    int64_t stillFrames = 0;
    const float playedBefore = twofold::GameController::GetInstance()->GetTimeInCurState();
    for (auto _ : state) {
        for (int i = 0; i < FRAMES_PER_RUN; ++i) {
            const float before = camera->GetPosition().x;
            if (camera->ScanMap(isReverse)) {
                isReverse = !isReverse;
                camera->ScanMap(isReverse);
            }
            page->SetSideColliderTirgger(true);
            game.RunFrames(1);
            if (camera->GetPosition().x == before) ++stillFrames;
        }
    }
    if (stillFrames > 0) {
        state.SkipWithError("the camera did not scroll in every frame");
        return;
    }
    if (!PlayedThrough(playedBefore + static_cast<double>(state.iterations()) * FRAMES_PER_RUN *
                                          twofold::TimeHelper::GetFixedDeltaTime())) {
        state.SkipWithError("the player died or the level restarted during the run");
        return;
    }
    state.counters["step_time"] = twofold::bench::PerStep(state, FRAMES_PER_RUN);
    state.counters["camera_x"] = camera->GetPosition().x;
}
BENCHMARK(BM_RunLevelScrolling)->Unit(benchmark::kMillisecond);

// A level of 30 lasers in rows 2..6 over a floor: the odd columns fire right at a block three
// cells off, the even ones left across the level. Tick + physics (drawing off); target under
// 0.25 ms per fixed step (counter step_time). Fails unless every laser draws its beam and the
// ones facing a block stop at it.
twofold::MapData LaserLevel() {
    constexpr int LASER_COUNT = 30;
    twofold::MapData map;
    map.mapID = BENCH_MAP;
    map.memoryCount = 1;
    std::vector<twofold::SpriteData> records;
    for (int col = 0; col < 18; ++col)
        records.push_back(twofold::test::Cell("m", col, 0, -56));
    for (int i = 0; i < LASER_COUNT; ++i) {
        const int col = i % 6 * 3;
        const int row = 2 + i / 6;
        twofold::SpriteData laser = twofold::test::Cell("laser_01", col, row, -57);
        laser.angle = i % 2 ? 180 : 0;
        records.push_back(laser);
        if (i % 2) records.push_back(twofold::test::Cell("stone_a", col + 2, row, -58));
    }
    map.spriteDatas = std::move(records);
    return map;
}

void BM_RunLaserLevel(benchmark::State& state) {
    twofold::bench::BenchGame game(LaserLevel(), 10);
    game.DisableDrawing();
    if (!game.Page() || game.Page()->GetCurMapID() != BENCH_MAP) {
        state.SkipWithError("the level flow did not show the laser level");
        return;
    }
    const auto& actors =
        twofold::ActorManager::GetInstance()->GetAbilityActors(twofold::AbilityType::LASER);
    int beams = 0;
    int stopped = 0;
    for (const auto& actor : actors) {
        const auto* laser =
            actor ? actor->GetAbility<twofold::Laser>(twofold::AbilityType::LASER) : nullptr;
        if (!laser || !laser->GetImageLasterHead()) continue;
        ++beams;
        if (laser->GetFireDir().x > 0.0f && laser->GetRaycastHit2D().collider) ++stopped;
    }
    if (actors.size() != 30 || beams != 30 || stopped != 15) {
        state.SkipWithError("the lasers did not cast and draw their beams");
        return;
    }
    for (auto _ : state)
        game.RunFrames(FRAMES_PER_RUN);
    state.counters["step_time"] = twofold::bench::PerStep(state, FRAMES_PER_RUN);
    state.counters["lasers"] = static_cast<double>(beams);
}
BENCHMARK(BM_RunLaserLevel)->Unit(benchmark::kMillisecond);

// Four rightward belts of five middle cells (eight cells each) on a floor, two below and two
// higher up, carrying six boxes, and two lifts travelling in the air. Tick + physics (drawing
// off); target under 0.25 ms per fixed step (counter step_time). Fails unless every box was
// carried away from where it was placed.
// Every live box of the level with its canvas x now.
std::vector<std::pair<engine::Ref<twofold::Actor>, float>> BoxesWithTheirX() {
    std::vector<std::pair<engine::Ref<twofold::Actor>, float>> boxes;
    for (const engine::Ref<twofold::Actor>& box :
         twofold::ActorManager::GetInstance()->GetAbilityActors(twofold::AbilityType::PUSHABLE))
        if (box) boxes.emplace_back(box, twofold::UIUtils::GetPosition(box->GetRectTransform()).x);
    return boxes;
}

twofold::MapData BeltsAndLiftsLevel() {
    twofold::MapData map;
    map.mapID = BENCH_MAP;
    map.memoryCount = 2;
    std::vector<twofold::SpriteData> records;
    for (int col = 0; col < 18; ++col)
        records.push_back(twofold::test::Cell("m", col, 0, -56));
    for (const int row : {1, 6}) {
        for (const int col : {0, 9}) {
            const engine::Vector3 p = twofold::MathUtil::GetScreenPosByGirdPos(col, row);
            records.push_back(twofold::test::Placed("conveyor_a_01", static_cast<int64_t>(p.x),
                                                    static_cast<int64_t>(p.y), -59, 0, "5"));
        }
    }
    for (const auto& [col, row] : {std::pair{1, 2}, {4, 2}, {10, 2}, {13, 2}, {1, 7}, {10, 7}})
        records.push_back(twofold::test::Cell("box_a", col, row, -57));
    for (const int col : {5, 12}) {
        twofold::SpriteData lift = twofold::test::Cell("lifts_platform", col, 9, -59);
        records.push_back(lift);
    }
    map.spriteDatas = std::move(records);
    return map;
}

void BM_RunLevelBeltsAndLifts(benchmark::State& state) {
    twofold::bench::BenchGame game(BeltsAndLiftsLevel(), 10);
    game.DisableDrawing();
    if (!game.Page() || game.Page()->GetCurMapID() != BENCH_MAP) {
        state.SkipWithError("the level flow did not show the belts and lifts level");
        return;
    }
    const std::vector<std::pair<engine::Ref<twofold::Actor>, float>> boxes = BoxesWithTheirX();
    const size_t lifts = twofold::ActorManager::GetInstance()
                             ->GetAbilityActors(twofold::AbilityType::ELEVATOR)
                             .size();
    if (boxes.size() != 6 || lifts != 2) {
        state.SkipWithError("the level holds other than six boxes and two lifts");
        return;
    }
    for (auto _ : state)
        game.RunFrames(FRAMES_PER_RUN);
    for (const auto& [box, startX] : boxes) {
        if (!box || twofold::UIUtils::GetPosition(box->GetRectTransform()).x < startX + 54.0f) {
            state.SkipWithError("a box was not carried by its belt");
            return;
        }
    }
    state.counters["step_time"] = twofold::bench::PerStep(state, FRAMES_PER_RUN);
}
BENCHMARK(BM_RunLevelBeltsAndLifts)->Unit(benchmark::kMillisecond);

// A solid side x side block of boxes (one per cell) on a floor, out of the player's reach (a box
// within a cell of the player never rests, and Box2D wakes what touches it), left to settle
// and then run (counter step_time; counter asleep: the share of boxes at rest, which Box2D's
// step skips). Fails unless every box stays in its column and above the floor.
twofold::MapData BoxBlockLevel(int side) {
    twofold::MapData map;
    map.mapID = BENCH_MAP;
    map.memoryCount = 1;
    std::vector<twofold::SpriteData> records;
    for (int col = 0; col < side + 10; ++col)
        records.push_back(twofold::test::Cell("m", col, 0, -56));
    for (int row = 1; row <= side; ++row) {
        for (int col = 8; col < side + 8; ++col)
            records.push_back(twofold::test::Cell("box_a", col, row, -57));
    }
    map.spriteDatas = std::move(records);
    return map;
}

void BM_RunBoxBlockLevel(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    twofold::bench::BenchGame game(BoxBlockLevel(side), 10);
    game.DisableDrawing();
    if (!game.Page() || game.Page()->GetCurMapID() != BENCH_MAP) {
        state.SkipWithError("the level flow did not show the box block");
        return;
    }
    const std::vector<std::pair<engine::Ref<twofold::Actor>, float>> boxes = BoxesWithTheirX();
    if (boxes.size() != static_cast<size_t>(side * side)) {
        state.SkipWithError("the level holds other than the block's boxes");
        return;
    }
    game.RunFrames(100);
    constexpr int FRAMES = 60;
    for (auto _ : state)
        game.RunFrames(FRAMES);
    const float floorTop = twofold::MathUtil::GetScreenPosByGirdPos(0, 0).y;
    int asleep = 0;
    for (const auto& [box, startX] : boxes) {
        const engine::Vector2 at =
            box ? twofold::UIUtils::GetPosition(box->GetRectTransform()) : engine::Vector2{};
        if (!box || at.x != startX || at.y <= floorTop) {
            state.SkipWithError("a box left its column or sank into the floor");
            return;
        }
        const auto* gravity = box->GetAbility<twofold::Gravity>(twofold::AbilityType::GRAVITY);
        const engine::Rigidbody2D* body = gravity ? gravity->GetRigidbody2D() : nullptr;
        asleep += body && body->IsSleeping() ? 1 : 0;
    }
    state.counters["step_time"] = twofold::bench::PerStep(state, FRAMES);
    state.counters["asleep"] = static_cast<double>(asleep) / static_cast<double>(boxes.size());
}
BENCHMARK(BM_RunBoxBlockLevel)->Arg(10)->Arg(50)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && argv[1] == RESIDENT_PROBE) return ProbeResident(std::atoi(argv[2]));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
