// Frame-loop costs: Tick dispatch to many components, and many running tweens.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tweens/Tweens.h"

namespace {

struct Counter : engine::Component {
    int ticks = 0;
    void Tick() override { ++ticks; }
};

std::unique_ptr<engine::Engine> MakeEngine(engine::ManualClock*& clock) {
    auto c = std::make_unique<engine::ManualClock>();
    clock = c.get();
    engine::EngineConfig config;
    config.clock = std::move(c);
    config.credentialsInMemory = true;
    config.dataFolder = std::filesystem::temp_directory_path() / "twofold-bench";
    return std::make_unique<engine::Engine>(std::move(config));
}

// Target: under 30 ns per component tick.
void BM_TickDispatch(benchmark::State& state) {
    engine::ManualClock* clock = nullptr;
    auto e = MakeEngine(clock);
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i)
        engine::GameObject::Create("c")->AddComponent<Counter>();
    clock->Advance(0.016);
    e->Frame();  // every component begins
    for (auto _ : state) {
        clock->Advance(0.001);  // below the fixed step: Tick and LateTick only
        e->Frame();
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_TickDispatch)->Arg(10000);

void BM_Tweens(benchmark::State& state) {
    engine::ManualClock* clock = nullptr;
    auto e = MakeEngine(clock);
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) {
        engine::GameObject* o = engine::GameObject::Create("t");
        engine::Tweens::LocalMove(o->GetTransform(), {100.0f, 50.0f, 0.0f}, 1e6f)
            .SetLoops(-1, engine::LoopType::Yoyo);
    }
    for (auto _ : state) {
        clock->Advance(0.016);
        e->Frame();
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_Tweens)->Arg(1000);

}  // namespace

BENCHMARK_MAIN();
