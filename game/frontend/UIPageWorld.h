#pragma once

#include "engine/core/ProcessReset.h"

namespace twofold {

// The world map page. For now only its current story level. TODO(wire): the page arrives with the
// front end.
class UIPageWorld {
  public:
    UIPageWorld() = delete;

    // The story level index shown (0..31). Unset (-1) reads GameData::curLevel; a finished
    // tutorial chain moves an unfinished story's level 0 to 1, in the saved progress as well.
    static int GetWorldCurLevel();
    // -1 makes the next read take the level from the saved progress again.
    static void SetWorldCurLevel(int level) { curLevel = level; }

  private:
    static inline int curLevel = -1;
    TWOFOLD_REGISTER_RESET(UIPageWorld, Statics, [] { curLevel = -1; });
};

}  // namespace twofold
