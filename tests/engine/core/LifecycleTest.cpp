#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

#include "engine/core/EngineSystem.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "tests/support/Recorder.h"
#include "tests/support/TestEngine.h"

using engine::GameObject;
using engine::Ref;
using twofold::test::Journal;
using twofold::test::Recorder;
using twofold::test::TestEngine;

TEST(Lifecycle, CreateBeforeBeginAndDeferredUntilActive) {
    Journal j;
    TestEngine t;
    t.Get().Scenes().Register(1, "S", [&](engine::Scene&) {
        GameObject* root = GameObject::Create("root");
        root->AddComponent<Recorder>(&j, "root");
        GameObject* off = GameObject::Create("off", root);
        off->SetActive(false);
        GameObject* inner = GameObject::Create("inner", off);
        inner->AddComponent<Recorder>(&j, "inner");
        GameObject* b = GameObject::Create("b", root);
        b->AddComponent<Recorder>(&j, "b");
    });
    t.Get().Scenes().LoadScene(1);
    t.RunFrames(1);
    // Nothing runs while the scene is built; then every active object is created, in order.
    EXPECT_EQ(j.lines, (std::vector<std::string>{"root.OnCreate", "root.OnShown", "b.OnCreate",
                                                 "b.OnShown"}));
    j.lines.clear();
    t.RunFrames(1);
    EXPECT_EQ(j.Only("OnBegin"), (std::vector<std::string>{"root.OnBegin", "b.OnBegin"}));
    EXPECT_LT(j.IndexOf("b.OnBegin"), j.IndexOf("root.Tick"));
    EXPECT_EQ(j.Only(".Tick"), (std::vector<std::string>{"root.Tick", "b.Tick"}));

    GameObject* off = t.Get().Scenes().ActiveScene()->FindRoot("root")->FindChild("off");
    j.lines.clear();
    off->SetActive(true);
    EXPECT_EQ(j.lines, (std::vector<std::string>{"inner.OnCreate", "inner.OnShown"}));
    j.lines.clear();
    t.RunFrames(1);
    // The late comer begins before its first tick, and ticks in the order it was added.
    EXPECT_EQ(j.Only(".Tick"), (std::vector<std::string>{"root.Tick", "inner.Tick", "b.Tick"}));
    EXPECT_LT(j.IndexOf("inner.OnBegin"), j.IndexOf("root.Tick"));

    j.lines.clear();
    t.Get().Scenes().ActiveScene()->FindRoot("root")->SetActive(false);
    EXPECT_EQ(j.lines, (std::vector<std::string>{"root.OnHidden", "inner.OnHidden", "b.OnHidden"}));
    j.lines.clear();
    t.RunFrames(2);
    EXPECT_TRUE(j.lines.empty());
}

TEST(Lifecycle, DisabledComponentStopsTicksOnly) {
    Journal j;
    TestEngine t;
    GameObject* o = GameObject::Create("o");
    Recorder* r = o->AddComponent<Recorder>(&j, "r");
    t.RunFrames(1);
    r->SetEnabled(false);
    j.lines.clear();
    t.RunFrames(2);
    EXPECT_TRUE(j.lines.empty());
    o->SetActive(false);
    EXPECT_EQ(j.lines, (std::vector<std::string>{"r.OnHidden"}));
}

