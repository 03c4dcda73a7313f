#pragma once

#include <unordered_map>
#include <unordered_set>

namespace engine {

class Object;
class RefBase;

// Records the handles copied while a tree is being duplicated and re-points those that aim
// inside the original tree at the matching copy. One remap is active at a time.
class CloneRemap {
  public:
    CloneRemap();
    ~CloneRemap();
    CloneRemap(const CloneRemap&) = delete;
    CloneRemap& operator=(const CloneRemap&) = delete;

    void Map(const Object* original, Object* copy) { map_[original] = copy; }
    // Re-points every recorded handle; call once all copies exist.
    void Apply();

    static void Track(RefBase* ref) {
        if (active_) active_->refs_.insert(ref);
    }
    static void Untrack(RefBase* ref) {
        if (active_) active_->refs_.erase(ref);
    }

  private:
    static inline thread_local CloneRemap* active_ = nullptr;
    CloneRemap* previous_ = nullptr;
    std::unordered_set<RefBase*> refs_;
    std::unordered_map<const Object*, Object*> map_;
};

}  // namespace engine
