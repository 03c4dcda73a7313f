#pragma once

#include <memory>

#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace engine {

// A canvas image: a sprite drawn in its object's rectangle, tinted by the graphic's colour and
// passed through a material (none: the default look). Without a sprite it is a plain rectangle
// of its colour.
//
// Simple stretches the sprite over the rectangle; Sliced keeps the sprite's borders at their
// pixel size (shrunk together when the rectangle is smaller) and stretches the rest; Tiled
// repeats the sprite at its pixel size from the bottom-left corner, cutting the last row and
// column; Filled
// shows the part fillAmount selects. Preserve aspect fits Simple and Filled sprites inside the
// rectangle, centred.
class Image final : public Graphic {
  public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // Fill origins by method: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top;
    // Radial360 0 bottom, 1 right, 2 top, 3 left.
    enum FillOrigin { ORIGIN_LEFT = 0, ORIGIN_RIGHT = 1, ORIGIN_BOTTOM = 0, ORIGIN_TOP = 1 };
    enum Origin360 {
        ORIGIN360_BOTTOM = 0,
        ORIGIN360_RIGHT = 1,
        ORIGIN360_TOP = 2,
        ORIGIN360_LEFT = 3
    };

    // User-provided, so a new image is not zero-filled before its initializers run; every
    // member keeps an initializer (measured: the fill was a twelfth of a backdrop debris piece,
    // with the actor's).
    Image() {}  // NOLINT(modernize-use-equals-default)
    Image(const Image&) = default;
    ENGINE_CLONEABLE(Image)
    ENGINE_SCENE_POOLED(Image)

    const std::shared_ptr<const Sprite>& GetSprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<const Sprite> sprite) {
        sprite_ = std::move(sprite);
        ++pictureChanges_;
    }
    const std::shared_ptr<Material>& GetMaterial() const { return material_; }
    void SetMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }
    // Sizes the rectangle to the sprite's pixel size (no sprite: unchanged).
    void SetNativeSize();

    Type GetType() const { return type_; }
    void SetType(Type type) { type_ = type; }
    bool GetPreserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool on) {
        preserveAspect_ = on;
        ++pictureChanges_;
    }
    // Grows whenever any image is given a sprite or its preserve-aspect flag is set: while it
    // stays put, every image shows what it showed (images made since aside). Main thread.
    static uint64_t PictureChanges() { return pictureChanges_; }
    // Sliced: draw the middle part (off leaves a frame).
    bool GetFillCenter() const { return fillCenter_; }
    void SetFillCenter(bool on) { fillCenter_ = on; }

    FillMethod GetFillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method) { fillMethod_ = method; }
    // 0..1, clamped.
    float GetFillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount) { fillAmount_ = Mathf::Clamp01(amount); }
    // Values outside the method's range act as 0.
    int GetFillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin) { fillOrigin_ = origin; }
    // Radial fills: the filled part grows clockwise (off: counter-clockwise) from the origin.
    bool GetFillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool on) { fillClockwise_ = on; }

    // True when the sprite has a non-zero border.
    bool HasBorder() const;
    // The part of `rect` (the object's rectangle, local pixels) the sprite covers once preserve
    // aspect is applied; `rect` itself otherwise.
    Rect DrawnRect(Rect rect) const;

  private:
    static inline uint64_t pictureChanges_ = 0;
    std::shared_ptr<const Sprite> sprite_;
    std::shared_ptr<Material> material_;
    Type type_ = Type::Simple;
    bool preserveAspect_ = false;
    bool fillCenter_ = true;
    FillMethod fillMethod_ = FillMethod::Radial360;
    float fillAmount_ = 1.0f;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
};

}  // namespace engine