TEST(Lifecycle, DestroyDuringWalkAndHandles) {
    Journal j;
    TestEngine t;
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    GameObject* bChild = GameObject::Create("bChild", b);
    GameObject* c = GameObject::Create("c");
    Recorder* ra = a->AddComponent<Recorder>(&j, "a");
    Recorder* rb = b->AddComponent<Recorder>(&j, "b");
    bChild->AddComponent<Recorder>(&j, "bChild");
    c->AddComponent<Recorder>(&j, "c");
    Ref<GameObject> hb(b), hChild(bChild), hc(c);
    Ref<Recorder> hrb(rb);
    t.RunFrames(1);

    // a destroys b at once in the middle of the tick walk, and c at the end of the frame.
    ra->onTick = [&] {
        engine::DestroyImmediate(hb.Get());
        engine::Destroy(hc.Get());
        ra->onTick = nullptr;
    };
    j.lines.clear();
    t.RunFrames(1);
    EXPECT_FALSE(hb);
    EXPECT_FALSE(hChild);
    EXPECT_FALSE(hrb);
    EXPECT_EQ(hb.Get(), nullptr);
    EXPECT_EQ(j.IndexOf("b.Tick"), -1);
    EXPECT_EQ(j.IndexOf("bChild.Tick"), -1);
    EXPECT_LT(j.IndexOf("b.OnHidden"), j.IndexOf("b.OnDestroyed"));
    EXPECT_LT(j.IndexOf("b.OnDestroyed"), j.IndexOf("bChild.OnDestroyed"));
    // A deferred destroy still ticks this frame and is gone afterwards.
    EXPECT_NE(j.IndexOf("c.Tick"), -1);
    EXPECT_LT(j.IndexOf("c.LateTick"), j.IndexOf("c.OnDestroyed"));
    EXPECT_FALSE(hc);
    EXPECT_EQ(t.Get().LiveComponentCount(), 1);
}

TEST(Lifecycle, BatchedDestroyKeepsOrderAndSkipsNullsRepeatsAndQueuedObjects) {
    Journal j;
    TestEngine t;
    std::vector<GameObject*> objects;
    for (const char* name : {"a", "b", "c"}) {
        objects.push_back(GameObject::Create(name));
        objects.back()->AddComponent<Recorder>(&j, name);
    }
    t.RunFrames(1);
    // c was queued on its own first; the batch repeats b and holds a null.
    engine::Destroy(objects[2]);
    engine::DestroyAll({objects[1], nullptr, objects[2], objects[0], objects[1]});
    engine::DestroyAll({});
    j.lines.clear();
    t.RunFrames(1);
    // Each still ticks this frame and dies once at its end, in the order it was queued.
    EXPECT_NE(j.IndexOf("a.Tick"), -1);
    EXPECT_EQ(j.Only("OnDestroyed"),
              (std::vector<std::string>{"c.OnDestroyed", "b.OnDestroyed", "a.OnDestroyed"}));
    EXPECT_EQ(t.Get().LiveComponentCount(), 0);
}

TEST(Lifecycle, HandleCopiesMovesAndReassignmentsAllSeeTheSameDeath) {
    TestEngine t;
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    auto first = std::make_unique<Ref<GameObject>>(a);
    Ref<GameObject> copy(*first);
    Ref<GameObject> moved(std::move(copy));
    Ref<GameObject> assigned(b);
    assigned = moved;
    const Ref<GameObject>& alias = assigned;
    assigned = alias;  // to itself
    Ref<GameObject> toB(b);
    first.reset();  // the first handle goes before its object
    EXPECT_EQ(moved.Get(), a);
    EXPECT_EQ(assigned.Get(), a);

    engine::DestroyImmediate(a);
    EXPECT_FALSE(moved);
    EXPECT_FALSE(assigned);
    EXPECT_EQ(toB.Get(), b) << "another object's handle is untouched";
    // A handle copied later follows b too.
    Ref<GameObject> later(toB);
    engine::DestroyImmediate(b);
    EXPECT_FALSE(later);
    EXPECT_FALSE(toB);
}

