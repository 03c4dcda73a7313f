#pragma once

namespace twofold {

// The measures a level is laid out in: the grid cell, the design screen and the base layer of
// each drawing band. Level records are written in them, so the level readers and writers use
// them here; the grid maths (MathUtil) gives them their everyday names.
struct GridMetrics {
    static constexpr int GIRD_LENGTH = 108;  // px
    static constexpr float SCENE_WIDTH = 1920.0f;
    static constexpr float SCENE_HEIGHT = 1080.0f;
    static constexpr int LAYER_BACKGROUND = -100;
    static constexpr int LAYER_ENTITY = -60;
    static constexpr int LAYER_PLAYER = -20;
    static constexpr int LAYER_EFFECT = -10;
};

}  // namespace twofold
