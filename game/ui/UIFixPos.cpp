#include "game/ui/UIFixPos.h"

#include <cmath>

#include "engine/core/RectTransform.h"
#include "game/core/MathUtil.h"

namespace twofold {

void UIFixPos::OnCreate() {
    BaseBehaviour::OnCreate();
    const float r = MathUtil::GetRealScreenRatio();
    // A zero-sized screen (minimised window) gives no usable ratio.
    if (!std::isfinite(r) || r <= 0.0f) return;
    if (r > 1.0f && isJustFixedHighScreen) return;
    engine::RectTransform* rect = GetRectTransform();
    if (rect == nullptr) return;
    const engine::Vector3 scale = rect->GetLocalScale();
    const engine::Vector2 pos = rect->GetAnchoredPosition();
    if (isFixedY) {
        rect->SetLocalScale({r * scale.x, r * scale.y, 1.0f});
        rect->SetAnchoredPosition({r * pos.x, r * pos.y});
        // Keeps its size on wider screens, shrinks on narrower ones.
        if (r * scale.x > scale.x) rect->SetLocalScale({scale.x, scale.y, 1.0f});
    } else {
        rect->SetLocalScale({r * scale.x, scale.y, 1.0f});
        rect->SetAnchoredPosition({r * pos.x, pos.y});
    }
}

}  // namespace twofold
