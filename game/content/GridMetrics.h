#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace twofold {

// Drawing band of an actor layer; each band has its own parent container on the level page.
enum class LayerType : int32_t {
    BACKGROUND = 0,
    ENTITY = 1,
    PLAYER = 2,
};

// The measures a level is laid out in: the grid cell, the design screen and the base layer of
// each drawing band, with the pure conversions between cells, canvas positions and bands. Level
// records are written in them, so the level readers and writers use them here; the grid maths
// (MathUtil) gives them their everyday names.
struct GridMetrics {
    static constexpr int GIRD_LENGTH = 108;  // px
    static constexpr float SCENE_WIDTH = 1920.0f;
    static constexpr float SCENE_HEIGHT = 1080.0f;
    static constexpr int LAYER_BACKGROUND = -100;
    static constexpr int LAYER_ENTITY = -60;
    static constexpr int LAYER_PLAYER = -20;
    static constexpr int LAYER_EFFECT = -10;

    // Canvas position of the centre of cell (x, y): (0, 0) at the canvas centre, y up, cells
    // counted from the lower-left corner.
    static engine::Vector3 GetScreenPosByGirdPos(int x, int y) {
        constexpr float GIRD = static_cast<float>(GIRD_LENGTH);
        return {GIRD * static_cast<float>(x) + GIRD * 0.5f - SCENE_WIDTH * 0.5f,
                GIRD * static_cast<float>(y) + GIRD * 0.5f - SCENE_HEIGHT * 0.5f, 0.0f};
    }
    // Background below LAYER_ENTITY, entity below LAYER_PLAYER, player from there up.
    static LayerType GetLayerType(int layer) {
        if (layer < LAYER_ENTITY) return LayerType::BACKGROUND;
        if (layer < LAYER_PLAYER) return LayerType::ENTITY;
        return LayerType::PLAYER;
    }
};

}  // namespace twofold
