#pragma once

#include "engine/core/Object.h"
#include "game/core/UIPage.h"

namespace twofold {

class CommonLoading;
class WaitTips;

// The start scene's main page. For now only its waiting panel and small wait tip, which the
// server client uses; the page itself arrives with the front end.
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
