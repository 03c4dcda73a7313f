#pragma once

#include <cstdint>

namespace twofold {

// What the level page's action button acts on now.
enum class ActionType : int32_t {
    None = 0,
    SWITCH = 1,
    PORTAL = 2,
    EAGLE = 3,
    HOME = 4,
    HOMEDOOR = 5,
    HOMEDATA = 6,
    CHECKPOINT = 7,
};

}  // namespace twofold
