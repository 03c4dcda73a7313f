#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace twofold {

// The help pads of one story map: the GameString text index of each pad and, parallel to it,
// the pad's width and height (px) for each language index 0..7.
struct HelpTipText {
    int32_t level = 0;
    std::vector<int32_t> textIndex;
    std::vector<std::array<engine::Vector2, 8>> padSizes;
};

}  // namespace twofold
