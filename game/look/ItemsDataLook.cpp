/*
 * Starts the looping scene-atlas animation on the given ability; null is ignored.
 */
#include "game/content/ItemsData.h"

#include "game/look/FrameAnimation.h"

namespace twofold {

void ItemsData::PlayFrameAnimation(FrameAnimation* frameAnimation) {
    if (frameAnimation) frameAnimation->PlayLoopAnimation();
}

}  // namespace twofold
