#include "engine/ui/Mask.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"

namespace engine {

bool Mask::Contains(Vector2 canvasWorld) const {
    const GameObject* o = GetGameObject();
    const RectTransform* rt = o ? o->GetRectTransform() : nullptr;
    if (!rt) return false;
    // Half-open like the renderer's pixel test, so hit tests and drawing agree on edges.
    return rt->GetRect().Contains(rt->WorldMatrix().Inverse().Apply(canvasWorld));
}

bool Mask::IsVisibleThroughMasks(const GameObject* object, Vector2 canvasWorld) {
    for (const GameObject* o = object ? object->GetParent() : nullptr; o; o = o->GetParent()) {
        const Mask* mask = o->GetComponent<Mask>();
        if (mask && mask->IsEnabled() && !mask->Contains(canvasWorld)) return false;
    }
    return true;
}

}  // namespace engine
