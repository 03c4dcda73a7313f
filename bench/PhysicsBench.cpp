// Physics step of a level-sized scene: the engine's step (transform sync, step, frozen axes,
// transform write-back, pair diffing and hooks) against Box2D's bare step of the same bodies.
// Target: the engine's step at most 1.15x the bare step (counter bare_ratio of BM_EngineStep,
// both timed side by side in the same process after the loop) at every size. Both run at 100,
// 700, 1000 and 10,000 bodies: the cost is linear when per_object (seconds per body and step)
// at 10,000 is within 1.5x of that at 1000.
#include <benchmark/benchmark.h>

#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/support/PhysicsTestScene.h"
#include "tests/support/TestEngine.h"

namespace {

constexpr float CELL = 108.0f;
constexpr float STEP = 0.02f;
constexpr int WARM_UP_STEPS = 100;

struct Listener : engine::Component {
    int events = 0;
    void OnContactStay(const engine::Collision2D&) override { ++events; }
    void OnOverlapStay(engine::Collider2D*) override { ++events; }
};

// A box collider of w x h px centred on cell (col, row) of the level at the origin.
engine::GameObject* Box(engine::GameObject* parent, float col, float row, float w, float h) {
    return twofold::test::MakeBox("o", col * CELL, row * CELL, w, h, parent);
}

// About `bodies` bodies, per 100 columns: 600 static tiles on six floors, 40 boxes and 60
// sensors (half static plates, half frozen bubbles) on the lowest two floors.
void BuildLevel(int bodies) {
    const int columns = bodies / 7;
    const int boxesPerFloor = columns / 5;
    const int sensorsPerFloor = columns * 3 / 10;
    engine::GameObject* level = engine::GameObject::Create("level");
    for (int floor = 0; floor < 6; ++floor) {
        for (int col = 0; col < columns; ++col)
            Box(level, static_cast<float>(col), floor * 5.0f, CELL, CELL);
    }
    for (int i = 0; i < 2 * boxesPerFloor; ++i) {
        engine::GameObject* o = Box(level, 2.0f + (i % boxesPerFloor) * 5.0f,
                                    (i / boxesPerFloor) * 5.0f + 1.5f, CELL, CELL);
        auto* rb = o->AddComponent<engine::Rigidbody2D>();
        rb->SetGravityScale(2.4f);
        rb->SetConstraints(engine::RigidbodyConstraints2D::FREEZE_ROTATION);
        o->AddComponent<Listener>();
    }
    for (int i = 0; i < 2 * sensorsPerFloor; ++i) {
        const bool plate = i % 2 == 0;
        engine::GameObject* o =
            Box(level, 1.0f + (i % sensorsPerFloor) * 3.0f,
                (i / sensorsPerFloor) * 5.0f + (plate ? 0.6f : 2.0f), 80.0f, plate ? 40.0f : 80.0f);
        o->GetComponent<engine::BoxCollider2D>()->SetTrigger(true);
        if (!plate) {
            auto* rb = o->AddComponent<engine::Rigidbody2D>();
            rb->SetConstraints(engine::RigidbodyConstraints2D::FREEZE_ALL);
        }
        o->AddComponent<Listener>();
    }
}

// A bare world holding copies of the engine world's bodies and fixtures; with `shareStatic` every
// static body's fixtures sit on one shared static body instead (polygons moved to their body's
// place).
std::unique_ptr<b2World> CopyWorld(b2World& source, bool shareStatic = false) {
    auto copy = std::make_unique<b2World>(source.GetGravity());
    copy->SetAllowSleeping(false);
    b2Body* shared = nullptr;
    if (shareStatic) {
        b2BodyDef sharedDef;
        shared = copy->CreateBody(&sharedDef);
    }
    for (b2Body* b = source.GetBodyList(); b; b = b->GetNext()) {
        b2Body* c = shared;
        if (!shared || b->GetType() != b2_staticBody) {
            b2BodyDef def;
            def.type = b->GetType();
            def.position = b->GetPosition();
            def.angle = b->GetAngle();
            def.linearVelocity = b->GetLinearVelocity();
            def.gravityScale = b->GetGravityScale();
            def.fixedRotation = b->IsFixedRotation();
            def.allowSleep = false;
            c = copy->CreateBody(&def);
        }
        for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
            b2PolygonShape placed;
            const b2Shape* shape = f->GetShape();
            if (c == shared && shape->GetType() == b2Shape::e_polygon) {
                const auto* poly = static_cast<const b2PolygonShape*>(shape);
                b2Vec2 points[b2_maxPolygonVertices];
                for (int i = 0; i < poly->m_count; ++i)
                    points[i] = b2Mul(b->GetTransform(), poly->m_vertices[i]);
                placed.Set(points, poly->m_count);
                shape = &placed;
            }
            b2FixtureDef fd;
            fd.shape = shape;
            fd.density = f->GetDensity();
            fd.friction = f->GetFriction();
            fd.isSensor = f->IsSensor();
            c->CreateFixture(&fd);
        }
        b2MassData md;
        b->GetMassData(&md);
        if (b->GetType() == b2_dynamicBody) c->SetMassData(&md);
    }
    return copy;
}

