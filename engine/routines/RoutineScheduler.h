#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "engine/routines/Routine.h"

namespace engine {

class Component;

// Runs the routines of every component. A routine ends when it returns, when it is stopped, or
// when its owner is destroyed or deactivated.
class RoutineScheduler {
  public:
    RoutineScheduler() = default;
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the routine until its first wait; returns its id (0 when it ended at once).
    uint64_t Start(Component* owner, Routine routine);
    void Stop(uint64_t id);
    void StopAll(const Component* owner);
    bool IsRunning(uint64_t id) const;
    int Count() const;

    // Frame phases, called by the engine.
    void ResumeFrame();
    void ResumeEndOfFrame();
    void Clear();

    // How many end-of-frame phases have begun (end-of-frame waits resume in a later one).
    static uint64_t EndPhaseCount() { return endPhases_; }

  private:
    struct Entry {
        uint64_t id = 0;
        const Component* ownerRaw = nullptr;
        Ref<Component> owner;
        Routine::Handle root;
        bool running = false;
        bool killed = false;
    };
    void Resume(bool endOfFrame);
    void Step(Entry& e, bool endOfFrame);
    void Compact();

    std::vector<Entry> entries_;
    uint64_t nextId_ = 1;
    int depth_ = 0;
    static inline uint64_t endPhases_ = 0;
};

}  // namespace engine
