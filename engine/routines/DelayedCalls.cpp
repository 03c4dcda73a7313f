/*
 * Keeps delayed calls in one list and runs those that are due. Cancelling only marks an entry, and
 * Run erases marked entries in a single pass after its loop, so indices stay valid while a
 * callback adds or cancels calls.
 */
#include "engine/routines/DelayedCalls.h"

#include <algorithm>

#include "engine/core/Component.h"

namespace engine {

void DelayedCalls::Add(Component* owner, std::string name, double dueTime, double repeatInterval,
                       std::function<void()> fn) {
    if (!owner || !fn) return;
    entries_.push_back(Entry{nextId_++, owner, Ref<Component>(owner), std::move(name), dueTime,
                             repeatInterval, std::move(fn)});
}

bool DelayedCalls::IsPending(const Component* owner, const std::string& name) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) {
        // The raw pointer finds the owner; the Ref must also still hold, so entries of a destroyed
        // owner do not count.
        return !e.cancelled && e.ownerRaw == owner && e.name == name && e.owner;
    });
}

bool DelayedCalls::IsPending(const Component* owner) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) {
        return !e.cancelled && e.ownerRaw == owner && e.owner;
    });
}

void DelayedCalls::Cancel(const Component* owner, const std::string& name) {
    for (auto& e : entries_) {
        if (e.ownerRaw == owner && e.name == name) e.cancelled = true;
    }
}

void DelayedCalls::Cancel(const Component* owner) {
    for (auto& e : entries_) {
        if (e.ownerRaw == owner) e.cancelled = true;
    }
}

void DelayedCalls::Run(double now) {
    constexpr double EPSILON = 1e-9;
    // Calls added while running wait for the next frame.
    const size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        Entry& e = entries_[i];
        if (e.cancelled) continue;
        if (!e.owner) {
            e.cancelled = true;
            continue;
        }
        if (now + EPSILON < e.due) continue;
        // Copied because the callback may call Add, which can move the entries; for the same
        // reason `e` is updated before the call and not used after it.
        std::function<void()> fn = e.fn;
        if (e.repeat > 0.0) {
            // Counts from the old due time, so lateness does not add up: due 1.0, repeat 0.5, run
            // at 1.2 gives 1.5. Each entry fires at most once per Run.
            e.due += e.repeat;
        } else {
            e.cancelled = true;
        }
        fn();
    }
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                  [](const Entry& e) { return e.cancelled; }),
                   entries_.end());
}

}  // namespace engine
