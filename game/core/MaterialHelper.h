#pragma once

#include <memory>

#include "engine/render/Material.h"

namespace twofold {

// The shared image materials. A plain singleton of the game scene; each material is made on
// first request and handed out as the same object until OnDestroyed.
class MaterialHelper {
  public:
    static MaterialHelper* GetInstance();
    // Forgets the instance and its materials.
    static void OnDestroyed();

    std::shared_ptr<engine::Material> GetGreyMaterial();
    std::shared_ptr<engine::Material> GetResversalMaterial();
    // The paused look of images.
    std::shared_ptr<engine::Material> GetMainMaterial();
    // Light blend; actors never replace it on an image.
    std::shared_ptr<engine::Material> GetLightMaterial();

  private:
    MaterialHelper() = default;
    static std::unique_ptr<MaterialHelper> instance;

    std::shared_ptr<engine::Material> materialGrey;
    std::shared_ptr<engine::Material> materialResversalColor;
    std::shared_ptr<engine::Material> materialMain;
    std::shared_ptr<engine::Material> materialLight;
};

}  // namespace twofold
