/*
 * Sizes an image's rectangle from its sprite and works out which part of a rectangle the sprite
 * covers when its proportions are kept.
 */
#include "engine/ui/Image.h"

#include "engine/core/RectTransform.h"

namespace engine {

void Image::SetNativeSize() {
    if (!sprite_ || !GetGameObject()) return;
    if (RectTransform* rt = GetGameObject()->GetRectTransform()) rt->SetSizeDelta(sprite_->Size());
}

bool Image::HasBorder() const {
    if (!sprite_) return false;
    return sprite_->borderMin.x > 0.0f || sprite_->borderMin.y > 0.0f ||
           sprite_->borderMax.x > 0.0f || sprite_->borderMax.y > 0.0f;
}

Rect Image::DrawnRect(Rect rect) const {
    if (!preserveAspect_ || type_ == Type::Sliced || !sprite_) return rect;
    const Vector2 size = sprite_->Size();
    // Without a positive size on both sides there is no usable aspect, and the divisions below
    // could divide by zero.
    if (size.x <= 0.0f || size.y <= 0.0f || rect.width <= 0.0f || rect.height <= 0.0f) return rect;
    const float spriteAspect = size.x / size.y;
    const float rectAspect = rect.width / rect.height;
    // Shrink the axis with room to spare, keeping the pivot's relative place like the rect's.
    if (spriteAspect > rectAspect) {
        // A 200x100 sprite in a 100x100 rectangle compares aspect 2 with 1: the height becomes 50
        // and y moves by 25.
        const float h = rect.width / spriteAspect;
        return {rect.x, rect.y + (rect.height - h) * 0.5f, rect.width, h};
    }
    const float w = rect.height * spriteAspect;
    return {rect.x + (rect.width - w) * 0.5f, rect.y, w, rect.height};
}

}  // namespace engine
