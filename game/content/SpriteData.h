#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace twofold {

// One placed level object. Positions are the anchored canvas position in reference pixels
// (origin at the canvas centre, y up), truncated toward zero; angle in whole degrees. A level
// reader gives only values within MapBounds, the angle reduced into -359..359.
struct SpriteData {
    // The sprite's name: through the sprite catalogue it decides abilities and default layer.
    std::optional<std::string> spriteName;
    int64_t spritePosX = 0;
    int64_t spritePosY = 0;
    int32_t layer = 0;
    // The object's settings text, carried unchanged; several settings are separated by ";".
    // An object without settings has the empty text.
    std::optional<std::string> config;
    int64_t angle = 0;

    bool operator==(const SpriteData&) const = default;
};

}  // namespace twofold
