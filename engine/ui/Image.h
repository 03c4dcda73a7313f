#pragma once

#include <memory>

#include "engine/render/Material.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace engine {

// A canvas image: a sprite drawn in its object's rectangle, tinted by the graphic's colour and
// passed through a material (none: the default look).
class Image : public Graphic {
  public:
    Image() = default;
    Image(const Image&) = default;
    ENGINE_CLONEABLE(Image)

    const std::shared_ptr<const Sprite>& GetSprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<const Sprite> sprite) { sprite_ = std::move(sprite); }
    const std::shared_ptr<Material>& GetMaterial() const { return material_; }
    void SetMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }
    // Sizes the rectangle to the sprite's pixel size (no sprite: unchanged).
    void SetNativeSize();

  private:
    std::shared_ptr<const Sprite> sprite_;
    std::shared_ptr<Material> material_;
};

}  // namespace engine
