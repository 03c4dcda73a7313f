#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/core/Ability.h"
#include "game/look/FramePlayback.h"

namespace engine {
class Image;
}  // namespace engine

namespace twofold {

// The sprite-frame animation ability (type FRAMEANIMATION); made by the ability factory. Flips
// its actor's canvas image through the atlas sprites prefix+"01", prefix+"02", ... at one frame
// per FrameAnimationData::FRAME_TIME / scale seconds of scaled time, so it stands still at time
// scale 0; at most one frame changes per tick. The frame list is found only in PlayAnimation.
// Usual order: StopAnimation (optional), PlayAnimation, then SetDelay / SetScale / OnStop, since
// PlayAnimation clears the delay and the stop listeners. Main thread only.
class FrameAnimation : public Ability {
  public:
    using AtlasPtr = FramePlayback::AtlasPtr;

    // Highest running number a frame name may carry.
    static constexpr int MAX_FRAMES = FramePlayback::MAX_FRAMES;

    FrameAnimation();

    // The frame animation of a page's picture, made on first use. Its actor is no level object:
    // it joins neither the level's actors nor the animation list.
    static FrameAnimation* OfPagePicture(engine::Image* image);
    // The picture's animation when it has one, else null.
    static FrameAnimation* Existing(const engine::Image* image);

    // Looping at speed factor 1 from here on.
    void OnAdd(Actor* actor) override;
    void Tick() override;

    // Shows the actor and its first frame at once (a still picture when !isAvailable); the
    // delay returns to 0 and the stop listeners are dropped afterwards, so a run that ends at
    // once (no frames, no loop) still fires the old ones. Time already gathered carries over.
    void PlayAnimation(AtlasPtr atlas, std::string_view prefix, bool isAvailable, bool isLoop,
                       bool isFinishedHide);
    // Loops the frames named after the actor's object up to its last "_", from the Scene atlas.
    void PlayLoopAnimation();
    void PlayLoopAnimation(AtlasPtr atlas);
    // Runs the current frame list backwards from its last frame, which shows at once.
    void PlayReverse(bool isLoop);
    // Hides the actor when asked to at PlayAnimation, then fires the stop listeners.
    void StopAnimation();

    void OnStop(std::function<void()> callback);
    void ClearStopEvent();
    void InvokeStopEvent();

    // Seconds of scaled time before frames advance; only effective after PlayAnimation.
    void SetDelay(float seconds) { playback.timeDelay = seconds; }
    float GetDelay() const { return playback.timeDelay; }
    // Speed factor; 0 or less holds the current frame.
    void SetScale(float factor) { playback.scale = factor; }
    // True keeps the image's size when frames change.
    void SetIsStaticSize(bool b) { playback.isStaticSize = b; }
    bool GetIsStaticSize() const { return playback.isStaticSize; }
    // A non-looping forward run turns back at its end instead of stopping.
    void SetIsThenReverse(bool b) { playback.isThenReverse = b; }
    bool IsPlaying() const { return playback.isPlaying; }
    bool GetIsReverse() const { return playback.isReverse; }
    // The prefix, not a full frame name.
    const std::string& GetCurSpriteName() const { return playback.spriteName; }
    // The index of the next frame to show in the current direction.
    int GetCurSpriteIndex() const { return playback.curSpriteIndex; }

    int GetLength() const { return playback.GetLength(); }
    // Empty for an index outside the list.
    std::string GetAninationName(int index) const { return playback.GetAninationName(index); }
    bool IsExistSprite(std::string_view name) const { return playback.IsExistSprite(name); }
    void AddAnimationName(std::string name) { playback.AddAnimationName(std::move(name)); }
    void ClearAnimationName() { playback.ClearAnimationName(); }
    // Appends prefix+"0"+n or else prefix+n for n = 1.. until neither exists (at most 99).
    void SetAnimationName() { playback.SetAnimationName(); }

    // The frame rules of FramePlayback, which the loading spinner shares.
    static void AppendFrameNames(const AtlasPtr& atlas, std::string_view prefix,
                                 std::string& builder, std::vector<std::string>& names) {
        FramePlayback::AppendFrameNames(atlas, prefix, builder, names);
    }
    static bool IsExistSprite(const AtlasPtr& atlas, std::string_view name) {
        return FramePlayback::IsExistSprite(atlas, name);
    }
    static std::optional<int> ChooseFrame(int length, int& curSpriteIndex, bool& isReverse,
                                          bool isLoop, bool isThenReverse) {
        return FramePlayback::ChooseFrame(length, curSpriteIndex, isReverse, isLoop, isThenReverse);
    }

    // Gathers time; true when a frame change is due this tick.
    bool IsChangeSprite();
    // Shows the next frame in the current direction, wrapping, turning back or stopping at an
    // end; a frame without a sprite leaves image and index as they are.
    void ChangeSprite();

  private:
    void PlayFootstep(int index) const;

    FramePlayback playback;
};

}  // namespace twofold
