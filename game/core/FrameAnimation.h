#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/SpriteAtlas.h"
#include "engine/ui/UIEvent.h"
#include "game/core/Ability.h"

namespace twofold {

// The sprite-frame animation ability (type FRAMEANIMATION); made by the ability factory. Flips
// its actor's canvas image through the atlas sprites prefix+"01", prefix+"02", ... at one frame
// per FrameAnimationData::FRAME_TIME / scale seconds of scaled time, so it stands still at time
// scale 0; at most one frame changes per tick. The frame list is found only in PlayAnimation.
// Usual order: StopAnimation (optional), PlayAnimation, then SetDelay / SetScale / OnStop, since
// PlayAnimation clears the delay and the stop listeners. Main thread only.
class FrameAnimation : public Ability {
  public:
    using AtlasPtr = std::shared_ptr<engine::SpriteAtlas>;

    // Highest running number a frame name may carry.
    static constexpr int MAX_FRAMES = 99;

    FrameAnimation();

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
    void SetDelay(float seconds) { timeDelay = seconds; }
    float GetDelay() const { return timeDelay; }
    // Speed factor; 0 or less holds the current frame.
    void SetScale(float factor) { scale = factor; }
    // True keeps the image's size when frames change.
    void SetIsStaticSize(bool b) { isStaticSize = b; }
    bool GetIsStaticSize() const { return isStaticSize; }
    // A non-looping forward run turns back at its end instead of stopping.
    void SetIsThenReverse(bool b) { isThenReverse = b; }
    bool IsPlaying() const { return isPlaying; }
    bool GetIsReverse() const { return isReverse; }
    // The prefix, not a full frame name.
    const std::string& GetCurSpriteName() const { return spriteName; }
    // The index of the next frame to show in the current direction.
    int GetCurSpriteIndex() const { return curSpriteIndex; }

    int GetLength() const;
    // Empty for an index outside the list.
    std::string GetAninationName(int index) const;
    bool IsExistSprite(std::string_view name) const;
    void AddAnimationName(std::string name);
    void ClearAnimationName();
    // Appends prefix+"0"+n or else prefix+n for n = 1.. until neither exists (at most 99).
    void SetAnimationName();

    // The frame-name rule shared with the loading spinner: appends to `names` the frames of
    // `prefix` that `atlas` holds (AtlasHelper lookup), composing candidates in `builder`.
    static void AppendFrameNames(const AtlasPtr& atlas, std::string_view prefix,
                                 std::string& builder, std::vector<std::string>& names);
    static bool IsExistSprite(const AtlasPtr& atlas, std::string_view name);
    // The end rule of the frame step, shared with the loading spinner: the frame to show next
    // (wrapping when looping, turning back once with thenReverse), or none when the run ends.
    // Updates curSpriteIndex and isReverse as the rule says.
    static std::optional<int> ChooseFrame(int length, int& curSpriteIndex, bool& isReverse,
                                          bool isLoop, bool isThenReverse);

    // Gathers time; true when a frame change is due this tick.
    bool IsChangeSprite();
    // Shows the next frame in the current direction, wrapping, turning back or stopping at an
    // end; a frame without a sprite leaves image and index as they are.
    void ChangeSprite();

  private:
    void PlayFootstep(int index) const;

    std::string spriteName;
    std::string spriteName_Builder;
    std::unique_ptr<std::vector<std::string>> animationName;
    AtlasPtr spriteAtlas;
    float passTime = 0.0f;
    int curSpriteIndex = 0;
    bool isAvailable = false;
    bool isLoop = false;
    bool isPlaying = false;
    bool isFinishedHide = false;
    bool isReverse = false;
    bool isThenReverse = false;
    float scale = 1.0f;
    float timeDelay = 0.0f;
    engine::Event<> onAnimationStopEvent;
    bool isStaticSize = false;
};

}  // namespace twofold
