#pragma once

#include "engine/core/Object.h"
#include "game/core/UIPage.h"

namespace twofold {

class CommonLoading;
class WaitTips;

// The start scene's first page: notice board, logins and the main menu. For now only the page
// with its waiting panel and small wait tip, which the server client uses.
// TODO(wire): the main menu, the notice-and-login panel and the login answers.
class UIPageMain : public UIPage {
  public:
    UIPageMain() = default;
    UIPageMain(const UIPageMain& other) = default;
    ENGINE_CLONEABLE(UIPageMain)

    engine::Ref<CommonLoading> commonLoading;
    engine::Ref<WaitTips> mainWaitTips;
};

}  // namespace twofold
