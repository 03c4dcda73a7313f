#pragma once

#include <string>

#include "engine/core/Object.h"
#include "game/core/Actor.h"

namespace twofold {

// A stage pad of the world map: an actor for its frame animation, never one of the level's game
// actors. Main thread only.
class Level : public Actor {
  public:
    Level() { isNotGameActor = true; }
    Level(const Level& other) = default;
    ENGINE_CLONEABLE(Level)

    // Shows the pad and restarts its looping frame animation (added when missing).
    void Show();
    // Hides the pad's object.
    void Hide();

    // Prefix of the pad's animation frames in the scene atlas.
    std::string strCurrentAniamtionName = "stage_select_pad_";
};

}  // namespace twofold
