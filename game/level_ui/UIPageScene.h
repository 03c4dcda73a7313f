#pragma once

#include "game/core/BaseBehaviour.h"

namespace twofold {

// The level page. For now only the backdrop query; the page, its level view and its HUD arrive
// with the in-level interface.
class UIPageScene : public BaseBehaviour {
  public:
    UIPageScene() = default;
    UIPageScene(const UIPageScene& other) = default;
    ENGINE_CLONEABLE(UIPageScene)

    // Backdrop scene index (0..9) of the shown map; 0 until the level view knows its map.
    int GetSceneIndex() const { return 0; }
};

}  // namespace twofold
