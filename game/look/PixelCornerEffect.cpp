/*
 * Makes a material over the PixelCorner material's shader and puts it on the object's image when
 * the component begins. With a material per component, each object can hold its own size and step
 * count without changing another's.
 */
#include "game/look/PixelCornerEffect.h"

#include "engine/core/RectTransform.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/render/Shader.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "game/look/MaterialHelper.h"

namespace twofold {

void PixelCornerEffect::OnBegin() {
    BaseBehaviour::OnBegin();
    const std::shared_ptr<engine::Material>& m = GetMaterial();
    if (!m) return;
    // An Image wins over a RawImage when the object has both.
    if (auto* image = GetComponent<engine::Image>()) {
        image->SetMaterial(m);
    } else if (auto* raw = GetComponent<engine::RawImage>()) {
        raw->SetMaterial(m);
    }
    // The size is read once, here, so a later resize or change of Scale does not reach the
    // material. Without a rectangle both sides are 0.
    const engine::RectTransform* rect = GetRectTransform();
    const engine::Vector2 size = rect ? rect->GetSize() : engine::Vector2{};
    m->SetFloat("_Width", size.x);
    m->SetFloat("_Height", size.y);
    m->SetInt("_Scale", Scale);
}

std::shared_ptr<const engine::Shader> PixelCornerEffect::GetShader() const {
    const auto pixelCorner = MaterialHelper::GetInstance()->GetPixelCornerMaterial();
    return pixelCorner ? engine::MaterialLibrary::ShaderOf(*pixelCorner) : nullptr;
}

// A failed attempt leaves the member null, so the next call tries again.
const std::shared_ptr<engine::Material>& PixelCornerEffect::GetMaterial() {
    if (!_material) {
        const auto shader = GetShader();
        if (shader && engine::MaterialLibrary::IsShaderSupported(shader->Name()))
            _material = std::make_shared<engine::Material>("PixelCorner", shader);
    }
    return _material;
}

}  // namespace twofold
