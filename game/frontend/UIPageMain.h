#pragma once

#include "game/core/UIPage.h"

namespace twofold {

// The start scene's first page: notice board, logins and the main menu. For now only the page;
// its start-up flow and menu arrive with the front end.
class UIPageMain : public UIPage {
  public:
    UIPageMain() = default;
    UIPageMain(const UIPageMain& other) = default;
    ENGINE_CLONEABLE(UIPageMain)
};

}  // namespace twofold
