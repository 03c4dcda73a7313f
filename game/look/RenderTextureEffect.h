#pragma once

#include <memory>

#include "engine/render/FrameEffect.h"
#include "engine/render/MaterialLibrary.h"
#include "game/core/BaseBehaviour.h"

namespace engine {
class Material;
class Shader;
class Texture;
}  // namespace engine

namespace twofold {

// Brightness, saturation and contrast of the whole frame on a camera's object (1 each leaves
// the colours alone); without support the frame passes unchanged. Main thread only.
class RenderTextureEffect : public BaseBehaviour, public engine::FrameEffect {
  public:
    RenderTextureEffect() = default;
    // A copy makes its own material.
    RenderTextureEffect(const RenderTextureEffect& other);
    ENGINE_CLONEABLE(RenderTextureEffect)

    void OnRenderFrame(const engine::Texture& src, engine::Texture& dst) override;
    // Made on first use; null without image-effect support or a usable shader.
    const std::shared_ptr<engine::Material>& GetMaterial();

    float brightness = 1.0f;
    float contrast = 1.0f;
    float saturation = 1.0f;
    std::shared_ptr<const engine::Shader> shader =
        engine::MaterialLibrary::FindShader("Shader/BrightnessSaturationContrast");
    std::shared_ptr<engine::Material> _material;
};

}  // namespace twofold
