#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "game/content/SpriteData.h"

namespace twofold {

// One level's content: its placed objects plus a few level values. Built-in levels come from
// their level file (no topic, no memory cells); editor and community levels travel as
// CommunityMapJson and keep map id 0, which is what marks them as community levels.
struct MapData {
    int32_t mapID = 0;
    // Memory points the player may place; -1 = not given (shown as 0).
    int32_t memoryCount = -1;
    // Theme index 0..9 of an editor level.
    int32_t topic = 0;
    // In the order the level page creates them.
    std::optional<std::vector<SpriteData>> spriteDatas;
    // Grid cells of an editor level's memory points; X and Y are parallel.
    std::optional<std::vector<int32_t>> memoryGridPositionsX;
    std::optional<std::vector<int32_t>> memoryGridPositionsY;

    bool operator==(const MapData&) const = default;
};

}  // namespace twofold
