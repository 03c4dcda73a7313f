#pragma once

#include <cstdint>
#include <memory>

#include "game/core/BaseBehaviour.h"

namespace engine {
class Material;
class Shader;
}  // namespace engine

namespace twofold {

// Draws its object's canvas image (or raw image) with the corners cut in pixel steps, through a
// material of its own over the PixelCorner material's shader, told the rectangle's width and
// height (px) and Scale. Without that shader the image keeps its own look.
class PixelCornerEffect : public BaseBehaviour {
  public:
    PixelCornerEffect() = default;
    // A copy makes its own material.
    PixelCornerEffect(const PixelCornerEffect& other) : BaseBehaviour(other), Scale(other.Scale) {}
    ENGINE_CLONEABLE(PixelCornerEffect)

    // Gives the image the material with "_Width", "_Height" and "_Scale".
    void OnBegin() override;
    // The PixelCorner material's shader; null when that material cannot be had.
    std::shared_ptr<const engine::Shader> GetShader() const;
    // Made on first use; null without a usable shader.
    const std::shared_ptr<engine::Material>& GetMaterial();

    std::shared_ptr<engine::Material> _material;
    // Pixels per corner step.
    int32_t Scale = 1;
};

}  // namespace twofold
