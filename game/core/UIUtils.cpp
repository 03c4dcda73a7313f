/*
 * Fits an image to its sprite at the game scale.
 */
#include "game/core/UIUtils.h"

#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "game/core/MathUtil.h"

namespace twofold {

void UIUtils::SetNativeSize(engine::Image* image) {
    if (!image) return;
    image->SetNativeSize();
    // The scale is assigned, not multiplied, so repeated calls do not compound.
    if (engine::Transform* t = image->GetTransform())
        t->SetLocalScale({MathUtil::IMAGE_SCALE, MathUtil::IMAGE_SCALE, 1.0f});
}

}  // namespace twofold
