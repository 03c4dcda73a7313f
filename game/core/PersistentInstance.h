#pragma once

#include "engine/core/GameObject.h"

namespace twofold {

// For controllers that live from their first scene to the last: the first one becomes
// `instance` and is kept across scene loads (when it is a root); a later copy destroys its own
// object at the end of the frame. Returns whether `self` is the instance.
template <class T>
bool ClaimPersistentInstance(engine::Ref<T>& instance, T* self) {
    if (instance && instance.Get() != self) {
        engine::Destroy(self->GetGameObject());
        return false;
    }
    instance = self;
    if (!self->GetGameObject()->GetParent()) engine::DontDestroyOnLoad(self->GetGameObject());
    return true;
}

}  // namespace twofold
