/*
 * Plays a run of atlas sprites on the actor's image. PlayAnimation stores atlas and prefix,
 * rebuilds the list of frame names and shows the first; Tick then asks IsChangeSprite whether
 * enough scaled time has gathered and, if so, has ChangeSprite show one more. ChangeSprite leaves
 * the choice to ChooseFrame, which wraps, turns back or ends the run; an end goes through
 * StopAnimation to the listeners. curSpriteIndex holds the frame to show next, so it may stand one
 * past either end between ticks.
 */
#include "game/core/FrameAnimation.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/content/FrameAnimationData.h"
#include "game/core/Actor.h"
#include "game/core/AtlasHelper.h"
#include "game/core/AudioController.h"
#include "game/core/StringHelper.h"
#include "game/core/TimeHelper.h"
#include "game/core/UIUtils.h"
#include "game/player/Player.h"
#include "game/player/PlayerStateRun.h"

namespace twofold {

namespace {

constexpr size_t BUILDER_CAPACITY = 32;

}  // namespace

FrameAnimation::FrameAnimation() {
    abilityType = AbilityType::FRAMEANIMATION;
    spriteName_Builder.reserve(BUILDER_CAPACITY);
}

void FrameAnimation::OnAdd(Actor* actor) {
    Ability::OnAdd(actor);
    isLoop = true;
    scale = 1.0f;
}

void FrameAnimation::Tick() {
    Ability::Tick();
    if (IsChangeSprite()) ChangeSprite();
}

void FrameAnimation::PlayAnimation(AtlasPtr atlas, std::string_view prefix, bool isAvailable,
                                   bool isLoop, bool isFinishedHide) {
    this->isAvailable = isAvailable;
    this->isLoop = isLoop;
    spriteAtlas = std::move(atlas);
    spriteName.assign(prefix);
    this->isFinishedHide = isFinishedHide;
    // A still picture counts as not playing: its first frame is shown below, but IsChangeSprite
    // then refuses to advance it.
    isPlaying = isAvailable;
    curSpriteIndex = 0;
    if (selfActor) selfActor->ShowGameObject();
    isReverse = false;
    timeDelay = 0.0f;
    // SetAnimationName only appends, so without this the frames of the previous run would stay in
    // front.
    ClearAnimationName();
    SetAnimationName();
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
        // The cut keeps the underscore: an object named "run_01" gives the prefix "run_". A name
        // without one leaves the prefix empty.
        if (cut != std::string::npos) prefix = name.substr(0, cut + 1);
    }
    PlayAnimation(std::move(atlas), prefix, true, true, false);
}

void FrameAnimation::PlayReverse(bool isLoop) {
    isReverse = true;
    // With an empty list this is -1, which ChooseFrame reads as the end of a backward run: a
    // non-looping run then stops at once.
    curSpriteIndex = GetLength() - 1;
    this->isLoop = isLoop;
    isAvailable = true;
    isPlaying = true;
    ChangeSprite();
}

void FrameAnimation::StopAnimation() {
    isAvailable = false;
    isPlaying = false;
    isReverse = false;
    if (isFinishedHide && selfActor) selfActor->HideGameObject();
    // Last: a listener may start another animation on this ability.
    onAnimationStopEvent.Invoke();
}

void FrameAnimation::OnStop(std::function<void()> callback) {
    onAnimationStopEvent.AddListener(std::move(callback));
}

void FrameAnimation::ClearStopEvent() {
    onAnimationStopEvent.RemoveAllListeners();
}

void FrameAnimation::InvokeStopEvent() {
    onAnimationStopEvent.Invoke();
}

int FrameAnimation::GetLength() const {
    return animationName ? static_cast<int>(animationName->size()) : 0;
}

std::string FrameAnimation::GetAninationName(int index) const {
    if (index < 0 || index >= GetLength()) return std::string();
    return (*animationName)[index];
}

bool FrameAnimation::IsExistSprite(std::string_view name) const {
    return IsExistSprite(spriteAtlas, name);
}

bool FrameAnimation::IsExistSprite(const AtlasPtr& atlas, std::string_view name) {
    return AtlasHelper::GetInstance()->GetSprite(atlas, name) != nullptr;
}

void FrameAnimation::AddAnimationName(std::string name) {
    if (!animationName) animationName = std::make_unique<std::vector<std::string>>();
    animationName->push_back(std::move(name));
}

void FrameAnimation::ClearAnimationName() {
    if (animationName) animationName->clear();
}

void FrameAnimation::SetAnimationName() {
    if (!animationName) animationName = std::make_unique<std::vector<std::string>>();
    AppendFrameNames(spriteAtlas, spriteName, spriteName_Builder, *animationName);
}

