#include "game/story/HomeFindYourSelf.h"

#include <algorithm>

#include "engine/core/RectTransform.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/Actor.h"
#include "game/ui/UIUtils.h"

namespace twofold {

namespace {
constexpr float HIDE_RISE = 100.0f;      // px
constexpr float HIDE_RISE_TIME = 1.0f;   // s
constexpr float HIDE_FADE_STEP = 0.02f;  // alpha a frame
}  // namespace

void HomeFindYourSelf::Tick() {
    if (!isPlayDisappearAnimation || !selfActor) return;
    if (engine::Image* image = selfActor->GetImage())
        UIUtils::SetAlpha(image, std::max(0.0f, UIUtils::GetAlpha(image) - HIDE_FADE_STEP));
}

void HomeFindYourSelf::PlayHideAnimation() {
    engine::RectTransform* rect = selfActor ? selfActor->GetRectTransform() : nullptr;
    if (rect)
        engine::Tweens::AnchorPosY(rect, UIUtils::GetPosition(rect).y + HIDE_RISE, HIDE_RISE_TIME);
    isPlayDisappearAnimation = true;
}

}  // namespace twofold