// Enough objects to take several blocks of handle cells, with the cells of dead objects reused in
// between: no cell may be handed out twice, nor given back while a handle still holds it.
TEST(Lifecycle, HandlesStayDistinctAcrossCellReuse) {
    TestEngine t;
    constexpr int COUNT = 3000;
    std::vector<GameObject*> made;
    std::vector<Ref<GameObject>> kept;  // a handle to every odd object
    for (int i = 0; i < COUNT; ++i) {
        made.push_back(GameObject::Create("first"));
        if (i % 2) kept.emplace_back(made.back());
    }
    // The even objects' cells go back; the odd ones of the first half stay held by `kept`.
    for (int i = 0; i < COUNT; ++i) {
        if (i % 2 == 0 || i < COUNT / 2) engine::DestroyImmediate(made[i]);
    }
    std::vector<Ref<GameObject>> later;
    for (int i = 0; i < COUNT; ++i)
        later.emplace_back(GameObject::Create("later"));

    std::set<const engine::ObjectHandle*> cells;
    for (size_t k = 0; k < kept.size(); ++k) {
        const int i = static_cast<int>(2 * k + 1);
        EXPECT_EQ(kept[k].Get(), i < COUNT / 2 ? nullptr : made[i]) << "odd object #" << i;
        cells.insert(kept[k].Get() ? kept[k]->Handle().get() : nullptr);
    }
    for (const Ref<GameObject>& ref : later) {
        ASSERT_TRUE(ref);
        EXPECT_EQ(ref->GetName(), "later");
        cells.insert(ref->Handle().get());
    }
    cells.erase(nullptr);
    EXPECT_EQ(cells.size(), static_cast<size_t>(COUNT / 4 + COUNT)) << "one cell per live object";
}

// Cells are handed out from a run claimed ahead of need: every cell not in use, claimed or not,
// stays poisoned, so a read through a dead object's handle cell still trips AddressSanitizer.
TEST(Lifecycle, FreeHandleCellsStayPoisoned) {
#if !defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "needs AddressSanitizer";
#else
    TestEngine t;
    std::vector<GameObject*> made;
    std::vector<const engine::ObjectHandle*> cells;
    for (int i = 0; i < 10; ++i) {
        made.push_back(GameObject::Create("o"));
        cells.push_back(made.back()->Handle().get());
        cells.push_back(made.back()->GetTransform()->Handle().get());
    }
    for (GameObject* o : made)
        engine::DestroyImmediate(o);
    GameObject* again = GameObject::Create("again");
    const std::set<const engine::ObjectHandle*> used{again->Handle().get(),
                                                     again->GetTransform()->Handle().get()};
    for (const engine::ObjectHandle* cell : cells) {
        if (used.count(cell) == 0) {
            EXPECT_TRUE(__asan_address_is_poisoned(cell)) << cell;
        }
    }
    for (const engine::ObjectHandle* cell : used)
        EXPECT_FALSE(__asan_address_is_poisoned(cell));
#endif
}

// Game objects and their common components come from pools of cells: after a teardown a
// rebuild of the same shape lands in the same cells in the same order, and a freed cell stays
// poisoned, so a read through a dead object still trips AddressSanitizer.
TEST(Lifecycle, SceneCellsAreReusedInOrderAndPoisonedWhenFree) {
    TestEngine t;
    auto build = [] {
        std::vector<std::pair<GameObject*, engine::Image*>> made;
        for (int i = 0; i < 300; ++i) {
            GameObject* o = GameObject::CreateUI("o");
            made.emplace_back(o, o->AddComponent<engine::Image>());
        }
        return made;
    };
    auto first = build();
    std::set<const void*> cells;
    for (auto [o, image] : first)
        cells.insert({o, image});
    for (auto [o, image] : first)
        engine::DestroyImmediate(o);
#if defined(__SANITIZE_ADDRESS__)
    for (const void* cell : cells)
        EXPECT_TRUE(__asan_address_is_poisoned(cell)) << cell;
#endif
    auto second = build();
    std::set<const void*> again;
    for (auto [o, image] : second) {
        EXPECT_EQ(o->GetRectTransform()->GetGameObject(), o);
        again.insert({o, image});
    }
    EXPECT_EQ(again, cells) << "the rebuild reuses exactly the freed cells";
    for (size_t i = 0; i < second.size(); ++i) {
        EXPECT_EQ(second[i], first[i]) << "in the first build's order, #" << i;
    }
}

