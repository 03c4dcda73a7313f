#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/ProcessReset.h"
#include "game/core/BaseBehaviour.h"

namespace twofold {

// The level camera as the folders below the player see it: what the backdrops ask of it. The
// camera controller implements it and makes itself the current one when created. Main thread
// only.
class LevelCamera : public BaseBehaviour {
  public:
    LevelCamera() = default;
    LevelCamera(const LevelCamera& other) : BaseBehaviour(other) {}

    // The game scene's level camera, or null outside the game scene.
    static LevelCamera* Current() { return current.Get(); }

    // The scrolled container's anchored position, canvas px; (0, 0) without one.
    virtual engine::Vector2 GetPosition() const = 0;
    // Rows of cells per screen height at the camera's zoom.
    virtual float GetCurGird() const = 0;

  protected:
    static void SetCurrent(LevelCamera* camera) { current = camera; }

  private:
    static inline engine::Ref<LevelCamera> current;
    TWOFOLD_REGISTER_RESET(LevelCamera, Statics, [] { current = nullptr; });
};

}  // namespace twofold
