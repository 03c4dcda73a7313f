#pragma once

#include <memory>

#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Texture;

// A whole texture (or the part uvRect selects) drawn in its object's rectangle, tinted by the
// graphic's colour. uvRect is normalised with (0, 0) at the texture's bottom-left corner; parts
// outside 0..1 repeat the texture.
class RawImage : public Graphic {
  public:
    RawImage() = default;
    RawImage(const RawImage&) = default;
    ENGINE_CLONEABLE(RawImage)

    const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
    void SetTexture(std::shared_ptr<Texture> texture) { texture_ = std::move(texture); }
    Rect GetUvRect() const { return uvRect_; }
    void SetUvRect(Rect uv) { uvRect_ = uv; }
    const std::shared_ptr<Material>& GetMaterial() const { return material_; }
    void SetMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }
    // Sizes the rectangle to the texture's pixel size times the uvRect's size (no texture:
    // unchanged).
    void SetNativeSize();

  private:
    std::shared_ptr<Texture> texture_;
    Rect uvRect_{0.0f, 0.0f, 1.0f, 1.0f};
    std::shared_ptr<Material> material_;
};

}  // namespace engine
