#pragma once

#include <cstddef>
#include <deque>
#include <string>

#include "engine/core/ProcessReset.h"

namespace engine {
class SceneManager;
}

namespace twofold {

// The scenes that became active during the run, in order, as the state dump writes them: build
// indices, the game scene with the map it opens ("3:41"), space-separated. A scene that becomes
// active again straight after itself is written once; the oldest entries go first past
// MAX_ENTRIES. Main thread only.
class SceneTrail {
  public:
    SceneTrail() = delete;

    static constexpr size_t MAX_ENTRIES = 64;

    // Records every scene `scenes` makes active from now on (replacing its activation hook);
    // the game scene's map is the one the scene switch handed it.
    static void Follow(engine::SceneManager& scenes);
    // Adds a scene; mapID counts only for the game scene.
    static void Record(int buildIndex, int mapID);
    static std::string Text();
    static void Clear() { entries.clear(); }

  private:
    static inline std::deque<std::string> entries;
    TWOFOLD_REGISTER_RESET(SceneTrail, Statics, &SceneTrail::Clear);
};

}  // namespace twofold
