/*
 * Drives the services through Frame(), which runs input, begins, fixed steps, ticks, destroys and
 * drawing in one set sequence. Components are addressed by index: ticking_ gives the order,
 * frameHooks_ holds one list per hook plus those waiting to begin, and hookSlots_ links the two.
 * Removing a component only nulls its entries, so a walk in progress keeps its place, and the gaps
 * are closed once the walk is over. Destroy requests are queued and carried out after the frame's
 * ticks.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <system_error>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/device/Device.h"
#include "engine/routines/DelayedCalls.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/store/CredentialStore.h"
#include "engine/store/ProgressStore.h"
#include "engine/store/SettingsStore.h"
#include "engine/tweens/TweenManager.h"

namespace engine {

namespace {
constexpr double STEP_EPSILON = 1e-6;
}  // namespace

// The engine becomes current before it builds a service, so a constructor below that asks for
// Engine::Current() gets this one. The destructor restores the one kept in previous_.
Engine::Engine(EngineConfig config) : config_(std::move(config)) {
    previous_ = current_;
    current_ = this;
    clock_ = config_.clock ? std::move(config_.clock) : std::make_unique<RealClock>();
    time_.startClock = clock_->Now();
    time_.lastClock = time_.startClock;
    if (!config_.dataFolder.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(config_.dataFolder, ec);
        if (ec) Log::Warning("cannot create the data folder: " + ec.message());
    }
    device_ = std::make_unique<Device>();
    scenes_ = std::make_unique<SceneManager>();
    resources_ = std::make_unique<Resources>(config_.assetsFolder, *scenes_);
    routines_ = std::make_unique<RoutineScheduler>();
    invokes_ = std::make_unique<DelayedCalls>();
    tweens_ = std::make_unique<TweenManager>();
    settings_ = std::make_unique<SettingsStore>(config_.dataFolder / "settings.json");
    progress_ = std::make_unique<ProgressStore>(config_.dataFolder / "saveData.txt",
                                                config_.progressCodeword);
    credentials_ = config_.credentialsInMemory
                       ? CredentialStore::InMemory()
                       : CredentialStore::OpenFile(config_.dataFolder / "credentials.json");
    // The saved progress reaches the disk whenever the application may be about to go away.
    auto flush = [this] {
        if (progress_->IsDirty()) progress_->Flush();
    };
    deviceSubscriptions_.push_back(device_->OnQuit([this, flush] {
        flush();
        settings_->Save();
    }));
    deviceSubscriptions_.push_back(device_->OnFocus([flush](bool focused) {
        if (!focused) flush();
    }));
    deviceSubscriptions_.push_back(device_->OnPause([flush](bool) { flush(); }));
}

// Shutdown() does nothing if it already ran, so the clearing is repeated for work started since.
// The scenes go before current_ is handed back, because ~GameObject() unregisters its components
// through Engine::TryCurrent().
Engine::~Engine() {
    Shutdown();
    for (int id : deviceSubscriptions_)
        device_->Unsubscribe(id);
    routines_->Clear();
    tweens_->KillAll(false);
    invokes_->Clear();
    scenes_.reset();
    // Systems go last, newest first: objects of the scenes may have used them until now.
    while (!systems_.empty()) {
        // The slot is nulled before the system is deleted, so FindSystem() called from its
        // destructor returns null.
        std::replace(systemBySlot_.begin(), systemBySlot_.end(), systems_.back().get(),
                     static_cast<EngineSystem*>(nullptr));
        systems_.pop_back();
    }
    if (current_ == this) current_ = previous_;
}

size_t Engine::NextSystemSlot() {
    // Never reset: every type keeps the number it drew for the life of the process.
    static std::atomic<size_t> next{0};
    return next++;
}

void Engine::RequestQuit() {
    quitRequested_ = true;
}

// Runs once; the flag is set before the event, so a handler that calls back in returns at once.
// Routines, tweens and delayed calls are cleared after the unload, to drop what its hooks may have
// started.
void Engine::Shutdown() {
    if (shutDown_) return;
    shutDown_ = true;
    device_->RaiseQuit();
    for (size_t i = 0; i < systems_.size(); ++i)
        systems_[i]->OnShutdown();
    scenes_->UnloadAll();
    routines_->Clear();
    tweens_->KillAll(false);
    invokes_->Clear();
}

namespace {
constexpr uint8_t HOOK_BITS[] = {Component::TICK, Component::FIXED_TICK, Component::LATE_TICK,
                                 Component::ALL_FRAME_HOOKS};
constexpr size_t TICK_LIST = 0, FIXED_TICK_LIST = 1, LATE_TICK_LIST = 2, BEGIN_LIST = 3;
}  // namespace

// A tickSlot_ of -1 means not registered. Appending keeps each list in ticking_'s order, since the
// newcomer has the highest slot. A component that hears only Tick, arriving when one other is in
// the tick list and four wait to begin, gets the row {1, -1, -1, 4}.
void Engine::RegisterComponent(Component* c) {
    Component::MarkStayHearingChanged();
    if (c->isTransform_ || c->tickSlot_ >= 0) return;
    c->tickSlot_ = static_cast<int>(ticking_.size());
    ticking_.push_back(c);
    auto list = [this, c](size_t h) {
        frameHooks_[h].push_back(c);
        return static_cast<int>(frameHooks_[h].size() - 1);
    };
    // Each slot written once: most components hear none of the three hooks, and every one
    // waits to begin. (A braced list is evaluated in order.)
    const uint8_t hooks = c->heardHooks_;
    hookSlots_.push_back({(hooks & HOOK_BITS[TICK_LIST]) ? list(TICK_LIST) : -1,
                          (hooks & HOOK_BITS[FIXED_TICK_LIST]) ? list(FIXED_TICK_LIST) : -1,
                          (hooks & HOOK_BITS[LATE_TICK_LIST]) ? list(LATE_TICK_LIST) : -1,
                          list(BEGIN_LIST)});
    ++liveComponents_;
}

// Entries are nulled, not erased: this can run from a hook in the middle of a walk, and erasing
// would shift the indexes held in hookSlots_.
void Engine::UnregisterComponent(Component* c) {
    if (c->tickSlot_ < 0) return;
    const size_t slot = static_cast<size_t>(c->tickSlot_);
    if (slot < ticking_.size() && ticking_[slot] == c) {
        ticking_[slot] = nullptr;
        for (size_t h = 0; h < FRAME_HOOKS; ++h) {
            if (hookSlots_[slot][h] >= 0) frameHooks_[h][hookSlots_[slot][h]] = nullptr;
        }
    }
    c->tickSlot_ = -1;
    --liveComponents_;
    tickListDirty_ = true;
}

// The begin list is left out because it follows whether a component can begin, not which hooks it
// hears.
void Engine::RelistFrameHooks(Component* c) {
    if (c->tickSlot_ < 0) return;
    std::array<int, FRAME_HOOKS>& slots = hookSlots_[static_cast<size_t>(c->tickSlot_)];
    for (size_t h = 0; h < FRAME_HOOKS; ++h) {
        if (h == BEGIN_LIST) continue;
        const bool hears = (c->heardHooks_ & HOOK_BITS[h]) != 0;
        if (!hears && slots[h] >= 0) {
            frameHooks_[h][static_cast<size_t>(slots[h])] = nullptr;
            slots[h] = -1;
            tickListDirty_ = true;
        } else if (hears && slots[h] < 0) {
            ListInOrder(h, c);
        }
    }
}

void Engine::ListForBegin(Component* c) {
    if (c->tickSlot_ < 0 || c->begun_) return;
    if (hookSlots_[static_cast<size_t>(c->tickSlot_)][BEGIN_LIST] < 0) ListInOrder(BEGIN_LIST, c);
}

// Searches from the back, stepping over gaps and higher tick slots. With slots 2, gap, 7 and a
// newcomer of slot 5, it stops behind 2 and gives 2, 5, gap, 7; the loop then records index 1 for
// the newcomer and 3 for slot 7.
void Engine::ListInOrder(size_t hook, Component* c) {
    std::vector<Component*>& list = frameHooks_[hook];
    size_t at = list.size();
    while (at > 0 && (!list[at - 1] || list[at - 1]->tickSlot_ > c->tickSlot_))
        --at;
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), c);
    for (size_t i = at; i < list.size(); ++i) {
        if (list[i])
            hookSlots_[static_cast<size_t>(list[i]->tickSlot_)][hook] = static_cast<int>(i);
    }
    // What the walk stood on moved one on: it must not be reached again.
    if (walkAt_[hook] != NOT_WALKING && at <= walkAt_[hook]) ++walkAt_[hook];
}

void Engine::QueueDestroy(GameObject* o) {
    destroyObjects_.emplace_back(o);
}

void Engine::QueueDestroy(const std::vector<GameObject*>& objects) {
    destroyObjects_.reserve(destroyObjects_.size() + objects.size());
    for (GameObject* o : objects)
        destroyObjects_.emplace_back(o);
}

void Engine::QueueDestroy(Component* c) {
    destroyComponents_.emplace_back(c);
}

template <class Fn>
void Engine::ForEachHearing(size_t hook, Fn&& fn) {
    // By index: components added meanwhile are appended and not yet begun.
    const std::vector<Component*>& list = frameHooks_[hook];
    // A reference into walkAt_, not a copy: ListInOrder() moves this index on when it inserts at
    // or before it, so the current component is not run twice.
    size_t& i = walkAt_[hook];
    for (i = 0; i < list.size(); ++i) {
        Component* c = list[i];
        if (!c || !c->begun_ || !c->enabled_ || c->destroyed_ ||
            !c->gameObject_->activeInHierarchy_) {
            continue;
        }
        fn(c);
    }
    i = NOT_WALKING;
}

void Engine::BeginPass() {
    // By index: components added by OnBegin are appended and may begin in this pass.
    std::vector<Component*>& waiting = frameHooks_[BEGIN_LIST];
    size_t& i = walkAt_[BEGIN_LIST];
    for (i = 0; i < waiting.size(); ++i) {
        Component* c = waiting[i];
        if (!c || c->begun_ || !c->created_ || !c->enabled_ || c->destroyed_ ||
            !c->gameObject_->activeInHierarchy_) {
            continue;
        }
        c->begun_ = true;
        c->OnBegin();
    }
    i = NOT_WALKING;
    // No hook runs in this second loop, so the list can be packed in place. A component that
    // became able to begin after the walk had passed it is kept: if the third one's OnBegin()
    // enables the first, the first stays for the next frame's pass.
    size_t kept = 0;
    for (size_t k = 0; k < waiting.size(); ++k) {
        Component* c = waiting[k];
        if (!c) continue;
        int& slot = hookSlots_[static_cast<size_t>(c->tickSlot_)][BEGIN_LIST];
        // Begun, or unable to begin until ListForBegin hears it may.
        if (c->begun_ || (!c->destroyed_ &&
                          (!c->created_ || !c->enabled_ || !c->gameObject_->activeInHierarchy_))) {
            slot = -1;
            continue;
        }
        slot = static_cast<int>(kept);
        waiting[kept++] = c;
    }
    waiting.resize(kept);
}

// Turns the scaled frame time into whole steps and carries the rest over: with a step of 0.02, a
// delta of 0.05 on an empty accumulator runs two steps and leaves 0.01.
void Engine::FixedSteps() {
    time_.fixedAccumulator += time_.deltaTime;
    const double step = time_.fixedDeltaTime;
    int steps = 0;
    while (time_.fixedAccumulator + STEP_EPSILON >= step && steps < config_.maxFixedStepsPerFrame) {
        time_.fixedAccumulator -= step;
        time_.inFixedStep = true;
        ForEachHearing(FIXED_TICK_LIST, [](Component* c) { c->FixedTick(); });
        for (size_t i = 0; i < systems_.size(); ++i)
            systems_[i]->OnPhysicsStep(time_.fixedDeltaTime);
        time_.fixedTime += step;
        time_.inFixedStep = false;
        ++steps;
    }
    // A long stall drops the backlog instead of spiralling.
    if (steps == config_.maxFixedStepsPerFrame && time_.fixedAccumulator >= step) {
        // With a step of 0.02 and a cap of 8, an accumulator of 0.25 runs 0.16 and loses the other
        // 0.09. A rest shorter than one step is kept.
        time_.fixedAccumulator = 0.0;
    }
    // STEP_EPSILON lets a step run that is not quite full, which can leave a tiny negative rest.
    if (time_.fixedAccumulator < 0.0) time_.fixedAccumulator = 0.0;
}

void Engine::Frame() {
    const double now = clock_->Now();
    const double raw = std::max(0.0, now - time_.lastClock);
    time_.lastClock = now;
    // The cap limits game time but not realtime: with a maximum of 0.1, a 2 second stall moves
    // unscaledTime by 0.1 and realtime by 2.
    time_.unscaledDeltaTime = static_cast<float>(std::min<double>(raw, time_.maximumDeltaTime));
    time_.deltaTime = time_.unscaledDeltaTime * time_.timeScale;
    time_.unscaledTime += time_.unscaledDeltaTime;
    time_.time += time_.deltaTime;
    time_.realtime = now - time_.startClock;

    for (size_t i = 0; i < systems_.size(); ++i)
        systems_[i]->OnInput();
    // Ahead of the ticks, since ForEachHearing() skips what has not begun; a component added
    // during Tick waits for the next frame.
    BeginPass();
    FixedSteps();
    ForEachHearing(TICK_LIST, [](Component* c) { c->Tick(); });
    invokes_->Run(time_.time);
    routines_->ResumeFrame();
    tweens_->Update(time_.deltaTime, time_.unscaledDeltaTime);
    ForEachHearing(LATE_TICK_LIST, [](Component* c) { c->LateTick(); });
    routines_->ResumeEndOfFrame();
    for (size_t i = 0; i < systems_.size(); ++i)
        systems_[i]->OnEndOfFrame();
    ProcessDestroys();
    scenes_->ProcessPending();
    for (size_t i = 0; i < systems_.size(); ++i)
        systems_[i]->OnDraw();
    CompactTickList();
    ++time_.frameCount;
}

// Each pass swaps the queues out first, so hooks add to empty ones. What is still queued after the
// sixteenth pass waits for the next frame.
void Engine::ProcessDestroys() {
    // Hooks of destroyed objects may destroy more; those go in the same frame.
    for (int pass = 0; pass < 16; ++pass) {
        if (destroyObjects_.empty() && destroyComponents_.empty()) return;
        std::vector<Ref<Component>> components;
        components.swap(destroyComponents_);
        for (auto& c : components) {
            if (c) DestroyImmediate(c.Get());
        }
        std::vector<Ref<GameObject>> objects;
        objects.swap(destroyObjects_);
        for (auto& o : objects) {
            if (o) DestroyImmediate(o.Get());
        }
    }
}

// Packs ticking_ and its rows first, then the hook lists, because the second part finds rows
// through the new tickSlot_. With ticking_ holding A, gap, B, B moves from slot 2 to 1 and its row
// goes with it. The order is unchanged.
void Engine::CompactTickList() {
    if (!tickListDirty_) return;
    tickListDirty_ = false;
    size_t out = 0;
    for (size_t i = 0; i < ticking_.size(); ++i) {
        if (Component* c = ticking_[i]) {
            c->tickSlot_ = static_cast<int>(out);
            hookSlots_[out] = hookSlots_[i];
            ticking_[out++] = c;
        }
    }
    ticking_.resize(out);
    hookSlots_.resize(out);
    for (size_t h = 0; h < FRAME_HOOKS; ++h) {
        std::vector<Component*>& list = frameHooks_[h];
        size_t kept = 0;
        for (size_t i = 0; i < list.size(); ++i) {
            if (Component* c = list[i]) {
                hookSlots_[static_cast<size_t>(c->tickSlot_)][h] = static_cast<int>(kept);
                list[kept++] = c;
            }
        }
        list.resize(kept);
    }
}

}  // namespace engine