// Seconds per call of `step`, over `count` calls.
template <class F>
double SecondsPerStep(int count, F&& step) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < count; ++i)
        step();
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    return spent.count() / count;
}

// Counters of a run over `bodies` bodies: their count, seconds per body and step, and N for the
// complexity fit.
void CountBodies(benchmark::State& state, int bodies) {
    state.counters["bodies"] = bodies;
    state.counters["per_object"] = benchmark::Counter(
        bodies, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.SetComplexityN(bodies);
}

// Body counts of both steps; 700 is the level of the first measurements.
void BodyCounts(benchmark::internal::Benchmark* b) {
    b->Arg(100)->Arg(700)->Arg(1000)->Arg(10000)->Complexity(benchmark::oN);
    b->Unit(benchmark::kMicrosecond);
}

void BM_EngineStep(benchmark::State& state) {
    twofold::test::TestEngine t;
    BuildLevel(static_cast<int>(state.range(0)));
    engine::Physics2D& world = engine::Physics2D::Get();
    for (int i = 0; i < WARM_UP_STEPS; ++i)
        world.Step(STEP);
    for (auto _ : state)
        world.Step(STEP);
    CountBodies(state, world.BodyCount());
    // The same bodies stepped bare, in turns with the engine's step so both see the same load.
    std::unique_ptr<b2World> bare = CopyWorld(world.RawWorld());
    constexpr int ROUNDS = 20;
    const int STEPS = std::max(5, 35000 / world.BodyCount());
    double engineSeconds = 0.0, bareSeconds = 0.0;
    for (int round = 0; round < ROUNDS; ++round) {
        engineSeconds += SecondsPerStep(STEPS, [&world] { world.Step(STEP); });
        bareSeconds += SecondsPerStep(STEPS, [&bare] { bare->Step(STEP, 8, 3); });
    }
    state.counters["bare_ratio"] = engineSeconds / bareSeconds;
}
BENCHMARK(BM_EngineStep)->Apply(BodyCounts);

void BM_BareBox2DStep(benchmark::State& state) {
    twofold::test::TestEngine t;
    BuildLevel(static_cast<int>(state.range(0)));
    engine::Physics2D& world = engine::Physics2D::Get();
    world.SyncTransforms();
    std::unique_ptr<b2World> bare = CopyWorld(world.RawWorld());
    for (int i = 0; i < WARM_UP_STEPS; ++i)
        bare->Step(STEP, 8, 3);
    for (auto _ : state)
        bare->Step(STEP, 8, 3);
    CountBodies(state, bare->GetBodyCount());
}
BENCHMARK(BM_BareBox2DStep)->Apply(BodyCounts);

// What the static tiles cost Box2D's step: the bare step of the same level with every static
// body's fixtures on one shared static body (counter shared_ratio: shared / one body per tile,
// timed in turns).
void BM_BareBox2DSharedStatic(benchmark::State& state) {
    twofold::test::TestEngine t;
    BuildLevel(static_cast<int>(state.range(0)));
    engine::Physics2D& world = engine::Physics2D::Get();
    world.SyncTransforms();
    std::unique_ptr<b2World> each = CopyWorld(world.RawWorld());
    std::unique_ptr<b2World> shared = CopyWorld(world.RawWorld(), true);
    for (int i = 0; i < WARM_UP_STEPS; ++i) {
        each->Step(STEP, 8, 3);
        shared->Step(STEP, 8, 3);
    }
    for (auto _ : state)
        shared->Step(STEP, 8, 3);
    CountBodies(state, each->GetBodyCount());
    constexpr int ROUNDS = 20;
    const int STEPS = std::max(5, 35000 / each->GetBodyCount());
    double eachSeconds = 0.0, sharedSeconds = 0.0;
    for (int round = 0; round < ROUNDS; ++round) {
        eachSeconds += SecondsPerStep(STEPS, [&each] { each->Step(STEP, 8, 3); });
        sharedSeconds += SecondsPerStep(STEPS, [&shared] { shared->Step(STEP, 8, 3); });
    }
    state.counters["shared_ratio"] = sharedSeconds / eachSeconds;
}
BENCHMARK(BM_BareBox2DSharedStatic)->Apply(BodyCounts);

// ---- many pairs in one place ----

struct OverlapCounter : engine::Component {
    int enters = 0;
    void OnOverlapEnter(engine::Collider2D*) override { ++enters; }
};

// `count` press plates (frozen dynamic triggers, as the game builds them) stacked in one cell,
// each overlapping all the others.
std::vector<OverlapCounter*> BuildPlatePile(int count) {
    std::vector<OverlapCounter*> counters;
    engine::GameObject* level = engine::GameObject::Create("level");
    for (int i = 0; i < count; ++i) {
        engine::GameObject* o = Box(level, 3.0f, 2.0f, 80.0f, 40.0f);
        o->GetComponent<engine::BoxCollider2D>()->SetTrigger(true);
        auto* rb = o->AddComponent<engine::Rigidbody2D>();
        rb->SetGravityScale(0.0f);
        rb->SetConstraints(engine::RigidbodyConstraints2D::FREEZE_ALL);
        counters.push_back(o->AddComponent<OverlapCounter>());
    }
    return counters;
}

// The first step of a pile of N plates, where all N (N - 1) / 2 pairs begin at once. The cost per
// pair (counter per_pair) stays flat from 100 to 500 plates when finding a new contact's pair
// costs the same however many began before it; own_per_pair_ns is the engine's part per pair, its
// step less Box2D's bare first step of a copy of the same pile (Box2D's own cost per new pair grows
// with the contacts each body already has). Counter destroy_ms: the pile taken down at once
// (the level left), every pair exiting.
void BM_PlatePileFirstStep(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const int64_t pairs = static_cast<int64_t>(count) * (count - 1) / 2;
    double destroySeconds = 0.0, bareSeconds = 0.0, engineSeconds = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        auto t = std::make_unique<twofold::test::TestEngine>();
        std::vector<OverlapCounter*> counters = BuildPlatePile(count);
        engine::Physics2D& world = engine::Physics2D::Get();
        world.SyncTransforms();
        std::unique_ptr<b2World> bare = CopyWorld(world.RawWorld());
        bareSeconds += SecondsPerStep(1, [&bare] { bare->Step(STEP, 8, 3); });
        bare.reset();
        const auto stepStart = std::chrono::steady_clock::now();
        state.ResumeTiming();
        world.Step(STEP);
        state.PauseTiming();
        engineSeconds +=
            std::chrono::duration<double>(std::chrono::steady_clock::now() - stepStart).count();
        for (const OverlapCounter* c : counters) {
            if (c->enters != count - 1) {
                state.SkipWithError("a plate did not meet every other plate in the first step");
                return;
            }
        }
        const auto start = std::chrono::steady_clock::now();
        engine::DestroyImmediate(counters.front()->GetGameObject()->GetParent());
        destroySeconds +=
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        t.reset();
        state.ResumeTiming();
    }
    state.counters["destroy_ms"] =
        1000.0 * destroySeconds / static_cast<double>(state.iterations());
    state.counters["pairs"] = static_cast<double>(pairs);
    state.counters["own_per_pair_ns"] =
        1e9 * (engineSeconds - bareSeconds) / static_cast<double>(pairs * state.iterations());
    state.counters["per_pair"] = benchmark::Counter(
        static_cast<double>(pairs),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PlatePileFirstStep)->Arg(100)->Arg(300)->Arg(500)->Unit(benchmark::kMillisecond);

// ---- a solid block of boxes ----

// A side x side block of pushable boxes (one per cell, frozen in x and rotation, as the game keeps
// boxes at rest) standing on a static floor between static walls.
std::vector<engine::Rigidbody2D*> BuildBoxBlock(int side) {
    std::vector<engine::Rigidbody2D*> boxes;
    engine::GameObject* level = engine::GameObject::Create("level");
    for (int col = -1; col <= side; ++col)
        Box(level, static_cast<float>(col), 0.0f, CELL, CELL);
    for (int row = 1; row <= side; ++row) {
        Box(level, -1.0f, static_cast<float>(row), CELL, CELL);
        Box(level, static_cast<float>(side), static_cast<float>(row), CELL, CELL);
    }
    for (int row = 1; row <= side; ++row) {
        for (int col = 0; col < side; ++col) {
            engine::GameObject* o =
                Box(level, static_cast<float>(col), static_cast<float>(row), CELL, CELL);
            auto* rb = o->AddComponent<engine::Rigidbody2D>();
            rb->SetGravityScale(2.4f);
            rb->SetConstraints(engine::RigidbodyConstraints2D::FREEZE_POSITION_X |
                               engine::RigidbodyConstraints2D::FREEZE_ROTATION);
            boxes.push_back(rb);
        }
    }
    return boxes;
}

// The engine's step of a side x side block of boxes (counter boxes; time per step). A box below
// the floor's top or risen a cell above its own stops it (counter max_sink_px: the deepest a box
// sank under the block's weight; toi_share: the part of the step Box2D's time of impact takes).
void BM_BoxBlockStep(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    twofold::test::TestEngine t;
    std::vector<engine::Rigidbody2D*> boxes = BuildBoxBlock(side);
    engine::Physics2D& world = engine::Physics2D::Get();
    for (int i = 0; i < WARM_UP_STEPS; ++i)
        world.Step(STEP);
    for (auto _ : state)
        world.Step(STEP);
    float maxSink = 0.0f;  // px
    bool inside = true;
    for (size_t i = 0; i < boxes.size(); ++i) {
        const float row = static_cast<float>(i / static_cast<size_t>(side) + 1);
        const float y = boxes[i]->GetPosition().y * 100.0f;
        maxSink = std::max(maxSink, row * CELL - y);
        inside = inside && y > CELL * 0.5f && y < (row + 1.0f) * CELL;
    }
    if (!inside) {
        state.SkipWithError("the block of boxes did not stand where it was built");
        return;
    }
    state.counters["max_sink_px"] = maxSink;
    // What Box2D's time of impact (boxes against the static floor and walls) costs this step:
    // the same world stepped in turns with continuous collision on and off.
    constexpr int ROUNDS = 10;
    double withSeconds = 0.0, withoutSeconds = 0.0;
    for (int round = 0; round < ROUNDS; ++round) {
        world.RawWorld().SetContinuousPhysics(true);
        withSeconds += SecondsPerStep(3, [&world] { world.Step(STEP); });
        world.RawWorld().SetContinuousPhysics(false);
        withoutSeconds += SecondsPerStep(3, [&world] { world.Step(STEP); });
    }
    world.RawWorld().SetContinuousPhysics(true);
    state.counters["toi_share"] = 1.0 - withoutSeconds / withSeconds;
    state.counters["boxes"] = static_cast<double>(boxes.size());
}
// A fixed count of steps: the block settles the same way in every run.
BENCHMARK(BM_BoxBlockStep)->Arg(10)->Arg(50)->Iterations(200)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
