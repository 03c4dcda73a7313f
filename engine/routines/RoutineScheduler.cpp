/*
 * Owns the coroutine frames of started routines and resumes each when its wait is over. Start runs
 * the first part at once; after that the two frame phases go through Step. An entry with an empty
 * root is finished, and Compact removes it only when no routine is being resumed, because outer
 * calls still hold indices into the list.
 */
#include "engine/routines/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
// Sums of frame deltas drift by a few ulps; a wait that is due within this is due.
constexpr double TIME_EPSILON = 1e-6;
}  // namespace

RoutineScheduler::~RoutineScheduler() {
    Clear();
}

uint64_t RoutineScheduler::Start(Component* owner, Routine routine) {
    if (!routine.Valid()) return 0;
    // On refusal the parameter still owns the frame, so returning destroys it without running any
    // of the body.
    if (!owner || !owner->GetGameObject() || !owner->GetGameObject()->ActiveInHierarchy()) {
        Log::Warning("a routine cannot start on an inactive or missing owner");
        return 0;
    }
    Entry e;
    e.id = nextId_++;
    e.ownerRaw = owner;
    e.owner = Ref<Component>(owner);
    // From here on the entry owns the frame. A plain handle frees nothing, so each path that ends
    // a routine must call destroy() and then empty the root.
    e.root = routine.Release();
    const uint64_t id = e.id;
    entries_.push_back(std::move(e));
    const size_t index = entries_.size() - 1;
    entries_[index].running = true;
    ++depth_;
    entries_[index].root.resume();
    --depth_;
    // Looked up again by index, as the routine may have started others and made the vector grow.
    // Nested calls do not compact while depth_ is above 0, so the index still fits.
    Entry& after = entries_[index];
    after.running = false;
    if (after.root.done() || after.killed) {
        after.root.destroy();
        after.root = {};
        if (depth_ == 0) Compact();
        return 0;
    }
    return id;
}

void RoutineScheduler::Stop(uint64_t id) {
    for (auto& e : entries_) {
        if (e.id != id || !e.root) continue;
        // A frame must not be destroyed while it executes, which is the case when a routine stops
        // itself. The mark lets Start or Step destroy it once control comes back.
        if (e.running) {
            e.killed = true;
        } else {
            e.root.destroy();
            e.root = {};
        }
    }
}

void RoutineScheduler::StopAll(const Component* owner) {
    for (auto& e : entries_) {
        if (e.ownerRaw != owner || !e.root) continue;
        if (e.running) {
            e.killed = true;
        } else {
            e.root.destroy();
            e.root = {};
        }
    }
}

bool RoutineScheduler::IsRunning(uint64_t id) const {
    // A killed routine counts as ended even while its last stretch is still executing.
    return std::any_of(entries_.begin(), entries_.end(),
                       [id](const Entry& e) { return e.id == id && e.root && !e.killed; });
}

int RoutineScheduler::Count() const {
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(),
                                          [](const Entry& e) { return e.root && !e.killed; }));
}

void RoutineScheduler::ResumeFrame() {
    Resume(false);
}

void RoutineScheduler::ResumeEndOfFrame() {
    // Raised before resuming: a wait begun earlier in the frame with count 5 sees 6 and is ready,
    // while one begun during this phase records 6 and waits for the next.
    ++endPhases_;
    Resume(true);
}

void RoutineScheduler::Resume(bool endOfFrame) {
    ++depth_;
    // Routines started during this phase have already run their first part.
    const size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i)
        Step(entries_[i], endOfFrame);
    --depth_;
    if (depth_ == 0) Compact();
}

void RoutineScheduler::Step(Entry& entry, bool endOfFrame) {
    if (!entry.root || entry.killed || entry.running) return;
    const Component* owner = entry.owner.Get();
    // A deactivated owner ends the routine for good; activating it again does not continue it.
    if (!owner || !owner->GetGameObject() || !owner->GetGameObject()->ActiveInHierarchy()) {
        entry.root.destroy();
        entry.root = {};
        return;
    }
    Routine::Handle leaf = entry.root;
    // Only the innermost awaited routine has a wait of its own to test; the parents above it are
    // merely waiting for their child.
    while (leaf.promise().wait.kind == RoutineWait::Kind::Child && leaf.promise().child) {
        leaf = leaf.promise().child;
    }
    RoutineWait& w = leaf.promise().wait;
    const bool laterFrame = Time::FrameCount() > w.frame;
    bool ready = false;
    switch (w.kind) {
        case RoutineWait::Kind::EndOfFrame:
            ready = endOfFrame && endPhases_ > w.endPhase;
            break;
        case RoutineWait::Kind::NextFrame:
            ready = !endOfFrame && laterFrame;
            break;
        case RoutineWait::Kind::ScaledUntil:
            // The tolerance matters: ten steps of 0.1 sum to just under 1.0, which would otherwise
            // cost a wait until 1.0 one more frame.
            ready = !endOfFrame && laterFrame && Time::Now() + TIME_EPSILON >= w.until;
            break;
        case RoutineWait::Kind::RealUntil:
            ready =
                !endOfFrame && laterFrame && Time::RealtimeSinceStartup() + TIME_EPSILON >= w.until;
            break;
        case RoutineWait::Kind::Predicate:
            // The predicate runs only in a routine phase of a later frame; an empty one counts as
            // true.
            ready = !endOfFrame && laterFrame && (!w.ready || w.ready());
            break;
        case RoutineWait::Kind::None:
            ready = !endOfFrame;
            break;
        case RoutineWait::Kind::Child:
            ready = false;
            break;
    }
    if (!ready) return;
    const uint64_t id = entry.id;
    // Cleared before resuming, since the routine writes its next wait into this same record. The
    // id is copied first because `entry` may dangle afterwards.
    w = RoutineWait{};
    entry.running = true;
    leaf.resume();
    // The vector may have grown while the routine ran; find the entry again.
    auto it =
        std::find_if(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; });
    if (it == entries_.end()) return;
    it->running = false;
    // Tests the root, not the leaf: a finishing child passes control straight to its parent, so
    // one resume can complete the whole chain.
    if (it->root && (it->root.done() || it->killed)) {
        it->root.destroy();
        it->root = {};
    }
}

void RoutineScheduler::Compact() {
    entries_.erase(
        std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.root; }),
        entries_.end());
}

void RoutineScheduler::Clear() {
    for (auto& e : entries_) {
        // A routine that is executing right now is not destroyed here, only dropped from the list.
        if (e.root && !e.running) e.root.destroy();
        e.root = {};
    }
    entries_.clear();
}

}  // namespace engine
