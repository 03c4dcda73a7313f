#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/look/FramePlayback.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace twofold {

// The loading spinner laid over a remote image while it downloads: flips its own canvas image
// through the UIPhone atlas frames "loading_01", "loading_02", ... (or those of `otherImgName`)
// at one frame per FrameAnimationData::FRAME_TIME of unscaled time, so it turns while the game
// is paused. Always loops; starts at OnBegin. Main thread only.
class LoadingImg : public engine::Component {
  public:
    using AtlasPtr = FramePlayback::AtlasPtr;

    static constexpr const char* PREFAB_PATH = "Prefab\\LoadingImg";
    static constexpr const char* DEFAULT_SPRITE_NAME = "loading_0";

    LoadingImg();
    LoadingImg(const LoadingImg& other) = default;
    ENGINE_CLONEABLE(LoadingImg)

    // Builds the template of PREFAB_PATH: a canvas object "LoadingImg" with an image and this
    // component. For Resources::RegisterTemplate.
    static engine::GameObject* BuildTemplate();

    // Takes its image, the UIPhone atlas and the frame list; the first frame shows one frame
    // time later.
    void OnBegin() override;
    void Tick() override;
    void OnDestroyed() override;

    // Shows its object and restarts from the first frame, which shows at once.
    void PlayAnimation();
    void StopAnimation();
    void HideLoadingImg();
    // Kept but never read: the spinner has no delay.
    void SetDelay(float seconds) { playback.timeDelay = seconds; }
    void ClearStopEvent() { playback.onAnimationStopEvent.RemoveAllListeners(); }
    void InvokeStopEvent() { playback.onAnimationStopEvent.Invoke(); }
    bool GetIsStaticSize() const { return playback.isStaticSize; }
    bool IsPlaying() const { return playback.isPlaying; }
    int GetCurSpriteIndex() const { return playback.curSpriteIndex; }

    int GetLength() const { return playback.GetLength(); }
    // Empty for an index outside the list.
    std::string GetAninationName(int index) const { return playback.GetAninationName(index); }
    bool IsExistSprite(std::string_view name) const { return playback.IsExistSprite(name); }
    void AddAnimationName(std::string name) { playback.AddAnimationName(std::move(name)); }
    // Appends the frames of the sprite name (the rule of FramePlayback).
    void SetAnimationName() { playback.SetAnimationName(); }

    bool IsChangeSprite();
    void ChangeSprite();

    // Set in the editor: take the frames of otherImgName instead of DEFAULT_SPRITE_NAME.
    bool useOhterImg = false;
    std::string otherImgName;

  private:
    engine::Ref<engine::Image> myImage;
    FramePlayback playback;
};

}  // namespace twofold
