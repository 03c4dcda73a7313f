#pragma once

#include "game/content/WorldLevel.h"

namespace twofold {

// The world map page. For now only its current story level, kept in WorldLevel. TODO(wire): the
// page arrives with the front end.
class UIPageWorld {
  public:
    UIPageWorld() = delete;

    // The story level index shown (WorldLevel::GetWorldCurLevel).
    static int GetWorldCurLevel() { return WorldLevel::GetWorldCurLevel(); }
    // -1 makes the next read take the level from the saved progress again.
    static void SetWorldCurLevel(int level) { WorldLevel::SetWorldCurLevel(level); }
};

}  // namespace twofold
