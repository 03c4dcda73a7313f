#pragma once

#include "game/core/TimeHelper.h"
#include "game/core/UIPage.h"

namespace twofold {

// The chapter-pack result page. For now only the level's start time, which its level clock
// will read; the page itself arrives with the front end.
class UIPageDLCSuccess : public UIPage {
  public:
    UIPageDLCSuccess() = default;
    UIPageDLCSuccess(const UIPageDLCSuccess& other) = default;
    ENGINE_CLONEABLE(UIPageDLCSuccess)

    // Notes the real time since start-up (s) as the level's start.
    static void OnGameStateEnterStart() { timeStartLevel = TimeHelper::GetCurTime(); }
    static double GetTimeStartLevel() { return timeStartLevel; }

  private:
    inline static double timeStartLevel = 0.0;
};

}  // namespace twofold
