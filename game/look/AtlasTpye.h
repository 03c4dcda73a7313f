#pragma once

#include <cstdint>

namespace twofold {

// Which sprite atlas a lookup searches: UIPHONE the phone interface atlas (then the scene atlas),
// every other listed value the scene atlas. Any value outside the list behaves like NONE.
enum class AtlasTpye : int32_t {
    NONE = -1,
    PLAYER = 0,
    SCENE = 1,
    EFFECT = 2,
    UIPHONE = 3,
    UICommon = 4,
};

}  // namespace twofold
