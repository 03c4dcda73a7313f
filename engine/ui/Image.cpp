#include "engine/ui/Image.h"

#include "engine/core/RectTransform.h"

namespace engine {

void Image::SetNativeSize() {
    if (!sprite_ || !GetGameObject()) return;
    if (RectTransform* rt = GetGameObject()->GetRectTransform()) rt->SetSizeDelta(sprite_->Size());
}

}  // namespace engine
