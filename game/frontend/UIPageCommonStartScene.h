#pragma once

#include "game/ui/UIPage.h"

namespace twofold {

// The version-notice page both scene roots hold. It stays showing (its notice panel is what
// opens and closes). TODO(wire): the notice arrives with the front end.
class UIPageCommonStartScene : public UIPage {
  public:
    UIPageCommonStartScene() = default;
    UIPageCommonStartScene(const UIPageCommonStartScene& other) = default;
    ENGINE_CLONEABLE(UIPageCommonStartScene)
};

}  // namespace twofold
