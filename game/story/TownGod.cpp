/*
 * Switches a statue between a still sprite and frame animations, all run by one FrameAnimation
 * ability on the same actor. The play methods create that ability on demand, while IsAnimating and
 * StopAnimation only look it up.
 */
#include "game/story/TownGod.h"

#include "game/core/Actor.h"
#include "game/look/AtlasHelper.h"
#include "game/look/AtlasTpye.h"
#include "game/look/FrameAnimation.h"

namespace twofold {

namespace {
constexpr const char* SHINE_FRAMES = "god_shine_";
}  // namespace

void TownGod::OnAdd(Actor* actor) {
    Ability::OnAdd(actor);
    if (actor) actor->AddAbility(AbilityType::COLLISION);
}

bool TownGod::IsAnimating() const {
    const auto* animation =
        selfActor ? selfActor->GetAbility<FrameAnimation>(AbilityType::FRAMEANIMATION) : nullptr;
    return animation && animation->IsPlaying();
}

void TownGod::PlayAnimation(bool isLoop) {
    // A request made while frames are running is dropped, not queued.
    if (!selfActor || IsAnimating()) return;
    auto* animation = selfActor->EnsureAbility<FrameAnimation>(AbilityType::FRAMEANIMATION);
    if (!animation) return;
    if (isLoop)
        animation->PlayLoopAnimation();
    else
        animation->PlayAnimation(AtlasHelper::GetInstance()->GetSceneAtlas(), SHINE_FRAMES, true,
                                 false, false);
}

void TownGod::StopAnimation() {
    if (!selfActor) return;
    if (auto* animation = selfActor->GetAbility<FrameAnimation>(AbilityType::FRAMEANIMATION))
        animation->StopAnimation();
    // Set even when nothing was playing, so it also replaces the last frame that a finished run
    // left showing.
    selfActor->SetSprite(AtlasTpye::SCENE, spriteName);
}

// Unlike PlayAnimation, this does not ask IsAnimating first, so the request goes through even
// while the shine frames run.
void TownGod::PlayWakeAnimation() {
    if (!selfActor) return;
    if (auto* animation = selfActor->EnsureAbility<FrameAnimation>(AbilityType::FRAMEANIMATION))
        animation->PlayAnimation(AtlasHelper::GetInstance()->GetSceneAtlas(), wakeAnimationName,
                                 true, false, false);
}

}  // namespace twofold