TEST(Lifecycle, FixedStepsFollowScaledTime) {
    Journal j;
    TestEngine t(0.05);
    float deltaInFixed = 0;
    struct Probe : engine::Component {
        float* out;
        int fixed = 0;
        explicit Probe(float* o) : out(o) {}
        void FixedTick() override {
            *out = engine::Time::DeltaTime();
            ++fixed;
        }
    };
    GameObject* o = GameObject::Create("o");
    Probe* p = o->AddComponent<Probe>(&deltaInFixed);
    t.RunFrames(1);  // begins; 0.05 s gives two steps and 0.01 left over
    EXPECT_EQ(p->fixed, 2);
    t.RunFrames(1);  // 0.06 s: three steps
    EXPECT_EQ(p->fixed, 5);
    EXPECT_FLOAT_EQ(deltaInFixed, 0.02f);
    engine::Time::SetTimeScale(0.0f);
    t.RunFrames(3);
    EXPECT_EQ(p->fixed, 5);
    EXPECT_EQ(engine::Time::DeltaTime(), 0.0f);
    EXPECT_FLOAT_EQ(engine::Time::UnscaledDeltaTime(), 0.05f);
    engine::Time::SetTimeScale(1.0f);
    t.SetFrameDelta(0.02);
    t.RunFrames(1);
    EXPECT_EQ(p->fixed, 6);
}

