/*
 * Nests remaps through a thread-local active pointer, with RefBase's flag mirroring whether one is
 * active; they must be destroyed in reverse order of construction.
 */
#include "engine/core/CloneRemap.h"

#include "engine/core/Object.h"

namespace engine {

CloneRemap::CloneRemap() : previous_(active_) {
    active_ = this;
    RefBase::remapping_ = true;
}

CloneRemap::~CloneRemap() {
    active_ = previous_;
    RefBase::remapping_ = active_ != nullptr;
}

void CloneRemap::Apply() {
    // Stop recording first: re-pointing must not track the handles it touches.
    active_ = previous_;
    RefBase::remapping_ = active_ != nullptr;
    for (RefBase* ref : refs_) {
        Object* target = ref->GetObject();
        if (!target) continue;
        const auto it = map_.find(target);
        // Handles to objects without a mapped copy keep their target.
        if (it != map_.end()) ref->handle_ = it->second->Handle();
    }
    refs_.clear();
    active_ = this;
    RefBase::remapping_ = true;
}

}  // namespace engine