void FrameAnimation::AppendFrameNames(const AtlasPtr& atlas, std::string_view prefix,
                                      std::string& builder, std::vector<std::string>& names) {
    for (int n = 1; n <= MAX_FRAMES; ++n) {
        const std::string number = StringHelper::ToStringFast(n);
        // "01" before "1": padded names win where both exist.
        StringHelper::Clear(builder);
        builder.append(prefix);
        builder += StringHelper::StrZero;
        builder += number;
        // For the prefix "run_", 3 tries "run_03" then "run_3", and 10 tries "run_010" then
        // "run_10". The first number with neither name ends the list, so frames after a gap are
        // not found.
        if (!IsExistSprite(atlas, builder)) {
            StringHelper::Clear(builder);
            builder.append(prefix);
            builder += number;
            if (!IsExistSprite(atlas, builder)) return;
        }
        names.push_back(builder);
    }
}

bool FrameAnimation::IsChangeSprite() {
    if (!isAvailable) return false;
    const float delta = TimeHelper::GetDeltaTime();
    // The tick that uses up the delay still changes nothing, and its surplus is not credited to
    // passTime.
    if (timeDelay > 0.0f) {
        timeDelay -= delta;
        return false;
    }
    // Gathered before the speed test, so time spent at a factor of 0 counts and a change may fall
    // due as soon as the factor turns positive.
    passTime += delta;
    // A speed factor of 0 or less never reaches the next frame (and divides by nothing).
    if (scale <= 0.0f) return false;
    if (passTime > FrameAnimationData::FRAME_TIME / scale) {
        // Reset rather than reduced by the frame time: a long tick advances one frame and the
        // excess is lost.
        passTime = 0.0f;
        return true;
    }
    return false;
}

// Looping takes precedence over turning back. With 3 frames, no loop and isThenReverse, index 3
// turns into 2 going backwards, so the frames shown are 0, 1, 2, 2, 1, 0; then -1 ends the run.
std::optional<int> FrameAnimation::ChooseFrame(int length, int& curSpriteIndex, bool& isReverse,
                                               bool isLoop, bool isThenReverse) {
    // At most one turn from forwards to backwards, so this ends within two rounds.
    for (;;) {
        if (isReverse) {
            if (curSpriteIndex != -1) return curSpriteIndex;
            if (!isLoop) return std::nullopt;
            return curSpriteIndex = length - 1;
        }
        if (curSpriteIndex < length) return curSpriteIndex;
        if (isLoop) return curSpriteIndex = 0;
        if (!isThenReverse) return std::nullopt;
        isReverse = true;
        curSpriteIndex = length - 1;
    }
}

void FrameAnimation::ChangeSprite() {
    engine::Image* image = selfActor ? selfActor->GetImage() : nullptr;
    if (!image) return;
    const std::optional<int> next =
        ChooseFrame(GetLength(), curSpriteIndex, isReverse, isLoop, isThenReverse);
    if (!next) {
        // Return at once afterwards: a listener may have started another run, and stepping the
        // index here would disturb it.
        StopAnimation();
        return;
    }
    const int i = *next;
    // Looping over an empty list yields 0 forwards or -1 backwards, neither of which may index the
    // list.
    if (i < 0 || i >= GetLength()) return;
    AtlasHelper::SpritePtr sprite =
        AtlasHelper::GetInstance()->GetSprite(spriteAtlas, (*animationName)[i]);
    if (!sprite) return;
    PlayFootstep(i);
    image->SetSprite(std::move(sprite));
    if (!isStaticSize) UIUtils::SetNativeSize(image);
    // Stepped only after a sprite was shown. Going backwards from frame 0 this gives -1, the end
    // mark ChooseFrame tests for.
    curSpriteIndex += isReverse ? -1 : 1;
}

void FrameAnimation::PlayFootstep(int index) const {
    // Two steps per run cycle.
    if (index != 0 && index != 3) return;
    // PlayAnimation and PlayReverse show a frame directly, even at time scale 0, so the stopped
    // case has to be silenced here.
    if (!selfActor || !selfActor->IsPlayer() || TimeHelper::IsTimeScale(0.0f)) return;
    auto* player = dynamic_cast<Player*>(selfActor);
    if (!player || !player->IsInState(PlayerStateRun::GetInstance())) return;
    // The registry cannot tell no-gravity zones yet (IsPlayerInNoGravity): every player counts
    // as outside them.
    AudioController::GetInstance()->Play(SoundType::player_run);
}

}  // namespace twofold