TEST(Lifecycle, ComponentsAddGetEnsureRemove) {
    Journal j;
    TestEngine t;
    GameObject* o = GameObject::Create("o");
    GameObject* child = GameObject::Create("child", o);
    GameObject* hidden = GameObject::Create("hidden", o);
    hidden->SetActive(false);
    Recorder* inHidden = hidden->AddComponent<Recorder>(&j, "hidden");
    EXPECT_EQ(o->GetComponent<Recorder>(), nullptr);
    Recorder* r = o->EnsureComponent<Recorder>(&j, "o");
    EXPECT_EQ(o->EnsureComponent<Recorder>(&j, "second"), r);
    Recorder* rc = child->AddComponent<Recorder>(&j, "child");
    EXPECT_EQ(child->GetComponentInParent<Recorder>(), rc);
    EXPECT_EQ(child->GetComponentInParent<engine::Transform>(), child->GetTransform());
    EXPECT_EQ(o->GetComponentsInChildren<Recorder>(), (std::vector<Recorder*>{r, rc}));
    EXPECT_EQ(o->GetComponentsInChildren<Recorder>(true),
              (std::vector<Recorder*>{r, rc, inHidden}));
    EXPECT_TRUE(o->RemoveComponent<Recorder>());
    EXPECT_EQ(o->GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(o->GetComponentInChildren<Recorder>(), rc);
    EXPECT_FALSE(o->RemoveComponent<Recorder>());
    EXPECT_NE(j.IndexOf("o.OnDestroyed"), -1);
    EXPECT_FALSE(o->RemoveComponent<engine::Transform>());
}

// Past the few components an object holds in place, the list grows without losing order or
// handles, and a removal from its middle keeps the rest in order.
TEST(Lifecycle, ManyComponentsKeepTheirOrderThroughGrowthAndRemoval) {
    Journal j;
    TestEngine t;
    GameObject* o = GameObject::Create("o");
    std::vector<Ref<Recorder>> added;
    for (int i = 0; i < 9; ++i)
        added.emplace_back(o->AddComponent<Recorder>(&j, "r" + std::to_string(i)));
    EXPECT_EQ(o->ComponentCount(), 10);
    EXPECT_EQ(o->GetComponentAt(0), o->GetTransform());
    engine::DestroyImmediate(added[2].Get());
    engine::DestroyImmediate(added[7].Get());
    EXPECT_FALSE(added[2]);
    std::vector<std::string> tags;
    for (Recorder* r : o->GetComponents<Recorder>())
        tags.push_back(r->Tag());
    EXPECT_EQ(tags, (std::vector<std::string>{"r0", "r1", "r3", "r4", "r5", "r6", "r8"}));
    for (size_t i = 0; i < added.size(); ++i)
        EXPECT_EQ(static_cast<bool>(added[i]), i != 2 && i != 7) << i;
    j.lines.clear();
    engine::DestroyImmediate(o);
    EXPECT_EQ(j.Only("OnDestroyed"),
              (std::vector<std::string>{"r0.OnDestroyed", "r1.OnDestroyed", "r3.OnDestroyed",
                                        "r4.OnDestroyed", "r5.OnDestroyed", "r6.OnDestroyed",
                                        "r8.OnDestroyed"}));
    EXPECT_FALSE(added[0]);
}

// The searches pass over an object's transform for kinds it cannot be, and still find it as
// every kind it is.
TEST(Lifecycle, ComponentSearchesFindTheTransformAsEveryKindItIs) {
    Journal j;
    TestEngine t;
    GameObject* plain = GameObject::Create("plain");
    GameObject* ui = GameObject::CreateUI("ui");
    for (GameObject* o : {plain, ui}) {
        SCOPED_TRACE(o->GetName());
        engine::Component* transform = o->GetTransform();
        Recorder* r = o->AddComponent<Recorder>(&j, o->GetName());
        EXPECT_EQ(o->GetComponent<engine::Component>(), transform);
        EXPECT_EQ(o->GetComponent<engine::Object>(), transform);
        EXPECT_EQ(o->GetComponent<engine::Transform>(), transform);
        EXPECT_EQ(o->GetComponent<const engine::Transform>(), transform);
        EXPECT_EQ(o->GetComponent<Recorder>(), r);
        EXPECT_EQ(o->GetComponents<engine::Component>(),
                  (std::vector<engine::Component*>{transform, r}));
        EXPECT_EQ(o->GetComponents<Recorder>(), (std::vector<Recorder*>{r}));
    }
    EXPECT_EQ(plain->GetComponent<engine::RectTransform>(), nullptr);
    EXPECT_EQ(ui->GetComponent<engine::RectTransform>(), ui->GetRectTransform());
}

namespace {
struct PhaseSystem : engine::EngineSystem {
    explicit PhaseSystem(engine::Engine&) {}
    std::vector<std::string>* log = nullptr;
    void OnInput() override { log->push_back("input"); }
    void OnPhysicsStep(float) override { log->push_back("step"); }
    void OnEndOfFrame() override { log->push_back("end"); }
    void OnDraw() override { log->push_back("draw"); }
};
struct PhaseProbe : engine::Component {
    std::vector<std::string>* log = nullptr;
    void FixedTick() override { log->push_back("fixed"); }
    void Tick() override { log->push_back("tick"); }
    void LateTick() override { log->push_back("late"); }
    void OnDestroyed() override { log->push_back("destroyed"); }
};
}  // namespace

// Kinds the engine matches by exact type must still tell a sibling kind apart, and skip the
// destroyed.
TEST(Lifecycle, ComponentSearchesTellSiblingKindsApart) {
    TestEngine t;
    GameObject* parent = GameObject::CreateUI("parent");
    GameObject* o = GameObject::CreateUI("o", parent);
    auto* raw = o->AddComponent<engine::RawImage>();
    auto* polygon = o->AddComponent<engine::PolygonCollider2D>();
    auto* box = o->AddComponent<engine::BoxCollider2D>();
    EXPECT_EQ(o->GetComponent<engine::Image>(), nullptr) << "a raw image is no image";
    EXPECT_EQ(o->GetComponent<engine::Graphic>(), raw);
    EXPECT_EQ(o->GetComponent<engine::BoxCollider2D>(), box) << "the polygon comes first";
    EXPECT_EQ(o->GetComponent<const engine::BoxCollider2D>(), box);
    EXPECT_EQ(parent->GetComponentInChildren<engine::BoxCollider2D>(), box);
    EXPECT_EQ(o->GetComponents<engine::Collider2D>(),
              (std::vector<engine::Collider2D*>{polygon, box}));
    EXPECT_EQ(o->GetComponents<engine::BoxCollider2D>(),
              (std::vector<engine::BoxCollider2D*>{box}));

    auto* image = o->AddComponent<engine::Image>();
    EXPECT_EQ(o->GetComponent<engine::Image>(), image);
    engine::DestroyImmediate(box);
    EXPECT_EQ(o->GetComponent<engine::BoxCollider2D>(), nullptr);
    EXPECT_EQ(o->GetComponents<engine::Collider2D>(), (std::vector<engine::Collider2D*>{polygon}));
}

TEST(Lifecycle, SystemsRunInTheirPhases) {
    std::vector<std::string> log;
    TestEngine t(0.04);  // two fixed steps a frame
    auto& sys = t.Get().System<PhaseSystem>();
    EXPECT_EQ(&t.Get().System<PhaseSystem>(), &sys);
    EXPECT_EQ(t.Get().FindSystem<PhaseSystem>(), &sys);
    sys.log = &log;
    auto* p = GameObject::Create("p")->AddComponent<PhaseProbe>();
    p->log = &log;
    t.RunFrames(1);
    log.clear();
    engine::Destroy(p->GetGameObject());
    t.RunFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"input", "fixed", "step", "fixed", "step", "tick",
                                             "late", "end", "destroyed", "draw"}));
}

