#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace engine {

class Texture;

// A named rectangle of a picture (an atlas entry), in pixels of that picture.
struct Sprite {
    std::string name;
    Rect rect;                  // position and size inside the texture (y from its top row)
    Vector2 pivot{0.5f, 0.5f};  // normalised
    Vector2 borderMin;          // 9-slice borders in pixels (left, bottom)
    Vector2 borderMax;          // (right, top)
    std::shared_ptr<Texture> texture;

    Vector2 Size() const { return rect.Size(); }
};

}  // namespace engine
