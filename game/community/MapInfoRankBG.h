#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "game/core/BaseBehaviour.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace twofold {

// One best-time row of the level detail: the player's head and name and the time.
class MapInfoRankBG : public BaseBehaviour {
  public:
    MapInfoRankBG() = default;
    MapInfoRankBG(const MapInfoRankBG& other) = default;
    ENGINE_CLONEABLE(MapInfoRankBG)

    // `time` in ms, shown in seconds with two decimals and text 245 behind.
    void SetRank(int32_t uid, const std::string& head, const std::string& playerName, int64_t time);
    // "12.50" for 12500 ms, "0.80" for 800.
    static std::string FormatSeconds(int64_t time);

    static constexpr int TEXT_SECONDS = 245;

    engine::Ref<engine::Image> imageHead;
    engine::Ref<engine::Text> textTime;
    engine::Ref<engine::Text> textPlayerName;
};

}  // namespace twofold