namespace {

// Components declaring only some per-frame hooks, each writing "tag.Hook" into a journal.
struct Journaled : engine::Component {
    Journaled(Journal* j, std::string t) : journal(j), tag(std::move(t)) {}
    void Write(const char* hook) { journal->lines.push_back(tag + "." + hook); }
    Journal* journal;
    std::string tag;
};
struct LateOnly : Journaled {
    using Journaled::Journaled;
    ENGINE_CLONEABLE(LateOnly)
    void LateTick() override { Write("LateTick"); }
};
struct FixedOnly : Journaled {
    using Journaled::Journaled;
    void FixedTick() override { Write("FixedTick"); }
};
struct TickOnly : Journaled {
    using Journaled::Journaled;
    void Tick() override { Write("Tick"); }
};
// Inherits its Tick from the base and adds LateTick.
struct TickAndLate : TickOnly {
    using TickOnly::TickOnly;
    ENGINE_CLONEABLE(TickAndLate)
    void LateTick() override { Write("LateTick"); }
};
// An override the engine cannot see from outside the class.
struct PrivateTick : Journaled {
    using Journaled::Journaled;

  private:
    void Tick() override { Write("Tick"); }
};
struct Silent : engine::Component {};

}  // namespace

TEST(Lifecycle, FrameHooksReachEveryDeclarerInCreationOrder) {
    Journal j;
    TestEngine t;
    Recorder* all = GameObject::Create("all")->AddComponent<Recorder>(&j, "all");
    GameObject::Create("silent")->AddComponent<Silent>();
    GameObject::Create("late")->AddComponent<LateOnly>(&j, "late");
    GameObject* both = GameObject::Create("both");
    both->AddComponent<TickAndLate>(&j, "both");
    Ref<PrivateTick> hidden(GameObject::Create("hidden")->AddComponent<PrivateTick>(&j, "hidden"));
    Ref<FixedOnly> fixed(GameObject::Create("fixed")->AddComponent<FixedOnly>(&j, "fixed"));
    engine::Instantiate(both)->GetComponent<TickAndLate>()->tag = "copy";
    GameObject* asleep = GameObject::Create("asleep");
    asleep->SetActive(false);
    asleep->AddComponent<LateOnly>(&j, "asleep");
    t.RunFrames(1);
    j.lines.clear();
    t.RunFrames(1);
    EXPECT_EQ(j.Only(".FixedTick"), (std::vector<std::string>{"all.FixedTick", "fixed.FixedTick"}));
    EXPECT_EQ(j.Only(".Tick"),
              (std::vector<std::string>{"all.Tick", "both.Tick", "hidden.Tick", "copy.Tick"}));
    EXPECT_EQ(j.Only(".LateTick"), (std::vector<std::string>{"all.LateTick", "late.LateTick",
                                                             "both.LateTick", "copy.LateTick"}));

    // Mid-walk: a component added during Tick waits for its first LateTick until the next
    // frame, one removed at once is skipped for the rest of the frame.
    all->onTick = [&] {
        GameObject::Create("added")->AddComponent<LateOnly>(&j, "added");
        engine::DestroyImmediate(hidden->GetGameObject());
        all->onTick = nullptr;
    };
    j.lines.clear();
    t.RunFrames(1);
    EXPECT_EQ(j.Only(".Tick"), (std::vector<std::string>{"all.Tick", "both.Tick", "copy.Tick"}));
    EXPECT_EQ(j.Only(".LateTick"), (std::vector<std::string>{"all.LateTick", "late.LateTick",
                                                             "both.LateTick", "copy.LateTick"}));
    j.lines.clear();
    t.RunFrames(1);
    EXPECT_EQ(j.Only(".LateTick"),
              (std::vector<std::string>{"all.LateTick", "late.LateTick", "both.LateTick",
                                        "copy.LateTick", "added.LateTick"}));

    // After the lists closed their gaps, removing another still removes that one alone.
    engine::DestroyImmediate(fixed->GetGameObject());
    j.lines.clear();
    t.RunFrames(2);
    EXPECT_EQ(j.Only(".FixedTick"), (std::vector<std::string>{"all.FixedTick", "all.FixedTick"}));
    EXPECT_EQ(j.Only(".Tick").size(), 6u);

    // One that waited through all of that begins once its object wakes, in its place.
    asleep->SetActive(true);
    j.lines.clear();
    t.RunFrames(1);
    EXPECT_EQ(j.Only(".LateTick"),
              (std::vector<std::string>{"all.LateTick", "late.LateTick", "both.LateTick",
                                        "copy.LateTick", "asleep.LateTick", "added.LateTick"}));
}

