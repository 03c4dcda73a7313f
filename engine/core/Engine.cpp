#include "engine/core/Engine.h"

#include <algorithm>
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
Engine* g_current = nullptr;
constexpr double STEP_EPSILON = 1e-6;
}  // namespace

Engine::Engine(EngineConfig config) : config_(std::move(config)) {
    previous_ = g_current;
    g_current = this;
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

Engine::~Engine() {
    Shutdown();
    for (int id : deviceSubscriptions_)
        device_->Unsubscribe(id);
    routines_->Clear();
    tweens_->KillAll(false);
    invokes_->Clear();
    scenes_.reset();
    // Systems go last, newest first: objects of the scenes may have used them until now.
    while (!systems_.empty())
        systems_.pop_back();
    if (g_current == this) g_current = previous_;
}

Engine& Engine::Current() {
    return *g_current;
}

Engine* Engine::TryCurrent() {
    return g_current;
}

void Engine::RequestQuit() {
    quitRequested_ = true;
}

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

void Engine::RegisterComponent(Component* c) {
    if (c->isTransform_ || c->tickSlot_ >= 0) return;
    c->tickSlot_ = static_cast<int>(ticking_.size());
    ticking_.push_back(c);
    ++liveComponents_;
}

void Engine::UnregisterComponent(Component* c) {
    if (c->tickSlot_ < 0) return;
    if (c->tickSlot_ < static_cast<int>(ticking_.size()) && ticking_[c->tickSlot_] == c) {
        ticking_[c->tickSlot_] = nullptr;
    }
    c->tickSlot_ = -1;
    --liveComponents_;
    tickListDirty_ = true;
}

void Engine::QueueDestroy(GameObject* o) {
    destroyObjects_.emplace_back(o);
}

void Engine::QueueDestroy(Component* c) {
    destroyComponents_.emplace_back(c);
}

template <class Fn>
void Engine::ForEachTicking(Fn&& fn) {
    // By index: components added meanwhile are appended and not yet begun.
    for (size_t i = 0; i < ticking_.size(); ++i) {
        Component* c = ticking_[i];
        if (!c || !c->begun_ || !c->enabled_ || c->destroyed_ ||
            !c->gameObject_->activeInHierarchy_) {
            continue;
        }
        fn(c);
    }
}

void Engine::BeginPass() {
    for (size_t i = 0; i < ticking_.size(); ++i) {
        Component* c = ticking_[i];
        if (!c || c->begun_ || !c->created_ || !c->enabled_ || c->destroyed_ ||
            !c->gameObject_->activeInHierarchy_) {
            continue;
        }
        c->begun_ = true;
        c->OnBegin();
    }
}

void Engine::FixedSteps() {
    time_.fixedAccumulator += time_.deltaTime;
    const double step = time_.fixedDeltaTime;
    int steps = 0;
    while (time_.fixedAccumulator + STEP_EPSILON >= step && steps < config_.maxFixedStepsPerFrame) {
        time_.fixedAccumulator -= step;
        time_.inFixedStep = true;
        ForEachTicking([](Component* c) { c->FixedTick(); });
        for (size_t i = 0; i < systems_.size(); ++i)
            systems_[i]->OnPhysicsStep(time_.fixedDeltaTime);
        time_.fixedTime += step;
        time_.inFixedStep = false;
        ++steps;
    }
    // A long stall drops the backlog instead of spiralling.
    if (steps == config_.maxFixedStepsPerFrame && time_.fixedAccumulator >= step) {
        time_.fixedAccumulator = 0.0;
    }
    if (time_.fixedAccumulator < 0.0) time_.fixedAccumulator = 0.0;
}

void Engine::Frame() {
    const double now = clock_->Now();
    const double raw = std::max(0.0, now - time_.lastClock);
    time_.lastClock = now;
    time_.unscaledDeltaTime = static_cast<float>(std::min<double>(raw, time_.maximumDeltaTime));
    time_.deltaTime = time_.unscaledDeltaTime * time_.timeScale;
    time_.unscaledTime += time_.unscaledDeltaTime;
    time_.time += time_.deltaTime;
    time_.realtime = now - time_.startClock;

    for (size_t i = 0; i < systems_.size(); ++i)
        systems_[i]->OnInput();
    BeginPass();
    FixedSteps();
    ForEachTicking([](Component* c) { c->Tick(); });
    invokes_->Run(time_.time);
    routines_->ResumeFrame();
    tweens_->Update(time_.deltaTime, time_.unscaledDeltaTime);
    ForEachTicking([](Component* c) { c->LateTick(); });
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

void Engine::CompactTickList() {
    if (!tickListDirty_) return;
    tickListDirty_ = false;
    size_t out = 0;
    for (size_t i = 0; i < ticking_.size(); ++i) {
        if (Component* c = ticking_[i]) {
            c->tickSlot_ = static_cast<int>(out);
            ticking_[out++] = c;
        }
    }
    ticking_.resize(out);
}

}  // namespace engine
