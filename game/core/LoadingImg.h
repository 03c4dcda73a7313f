#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/UIEvent.h"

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
    using AtlasPtr = std::shared_ptr<engine::SpriteAtlas>;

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
    void SetDelay(float seconds) { timeDelay = seconds; }
    void ClearStopEvent();
    void InvokeStopEvent();
    bool GetIsStaticSize() const { return isStaticSize; }
    bool IsPlaying() const { return isPlaying; }
    int GetCurSpriteIndex() const { return curSpriteIndex; }

    int GetLength() const;
    // Empty for an index outside the list.
    std::string GetAninationName(int index) const;
    bool IsExistSprite(std::string_view name) const;
    void AddAnimationName(std::string name);
    // Appends the frames of `spriteName` (the rule of FrameAnimation).
    void SetAnimationName();

    bool IsChangeSprite();
    void ChangeSprite();

    // Set in the editor: take the frames of otherImgName instead of DEFAULT_SPRITE_NAME.
    bool useOhterImg = false;
    std::string otherImgName;

  private:
    void ClearAnimationName();

    engine::Ref<engine::Image> myImage;
    std::string spriteName;
    std::string spriteName_Builder;
    std::vector<std::string> animationName;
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
