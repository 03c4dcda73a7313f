/*
 * Turns a loading picture by stepping through sprite frames. OnBegin sets up the playback, Tick
 * gathers time and changes the picture when a frame is due, and PlayAnimation and StopAnimation
 * restart and stop the same playback.
 */
#include "game/ui/LoadingImg.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "game/look/AtlasHelper.h"

namespace twofold {

LoadingImg::LoadingImg() {
    playback.spriteName = DEFAULT_SPRITE_NAME;
}

engine::GameObject* LoadingImg::BuildTemplate() {
    engine::GameObject* root = engine::GameObject::CreateUI("LoadingImg");
    // OnBegin looks for the Image on this same object; without one, ChangeSprite does nothing.
    root->AddComponent<engine::Image>();
    root->AddComponent<LoadingImg>();
    return root;
}

void LoadingImg::OnBegin() {
    myImage = GetComponent<engine::Image>();
    playback.spriteName = useOhterImg ? otherImgName : std::string(DEFAULT_SPRITE_NAME);
    playback.scale = 1.0f;
    playback.spriteAtlas = AtlasHelper::GetInstance()->GetUIPhoneAtlas();
    playback.isAvailable = true;
    playback.isLoop = true;
    // A copy of a running spinner arrives with its list filled.
    playback.ClearAnimationName();
    playback.SetAnimationName();
}

void LoadingImg::Tick() {
    if (IsChangeSprite()) ChangeSprite();
}

void LoadingImg::OnDestroyed() {
    ClearStopEvent();
}

void LoadingImg::PlayAnimation() {
    // A stopped spinner turns again when restarted: it takes no still-picture request.
    playback.isAvailable = true;
    if (engine::GameObject* object = GetGameObject()) object->SetActive(true);
    playback.Restart();
    // Takes a frame at once instead of waiting for the next Tick.
    ChangeSprite();
    ClearStopEvent();
}

void LoadingImg::StopAnimation() {
    // Leaves the object active; hiding it is the separate job of HideLoadingImg.
    playback.Stop();
}

void LoadingImg::HideLoadingImg() {
    if (engine::GameObject* object = GetGameObject()) object->SetActive(false);
}

bool LoadingImg::IsChangeSprite() {
    // Unscaled time keeps the spinner turning while game time is paused. While isAvailable is
    // false, no time is gathered.
    return playback.isAvailable && playback.GatherTime(engine::Time::UnscaledDeltaTime());
}

void LoadingImg::ChangeSprite() {
    engine::Image* image = myImage.Get();
    if (!image) return;
    // Stopping at an end only clears the flags.
    FramePlayback::Step step = playback.TakeFrame();
    if (step.ended) {
        StopAnimation();
        return;
    }
    // A step without a sprite leaves the current picture up.
    if (step.sprite) image->SetSprite(std::move(step.sprite));
}

}  // namespace twofold
