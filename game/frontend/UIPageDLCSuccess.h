#pragma once

#include "engine/core/ProcessReset.h"
#include "game/core/TimeHelper.h"
#include "game/ui/UIPage.h"

namespace twofold {

// The chapter-pack result page. For now the page (closed once set up) and the level's start
// time, which its level clock will read. TODO(wire): the result itself arrives with the front end.
class UIPageDLCSuccess : public UIPage {
  public:
    UIPageDLCSuccess() = default;
    UIPageDLCSuccess(const UIPageDLCSuccess& other) = default;
    ENGINE_CLONEABLE(UIPageDLCSuccess)

    void InitPage() override {
        UIPage::InitPage();
        Close();
    }

    // Notes the real time since start-up (s) as the level's start.
    static void OnGameStateEnterStart() { timeStartLevel = TimeHelper::GetCurTime(); }
    static double GetTimeStartLevel() { return timeStartLevel; }

    // Opens the result page of a finished pack level. For now it only records the request
    // (the hub map to return to). TODO(wire): the page itself arrives with the front end.
    static void ShowResult(int mapIDForPortal) {
        mapIDForDLCPortal = mapIDForPortal;
        ++showResultCount;
    }
    static int GetShowResultCount() { return showResultCount; }
    static void ResetShowResult() {
        mapIDForDLCPortal = 0;
        showResultCount = 0;
    }
    // The result request and the level's start time as the process starts.
    static void ResetToDefaults() {
        ResetShowResult();
        timeStartLevel = 0.0;
    }

    // The hub map (401..409) the page leads back to.
    inline static int mapIDForDLCPortal = 0;

  private:
    inline static double timeStartLevel = 0.0;
    inline static int showResultCount = 0;
    TWOFOLD_REGISTER_RESET(UIPageDLCSuccess, Statics, &UIPageDLCSuccess::ResetToDefaults);
};

}  // namespace twofold
