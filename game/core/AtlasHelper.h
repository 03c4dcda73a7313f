#pragma once

#include <memory>
#include <string>

#include "engine/ui/Sprite.h"
#include "game/core/AtlasTpye.h"

namespace twofold {

// Sprites by name from the game's atlases. A plain singleton of the game scene. The atlases are
// not loaded yet: every lookup gives nothing until the atlas loading arrives.
class AtlasHelper {
  public:
    static AtlasHelper* GetInstance();
    // Forgets the instance; the next GetInstance starts empty.
    static void OnDestroyed();

    // The sprite of that name in the atlas the selector names, or null.
    std::shared_ptr<const engine::Sprite> GetSprite(AtlasTpye atlas, const std::string& name);

  private:
    AtlasHelper() = default;
    static std::unique_ptr<AtlasHelper> instance;
};

}  // namespace twofold
