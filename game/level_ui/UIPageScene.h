#pragma once

#include "game/core/UIPage.h"

namespace twofold {

// The level page. For now the page base, the shown map id and the backdrop query; its level
// view and HUD arrive with the in-level interface.
class UIPageScene : public UIPage {
  public:
    UIPageScene() = default;
    UIPageScene(const UIPageScene& other) = default;
    ENGINE_CLONEABLE(UIPageScene)

    // The player is born at the eagle's arrival point when the game scene starts.
    inline static bool IsBornEaglePos = false;

    // Map id of the shown map; 1 while none is shown.
    int GetCurMapID() const { return curMapID; }
    // Records the shown map's id until the level view builds maps from map records.
    void SetCurMapID(int mapID) { curMapID = mapID; }
    // Backdrop scene index (0..9) of the shown map; 0 until the level view knows its map.
    int GetSceneIndex() const { return 0; }

  private:
    int curMapID = 1;
};

}  // namespace twofold
