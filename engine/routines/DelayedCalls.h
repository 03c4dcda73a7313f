#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Component;

// Calls made later by (owner, name), on scaled time; they end with their owner.
class DelayedCalls {
  public:
    void Add(Component* owner, std::string name, double dueTime, double repeatInterval,
             std::function<void()> fn);
    bool IsPending(const Component* owner, const std::string& name) const;
    bool IsPending(const Component* owner) const;
    void Cancel(const Component* owner, const std::string& name);
    void Cancel(const Component* owner);
    // Calls what is due at scaled time `now`, in the order the calls were made.
    void Run(double now);
    void Clear() { entries_.clear(); }
    int Count() const { return static_cast<int>(entries_.size()); }

  private:
    struct Entry {
        uint64_t id;
        const Component* ownerRaw;
        Ref<Component> owner;
        std::string name;
        double due;
        double repeat;
        std::function<void()> fn;
        bool cancelled = false;
    };
    std::vector<Entry> entries_;
    uint64_t nextId_ = 1;
};

}  // namespace engine
