#pragma once

#include <memory>

#include "engine/render/Material.h"
#include "game/content/LazySingleton.h"

namespace twofold {

// The shared materials of the game, by resource path. A plain singleton of the game scene. Each
// getter hands out the engine's material of its path, loading it on the first request and again
// once the engine has released it (a new engine); null while no engine runs or the resource is
// missing, and the next call tries again. The materials are owned by the engine's library, so
// one compares by identity. Main thread only.
class MaterialHelper : public LazySingleton<MaterialHelper> {
  public:
    static constexpr const char* PATH_FRICTION = "Materials\\Friction";
    static constexpr const char* PATH_GREY = "Materials\\Grey";
    static constexpr const char* PATH_RESVERSAL_COLOR = "Materials\\ReversalColor";
    static constexpr const char* PATH_MAIN = "Materials\\Main";
    static constexpr const char* PATH_LIGHT = "Materials\\LightBlend";
    static constexpr const char* PATH_OVERLAY = "Materials\\Overlay";
    static constexpr const char* PATH_PIXEL_CORNER = "Materials\\PixelCorner";

    // Physics material (floats "friction", "bounciness") of the bodies of actors with gravity.
    std::shared_ptr<engine::Material> GetFrictionMaterial();
    std::shared_ptr<engine::Material> GetGreyMaterial();
    std::shared_ptr<engine::Material> GetResversalMaterial();
    // The paused look of images.
    std::shared_ptr<engine::Material> GetMainMaterial();
    // Light blend; actors never replace it on an image.
    std::shared_ptr<engine::Material> GetLightMaterial();
    std::shared_ptr<engine::Material> GetOverlayMaterial();
    // Its shader feeds the pixel-corner screen effect.
    std::shared_ptr<engine::Material> GetPixelCornerMaterial();

    // Friction, Grey and PixelCorner, in this order.
    void LoadAll();

  private:
    friend class LazySingleton<MaterialHelper>;
    MaterialHelper() = default;
    static std::shared_ptr<engine::Material> Ensure(std::weak_ptr<engine::Material>& slot,
                                                    const char* path);

    // Weak, so a material the engine let go is loaded again rather than kept alive here.
    std::weak_ptr<engine::Material> materialFriction;
    std::weak_ptr<engine::Material> materialGrey;
    std::weak_ptr<engine::Material> materialResversalColor;
    std::weak_ptr<engine::Material> materialMain;
    std::weak_ptr<engine::Material> materialLight;
    std::weak_ptr<engine::Material> materialOverlay;
    std::weak_ptr<engine::Material> materialPixelCorner;
};

}  // namespace twofold
