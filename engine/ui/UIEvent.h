#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// A list of listeners raised in the order they were added. During Invoke a listener may add
// listeners (first called on the next Invoke) or remove any, itself included (removed ones are
// skipped for the rest of that Invoke). A copy starts empty: listeners belong to whoever wired
// the original, so copied objects do not call into another tree.
template <class... Args>
class Event {
  public:
    using Listener = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) {}
    Event& operator=(const Event&) { return *this; }

    // An id for RemoveListener (ids start at 1); 0 for an empty function, which is not added.
    int AddListener(Listener listener) {
        if (!listener) return 0;
        auto entry = std::make_shared<Entry>();
        entry->id = nextId_++;
        entry->fn = std::move(listener);
        entries_.push_back(std::move(entry));
        return entries_.back()->id;
    }

    // False when no listener has this id.
    bool RemoveListener(int id) {
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if ((*it)->id != id) continue;
            (*it)->removed = true;
            entries_.erase(it);
            return true;
        }
        return false;
    }

    void RemoveAllListeners() {
        for (auto& e : entries_)
            e->removed = true;
        entries_.clear();
    }

    int ListenerCount() const { return static_cast<int>(entries_.size()); }

    // Safe even when a listener destroys the owner of this event: only the snapshot is read
    // after the first call.
    void Invoke(Args... args) const {
        if (entries_.empty()) return;
        const std::vector<std::shared_ptr<Entry>> snapshot = entries_;
        for (const auto& e : snapshot) {
            if (!e->removed) e->fn(args...);
        }
    }

  private:
    struct Entry {
        int id = 0;
        Listener fn;
        bool removed = false;
    };
    std::vector<std::shared_ptr<Entry>> entries_;
    int nextId_ = 1;
};

}  // namespace engine
