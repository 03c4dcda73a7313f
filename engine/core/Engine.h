#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"

namespace engine {

class Component;
class CredentialStore;
class DelayedCalls;
class Device;
class GameObject;
class ProgressStore;
class Resources;
class RoutineScheduler;
class SceneManager;
class SettingsStore;
class TweenManager;

struct EngineConfig {
    std::unique_ptr<Clock> clock;        // real clock when empty
    std::filesystem::path assetsFolder;  // packaged assets
    std::filesystem::path dataFolder;    // stores and saved files
    std::string progressCodeword;        // scrambles the saved-progress file
    bool credentialsInMemory = false;    // tests keep secrets off the disk
    int maxFixedStepsPerFrame = 8;
};

// The engine instance: the frame loop and every service. One is current at a time (the last one
// made); game code reaches services through Engine::Current().
class Engine {
  public:
    explicit Engine(EngineConfig config);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Inline: a level build asks for the engine thousands of times.
    static Engine& Current() { return *current_; }
    static Engine* TryCurrent() { return current_; }

    // One frame: input, fixed steps, Tick, delayed calls, routines, tweens, LateTick, end-of-frame
    // routines, destroys and scene loads, drawing.
    void Frame();
    void RequestQuit();
    bool QuitRequested() const { return quitRequested_; }
    // Raises the quit event (stores flush) and unloads every scene.
    void Shutdown();

    TimeState& TimeData() { return time_; }
    Clock& GetClock() { return *clock_; }
    SceneManager& Scenes() { return *scenes_; }
    Resources& GetResources() { return *resources_; }
    RoutineScheduler& Routines() { return *routines_; }
    DelayedCalls& Invokes() { return *invokes_; }
    TweenManager& Tweens() { return *tweens_; }
    SettingsStore& Settings() { return *settings_; }
    ProgressStore& Progress() { return *progress_; }
    CredentialStore& Credentials() { return *credentials_; }
    Device& GetDevice() { return *device_; }
    const std::filesystem::path& DataFolder() const { return config_.dataFolder; }

    // The system of type T, made on first request (T needs a constructor taking Engine&).
    template <class T>
    T& System() {
        const size_t slot = SystemSlot<T>();
        if (slot < systemBySlot_.size() && systemBySlot_[slot]) {
            return static_cast<T&>(*systemBySlot_[slot]);
        }
        auto owned = std::make_unique<T>(*this);
        T& ref = *owned;
        if (slot >= systemBySlot_.size()) systemBySlot_.resize(slot + 1, nullptr);
        systemBySlot_[slot] = &ref;
        systems_.push_back(std::move(owned));
        return ref;
    }
    template <class T>
    T* FindSystem() const {
        const size_t slot = SystemSlot<T>();
        return slot < systemBySlot_.size() ? static_cast<T*>(systemBySlot_[slot]) : nullptr;
    }

    // Bookkeeping called by the object model.
    void RegisterComponent(Component* c);
    void UnregisterComponent(Component* c);
    void QueueDestroy(GameObject* o);
    void QueueDestroy(Component* c);
    // Every object of `objects`, in order, in one growth of the queue.
    void QueueDestroy(const std::vector<GameObject*>& objects);
    int LiveComponentCount() const { return liveComponents_; }
    // `c` may begin now (its object shown, or it was enabled): the begin pass looks at it again.
    // The pass sets aside those that cannot begin until one of those happens.
    void ListForBegin(Component* c);
    // The frame hooks `c` hears changed: it joins or leaves those lists at its own place.
    void RelistFrameHooks(Component* c);

  private:
    inline static Engine* current_ = nullptr;
    // A small number per system type, the same in every engine: looked up per call, so no hash.
    static size_t NextSystemSlot();
    template <class T>
    static size_t SystemSlot() {
        static const size_t slot = NextSystemSlot();
        return slot;
    }

    void BeginPass();
    void FixedSteps();
    // Runs `fn` on the live components of hook list `hook` (index into frameHooks_).
    template <class Fn>
    void ForEachHearing(size_t hook, Fn&& fn);
    // Puts `c` into hook list `hook` in ticking_'s order; a walk of that list in progress goes
    // on from where it was.
    void ListInOrder(size_t hook, Component* c);
    void ProcessDestroys();
    void CompactTickList();

    EngineConfig config_;
    std::unique_ptr<Clock> clock_;
    TimeState time_;
    std::unique_ptr<SceneManager> scenes_;
    std::unique_ptr<Resources> resources_;
    std::unique_ptr<RoutineScheduler> routines_;
    std::unique_ptr<DelayedCalls> invokes_;
    std::unique_ptr<TweenManager> tweens_;
    std::unique_ptr<SettingsStore> settings_;
    std::unique_ptr<ProgressStore> progress_;
    std::unique_ptr<CredentialStore> credentials_;
    std::unique_ptr<Device> device_;
    std::vector<Component*> ticking_;
    // Per frame hook (Tick, FixedTick, LateTick) the components declaring it, then those not
    // yet begun, each in ticking_'s order; for each entry of ticking_ its index in each of
    // those lists (-1: not listed).
    static constexpr size_t FRAME_HOOKS = 4;
    std::vector<Component*> frameHooks_[FRAME_HOOKS];
    std::vector<std::array<int, FRAME_HOOKS>> hookSlots_;
    // Per hook list the index a walk of it is at; NOT_WALKING outside one.
    static constexpr size_t NOT_WALKING = static_cast<size_t>(-1);
    std::array<size_t, FRAME_HOOKS> walkAt_{NOT_WALKING, NOT_WALKING, NOT_WALKING, NOT_WALKING};
    int liveComponents_ = 0;
    bool tickListDirty_ = false;
    std::vector<Ref<GameObject>> destroyObjects_;
    std::vector<Ref<Component>> destroyComponents_;
    bool quitRequested_ = false;
    bool shutDown_ = false;
    Engine* previous_ = nullptr;
    std::vector<int> deviceSubscriptions_;
    std::vector<std::unique_ptr<EngineSystem>> systems_;
    std::vector<EngineSystem*> systemBySlot_;  // by SystemSlot<T>(), null where none is made
};

}  // namespace engine
