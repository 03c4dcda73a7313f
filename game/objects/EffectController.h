#pragma once

#include <memory>

namespace twofold {

// The level's effect pool. A plain singleton of the game scene. For now it holds nothing; the
// pooled effects arrive with the level objects.
class EffectController {
  public:
    static EffectController* GetInstance();
    // Forgets the pool; called when the game scene ends.
    static void OnDestroyed();

    // Forgets the pooled effect actors and names (the objects go with the level).
    void Clear() {}

  private:
    EffectController() = default;
    static std::unique_ptr<EffectController> instance;
};

}  // namespace twofold
