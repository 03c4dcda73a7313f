/*
 * Steps a canvas image through a list of atlas sprite names, driven by Tick. OnBegin and
 * PlayAnimation both rebuild that list from spriteName; Tick then asks IsChangeSprite whether a
 * frame time has passed before ChangeSprite picks and shows the next frame. The flag isAvailable
 * gates the clock, so StopAnimation freezes the picture but leaves the object visible, and hiding
 * it is a separate call. OnBegin fetches the image and the atlas that the other steps work on.
 */
#include "game/core/LoadingImg.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "game/content/FrameAnimationData.h"
#include "game/core/AtlasHelper.h"
#include "game/core/FrameAnimation.h"

namespace twofold {

namespace {

constexpr size_t BUILDER_CAPACITY = 32;

}  // namespace

LoadingImg::LoadingImg() : spriteName(DEFAULT_SPRITE_NAME) {
    spriteName_Builder.reserve(BUILDER_CAPACITY);
}

engine::GameObject* LoadingImg::BuildTemplate() {
    engine::GameObject* root = engine::GameObject::CreateUI("LoadingImg");
    root->AddComponent<engine::Image>();
    root->AddComponent<LoadingImg>();
    return root;
}

void LoadingImg::OnBegin() {
    myImage = GetComponent<engine::Image>();
    // The choice between the two names is made only here. PlayAnimation reuses spriteName, so
    // changing useOhterImg or otherImgName later has no effect until OnBegin runs again.
    spriteName = useOhterImg ? otherImgName : std::string(DEFAULT_SPRITE_NAME);
    scale = 1.0f;
    spriteAtlas = AtlasHelper::GetInstance()->GetUIPhoneAtlas();
    isAvailable = true;
    isLoop = true;
    // A copy of a running spinner arrives with its list filled.
    ClearAnimationName();
    SetAnimationName();
}

void LoadingImg::Tick() {
    if (IsChangeSprite()) ChangeSprite();
}

void LoadingImg::OnDestroyed() {
    ClearStopEvent();
}

void LoadingImg::PlayAnimation() {
    // A stopped spinner turns again when restarted: it takes no still-picture request.
    isAvailable = true;
    isPlaying = isAvailable;
    curSpriteIndex = 0;
    if (engine::GameObject* object = GetGameObject()) object->SetActive(true);
    isReverse = false;
    timeDelay = 0.0f;
    ClearAnimationName();
    SetAnimationName();
    ChangeSprite();
    // Listeners are dropped on each restart, so one meant for this run has to be added after
    // PlayAnimation returns.
    ClearStopEvent();
}

// The current index and the picture stay as they are. The stop event is not raised here; whoever
// wants it calls InvokeStopEvent.
void LoadingImg::StopAnimation() {
    isAvailable = false;
    isPlaying = false;
    isReverse = false;
}

void LoadingImg::HideLoadingImg() {
    if (engine::GameObject* object = GetGameObject()) object->SetActive(false);
}

void LoadingImg::ClearStopEvent() {
    onAnimationStopEvent.RemoveAllListeners();
}

void LoadingImg::InvokeStopEvent() {
    onAnimationStopEvent.Invoke();
}

int LoadingImg::GetLength() const {
    return static_cast<int>(animationName.size());
}

std::string LoadingImg::GetAninationName(int index) const {
    if (index < 0 || index >= GetLength()) return std::string();
    return animationName[index];
}

bool LoadingImg::IsExistSprite(std::string_view name) const {
    return FrameAnimation::IsExistSprite(spriteAtlas, name);
}

void LoadingImg::AddAnimationName(std::string name) {
    animationName.push_back(std::move(name));
}

void LoadingImg::ClearAnimationName() {
    animationName.clear();
}

// This appends, so OnBegin and PlayAnimation clear the list first; otherwise each frame would be
// listed twice.
void LoadingImg::SetAnimationName() {
    FrameAnimation::AppendFrameNames(spriteAtlas, spriteName, spriteName_Builder, animationName);
}

bool LoadingImg::IsChangeSprite() {
    if (!isAvailable) return false;
    passTime += engine::Time::UnscaledDeltaTime();
    // This also keeps zero out of the division below.
    if (scale <= 0.0f) return false;
    if (passTime > FrameAnimationData::FRAME_TIME / scale) {
        // The remainder is dropped, so a tick lasting several frame times still advances by one
        // frame.
        passTime = 0.0f;
        return true;
    }
    return false;
}

void LoadingImg::ChangeSprite() {
    engine::Image* image = myImage.Get();
    if (!image) return;
    // The end rule of FrameAnimation, where stopping only clears the flags.
    const std::optional<int> next =
        FrameAnimation::ChooseFrame(GetLength(), curSpriteIndex, isReverse, isLoop, isThenReverse);
    if (!next) {
        StopAnimation();
        return;
    }
    const int i = *next;
    if (i < 0 || i >= GetLength()) return;
    AtlasHelper::SpritePtr sprite =
        AtlasHelper::GetInstance()->GetSprite(spriteAtlas, animationName[i]);
    // A missing sprite leaves curSpriteIndex alone, so the next due tick starts from the same
    // index.
    if (!sprite) return;
    image->SetSprite(std::move(sprite));
    // The index now points at the frame to try next: after a restart shows frame 0,
    // GetCurSpriteIndex gives 1.
    curSpriteIndex += isReverse ? -1 : 1;
}

}  // namespace twofold
