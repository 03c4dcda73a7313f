#pragma once

#include "engine/core/Math.h"

namespace engine {

// Canvas pixels per physics unit: the one place where px and units meet.
inline constexpr float PIXELS_PER_UNIT = 100.0f;

constexpr float PixelsToUnits(float px) {
    return px / PIXELS_PER_UNIT;
}
constexpr float UnitsToPixels(float units) {
    return units * PIXELS_PER_UNIT;
}
constexpr Vector2 PixelsToUnits(Vector2 px) {
    return {px.x / PIXELS_PER_UNIT, px.y / PIXELS_PER_UNIT};
}
constexpr Vector2 UnitsToPixels(Vector2 units) {
    return {units.x * PIXELS_PER_UNIT, units.y * PIXELS_PER_UNIT};
}

}  // namespace engine
