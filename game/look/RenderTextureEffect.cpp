/*
 * Draws each frame through a lazily made material holding the three colour values. They are
 * written again before every blit, so a changed field shows in the next frame drawn.
 */
#include "game/look/RenderTextureEffect.h"

#include "engine/render/Material.h"
#include "engine/render/Shader.h"

namespace twofold {

// The material is left out on purpose: sharing it would make both effects write their values into
// the same one.
RenderTextureEffect::RenderTextureEffect(const RenderTextureEffect& other)
    : BaseBehaviour(other),
      engine::FrameEffect(other),
      brightness(other.brightness),
      contrast(other.contrast),
      saturation(other.saturation),
      shader(other.shader) {}

void RenderTextureEffect::OnRenderFrame(const engine::Texture& src, engine::Texture& dst) {
    const auto& m = GetMaterial();
    if (m) {
        m->SetFloat("_Brightness", brightness);
        m->SetFloat("_Saturation", saturation);
        m->SetFloat("_Contrast", contrast);
    }
    // Without a material this passes null, which copies the frame as it is.
    engine::MaterialLibrary::Blit(src, dst, m.get());
}

const std::shared_ptr<engine::Material>& RenderTextureEffect::GetMaterial() {
    if (!_material && shader && engine::MaterialLibrary::SupportsImageEffects() &&
        engine::MaterialLibrary::IsShaderSupported(shader->Name()))
        _material = std::make_shared<engine::Material>("BrightnessSaturationContrast", shader);
    return _material;
}

}  // namespace twofold
