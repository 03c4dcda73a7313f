#pragma once

#include "engine/routines/Routine.h"
#include "game/core/BaseBehaviour.h"

namespace twofold {

// The component of the black loading scene: lets the black frame be drawn once, then loads
// the scene SceneHelper recorded, in the background, replacing the black scene.
class LoadingBlack : public BaseBehaviour {
  public:
    LoadingBlack() = default;
    LoadingBlack(const LoadingBlack& other) = default;
    ENGINE_CLONEABLE(LoadingBlack)

    void OnBegin() override;

  private:
    engine::Routine LoadNextScene();
};

}  // namespace twofold
