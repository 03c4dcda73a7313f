#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/core/Ability.h"

namespace twofold {

class Actor;

// The scrolling backdrop layer ability (type BACKGROUND); made by the ability factory.
class Background : public Ability {
  public:
    Background() { abilityType = AbilityType::BACKGROUND; }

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
};

}  // namespace twofold
