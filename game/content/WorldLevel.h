#pragma once

#include "engine/core/ProcessReset.h"

namespace twofold {

// The story level the world map stands at, read by the pages that show it (the world map, the
// loading page). The world map page keeps its names for it. Main thread only.
class WorldLevel {
  public:
    WorldLevel() = delete;

    // The story level index shown (0..31). Unset (-1) reads GameData::curLevel; a finished
    // tutorial chain moves an unfinished story's level 0 to 1, in the saved progress as well.
    static int GetWorldCurLevel();
    // -1 makes the next read take the level from the saved progress again.
    static void SetWorldCurLevel(int level) { curLevel = level; }

  private:
    static inline int curLevel = -1;
    TWOFOLD_REGISTER_RESET(WorldLevel, Statics, [] { curLevel = -1; });
};

}  // namespace twofold
