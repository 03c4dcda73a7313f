/*
 * Flips the frames of an actor's image on top of a FramePlayback that holds the frame list, timer
 * and index. A tick goes through IsChangeSprite, which runs down the delay and then gathers time;
 * when a frame is due, ChangeSprite takes it and puts it on the image. A taken step can instead
 * report the end of the run, which leads to StopAnimation and the stop listeners. PlayAnimation
 * and PlayReverse call ChangeSprite directly, so their first frame does not wait for the timer.
 */
#include "game/look/FrameAnimation.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/core/Actor.h"
#include "game/core/ActorManager.h"
#include "game/core/PlayerBody.h"
#include "game/core/TimeHelper.h"
#include "game/look/AtlasHelper.h"
#include "game/look/AudioController.h"
#include "game/ui/UIUtils.h"

namespace twofold {

FrameAnimation* FrameAnimation::OfPagePicture(engine::Image* image) {
    if (!image) return nullptr;
    engine::GameObject* object = image->GetGameObject();
    Actor* actor = object->GetComponent<Actor>();
    if (!actor) {
        // Inactive while the actor is added, so that it is created as no game actor.
        const bool wasActive = object->ActiveSelf();
        object->SetActive(false);
        actor = object->AddComponent<Actor>();
        actor->isNotGameActor = true;
        object->SetActive(wasActive);
    }
    // A later call for the same picture ends here and leaves its playback as it is.
    if (actor->IsExistAbility(AbilityType::FRAMEANIMATION))
        return actor->GetAbility<FrameAnimation>(AbilityType::FRAMEANIMATION);
    auto* animation = actor->EnsureAbility<FrameAnimation>(AbilityType::FRAMEANIMATION);
    ActorManager::GetInstance()->RemoveAbilityActor(actor, AbilityType::FRAMEANIMATION);
    return animation;
}

// Unlike OfPagePicture, this adds neither an actor nor an ability to the picture.
FrameAnimation* FrameAnimation::Existing(const engine::Image* image) {
    const Actor* actor = image ? image->GetGameObject()->GetComponent<Actor>() : nullptr;
    return actor ? actor->GetAbility<FrameAnimation>(AbilityType::FRAMEANIMATION) : nullptr;
}

FrameAnimation::FrameAnimation() {
    abilityType = AbilityType::FRAMEANIMATION;
}

void FrameAnimation::OnAdd(Actor* actor) {
    Ability::OnAdd(actor);
    playback.isLoop = true;
    playback.scale = 1.0f;
}

void FrameAnimation::Tick() {
    Ability::Tick();
    if (IsChangeSprite()) ChangeSprite();
}

// The speed factor, isThenReverse and isStaticSize keep their values from earlier runs.
void FrameAnimation::PlayAnimation(AtlasPtr atlas, std::string_view prefix, bool isAvailable,
                                   bool isLoop, bool isFinishedHide) {
    playback.isAvailable = isAvailable;
    playback.isLoop = isLoop;
    playback.spriteAtlas = std::move(atlas);
    playback.spriteName.assign(prefix);
    playback.isFinishedHide = isFinishedHide;
    if (selfActor) selfActor->ShowGameObject();
    // Needs the atlas and prefix set above, because it rebuilds the frame list from them.
    playback.Restart();
    ChangeSprite();
    // After the first frame, so a run that ends at once still tells the previous listeners.
    ClearStopEvent();
}

void FrameAnimation::PlayLoopAnimation() {
    PlayLoopAnimation(AtlasHelper::GetInstance()->GetSceneAtlas());
}

void FrameAnimation::PlayLoopAnimation(AtlasPtr atlas) {
    std::string prefix;
    const engine::Image* image = selfActor ? selfActor->GetImage() : nullptr;
    if (image && image->GetGameObject()) {
        const std::string& name = image->GetGameObject()->GetName();
        const size_t cut = name.rfind('_');
        // "player_run_3" gives "player_run_"; a name without "_" leaves the prefix empty, so the
        // frames looked for are "01", "02" and so on.
        if (cut != std::string::npos) prefix = name.substr(0, cut + 1);
    }
    PlayAnimation(std::move(atlas), prefix, true, true, false);
}

void FrameAnimation::PlayReverse(bool isLoop) {
    playback.isReverse = true;
    // With an empty list this is -1, the backward end: without looping the run stops at once, with
    // looping nothing is shown.
    playback.curSpriteIndex = GetLength() - 1;
    playback.isLoop = isLoop;
    playback.isAvailable = true;
    playback.isPlaying = true;
    ChangeSprite();
}

// Serves both a stop from outside and the natural end of a run. The frame list stays, so
// PlayReverse can still follow.
void FrameAnimation::StopAnimation() {
    playback.Stop();
    if (playback.isFinishedHide && selfActor) selfActor->HideGameObject();
    // Last: a listener may start another animation on this ability.
    playback.onAnimationStopEvent.Invoke();
}

void FrameAnimation::OnStop(std::function<void()> callback) {
    playback.onAnimationStopEvent.AddListener(std::move(callback));
}

void FrameAnimation::ClearStopEvent() {
    playback.onAnimationStopEvent.RemoveAllListeners();
}

void FrameAnimation::InvokeStopEvent() {
    playback.onAnimationStopEvent.Invoke();
}

bool FrameAnimation::IsChangeSprite() {
    if (!playback.isAvailable) return false;
    const float delta = TimeHelper::GetDeltaTime();
    if (playback.timeDelay > 0.0f) {
        // The tick that uses up the delay gathers no frame time. A delay of 0.05 s at 0.02 s per
        // tick goes 0.03, 0.01, -0.01, and the fourth tick is the first to count towards a frame.
        playback.timeDelay -= delta;
        return false;
    }
    return playback.GatherTime(delta);
}

void FrameAnimation::ChangeSprite() {
    engine::Image* image = selfActor ? selfActor->GetImage() : nullptr;
    // Leaves before TakeFrame, so no frame is skipped while there is no image.
    if (!image) return;
    FramePlayback::Step step = playback.TakeFrame();
    if (step.ended) {
        StopAnimation();
        return;
    }
    if (!step.sprite) return;
    // Uses the index of the frame being shown, since curSpriteIndex has already moved on to the
    // next one.
    PlayFootstep(step.index);
    image->SetSprite(std::move(step.sprite));
    if (!playback.isStaticSize) UIUtils::SetNativeSize(image);
}

void FrameAnimation::PlayFootstep(int index) const {
    // Two steps per run cycle.
    if (index != 0 && index != 3) return;
    // PlayAnimation shows its first frame even at time scale 0, so silence during a pause needs
    // its own check here.
    if (!selfActor || !selfActor->IsPlayer() || TimeHelper::IsTimeScale(0.0f)) return;
    auto* player = dynamic_cast<PlayerBody*>(selfActor);
    if (!player || !player->IsInState(PlayerStateType::Run)) return;
    // The registry cannot tell no-gravity zones yet (IsPlayerInNoGravity): every player counts
    // as outside them.
    AudioController::GetInstance()->Play(SoundType::player_run);
}

}  // namespace twofold
