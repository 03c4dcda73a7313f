/*
 * Resizes the image's rectangle to the pixels its uvRect spans, rounded to whole numbers.
 */
#include "engine/ui/RawImage.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Texture.h"

namespace engine {

void RawImage::SetNativeSize() {
    if (!texture_ || !GetGameObject()) return;
    RectTransform* rt = GetGameObject()->GetRectTransform();
    if (!rt) return;
    // A negative extent counts by its length: 256 pixels at -0.5 give 128.
    rt->SetSizeDelta({std::round(texture_->Width() * std::fabs(uvRect_.width)),
                      std::round(texture_->Height() * std::fabs(uvRect_.height))});
}

}  // namespace engine