TEST(Lifecycle, ComponentsThatWaitedBeginOnceTheyMay) {
    // A component that cannot begin is set aside after a frame or two; whatever way it later
    // becomes able to must still bring it to OnBegin before its first Tick, once.
    struct Case {
        const char* way;
        std::function<Recorder*(Journal&)> make;  // one that cannot begin yet
        std::function<void(Recorder*)> allow;
    };
    const Case cases[] = {
        {"enabled",
         [](Journal& j) {
             auto* r = GameObject::Create("o")->AddComponent<Recorder>(&j, "r");
             r->SetEnabled(false);
             return r;
         },
         [](Recorder* r) { r->SetEnabled(true); }},
        {"shown",
         [](Journal& j) {
             GameObject* o = GameObject::Create("o");
             o->SetActive(false);
             return o->AddComponent<Recorder>(&j, "r");
         },
         [](Recorder* r) { r->GetGameObject()->SetActive(true); }},
        {"moved out from under a hidden parent",
         [](Journal& j) {
             GameObject* hidden = GameObject::Create("hidden");
             hidden->SetActive(false);
             return GameObject::Create("o", hidden)->AddComponent<Recorder>(&j, "r");
         },
         [](Recorder* r) { r->GetGameObject()->SetParent(nullptr); }},
        {"shown, hidden, then shown and enabled",
         [](Journal& j) {
             GameObject* o = GameObject::Create("o");
             o->SetActive(false);
             auto* r = o->AddComponent<Recorder>(&j, "r");
             r->SetEnabled(false);
             return r;
         },
         [](Recorder* r) {
             r->GetGameObject()->SetActive(true);
             r->GetGameObject()->SetActive(false);
             r->GetGameObject()->SetActive(true);
             r->SetEnabled(true);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.way);
        Journal j;
        TestEngine t;
        Recorder* r = c.make(j);
        t.RunFrames(3);
        EXPECT_TRUE(j.Only("OnBegin").empty());
        c.allow(r);
        t.RunFrames(2);
        EXPECT_EQ(j.Only("OnBegin"), (std::vector<std::string>{"r.OnBegin"}));
        EXPECT_EQ(j.Only(".Tick"), (std::vector<std::string>{"r.Tick", "r.Tick"}));
        EXPECT_LT(j.IndexOf("r.OnBegin"), j.IndexOf("r.Tick"));
    }
}
