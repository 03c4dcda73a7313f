// Frame-loop costs: Tick dispatch to many components, and many running tweens.
#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tweens/Tweens.h"
#include "tests/support/TestEngine.h"

namespace {

struct Counter : engine::Component {
    int ticks = 0;
    void Tick() override { ++ticks; }
};

// Target: under 30 ns per component tick.
void BM_TickDispatch(benchmark::State& state) {
    twofold::test::TestEngine t(0.016);
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i)
        engine::GameObject::Create("c")->AddComponent<Counter>();
    t.RunFrames(1);          // every component begins
    t.SetFrameDelta(0.001);  // below the fixed step: Tick and LateTick only
    for (auto _ : state)
        t.RunFrames(1);
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_TickDispatch)->Arg(10000);

void BM_Tweens(benchmark::State& state) {
    twofold::test::TestEngine t(0.016);
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) {
        engine::GameObject* o = engine::GameObject::Create("t");
        engine::Tweens::LocalMove(o->GetTransform(), {100.0f, 50.0f, 0.0f}, 1e6f)
            .SetLoops(-1, engine::LoopType::Yoyo);
    }
    for (auto _ : state)
        t.RunFrames(1);
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_Tweens)->Arg(1000);

}  // namespace

BENCHMARK_MAIN();
