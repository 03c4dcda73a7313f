#pragma once

namespace engine {

// Where a block (text, a layout's cells) sits inside its rectangle: rows upper, middle, lower
// by columns left, center, right, in that order.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

}  // namespace engine
