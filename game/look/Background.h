#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/core/Ability.h"

namespace engine {
struct Sprite;
}

namespace twofold {

class Actor;

// A backdrop layer as an endless strip (type BACKGROUND): when added it lays creatCloudCount
// copies of itself side by side to its right; each frame (not at time scale 0) its copies take
// its look, a cloud or star layer drifts left, and the copy left furthest behind by the level
// camera moves to the right end of the strip, at most one per frame.
class Background : public Ability {
  public:
    Background() { abilityType = AbilityType::BACKGROUND; }

    // The copies, the HIDEATINSIDE companion (reversed for star layers in the game scene) and
    // the layer image's preserve aspect turned off.
    void OnAdd(Actor* actor) override;
    void Tick() override { MoveHorizontal(); }

    // CheckMaterial, the drift and the recycling of the layer actor; nothing at time scale 0.
    void MoveHorizontal();
    // Cloud layers only: offsetWithLayerBackGround x moveHorizontalScaleCloud px to the left,
    // starSpeedScale times that while the inside world is shown. Per frame, not per second.
    void MoveHorizontal(Actor* actor);
    // The layer actor only: once the strip's remaining length right of the camera falls short,
    // copy (cloudPassCount - 1) mod creatCloudCount goes one place right of the rightmost copy.
    void CheckHorizontal(Actor* actor);
    // Every copy takes the layer image's material; outside the game scene also its alpha and
    // size.
    void CheckMaterial();
    // One copy: a new image parented to the layer (same name, sprite, size, pivot, scale,
    // material and layer, deaf to touches, sliced when the sprite has a border) carrying
    // BACKGROUNDAPPEND. Null before OnAdd.
    Actor* CreatCloud();
    // The name holds cloudName, or this is a star layer whose name lacks starShadowName.
    bool IsCloud();
    // The name holds starName.
    bool IsStar();
    // The layer actor's object name, read once (again while it reads empty).
    const std::string& GetSelfActorName();
    void SetOffsetWithLayerBackGround(int32_t value) { offsetWithLayerBackGround = value; }
    int32_t GetOffsetWithLayerBackGround() const { return offsetWithLayerBackGround; }

    // Speed step: drawing layer + 101; set when added.
    int32_t offsetWithLayerBackGround = 0;
    std::string cloudName = "clound";
    std::string starName = "star";
    std::string starShadowName = "shadow";
    int32_t creatCloudCount = 4;
    // The layer's copies, index 0 nearest to the layer actor; made when added.
    std::vector<engine::Ref<Actor>> creatCloudActor;
    // Canvas px per frame per speed step.
    float moveHorizontalScaleCloud = 0.075f;
    float starSpeedScale = 10.0f;
    int32_t cloudPassCount = 0;
    // Cached answers: -1 not known yet, 0 no, 1 yes.
    int32_t isCloud = -1;
    int32_t isStart = -1;
    std::string selfActorName;

  private:
    // CreatCloud with the layer's sprite already looked up.
    Actor* CreatCloud(const std::shared_ptr<const engine::Sprite>& sprite);
};

}  // namespace twofold
