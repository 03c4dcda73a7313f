#pragma once

#include <initializer_list>
#include <vector>

#include "engine/core/ProcessReset.h"
#include "game/content/GameDataController.h"
#include "game/level_ui/DetailType.h"
#include "game/ui/UIPage.h"

namespace twofold {

// The one-time mechanic pages: the first time a level shows a mechanic, play pauses and its
// illustrated page is shown on the pause page's stage; when the last queued page closes, play
// resumes and the tutorial step that follows the page runs. Closed once set up.
class UIPageDetail : public UIPage {
  public:
    UIPageDetail() = default;
    UIPageDetail(const UIPageDetail& other) = default;
    ENGINE_CLONEABLE(UIPageDetail)

    void InitPage() override {
        UIPage::InitPage();
        Close();
    }

    // Number of DetailType pages.
    static constexpr int DetailCount = GameDataController::DETAIL_TYPE_COUNT;

    // A single page equal to the last one shown is ignored. When any of the pages was already
    // shown in this level, the last one's follow-up runs at once without a page or a pause;
    // otherwise all are marked shown, queued in order and play pauses to show them.
    void ShowDetail(std::initializer_list<DetailType> detailType);
    void ShowDetail(const std::vector<DetailType>& detailType);
    // The pages waiting to be shown, next first.
    const std::vector<DetailType>& GetDetailTypes() const { return detailTypes; }

    // The named openers; the last four only while their tutorial may run (and, for the outside
    // rock and the TV, at its step 2). Each may be invoked by its name after a delay.
    void ShowKeyDetail();
    void ShowLaserDetail();
    void ShowDamageableOutsideDetail();
    void ShowDamageableInsideDetail();
    void ShowTvDetail();
    void ShowReadSceneDetail();

    // Run by the pause instead of the pause page while pages are queued: the tip closes, the
    // dialog hides and the next page rises on the pause page's stage.
    void Show() override;
    // A page's close button: the next queued page, or OnHide(true) after the last.
    void OnTouchClose();
    // The pages end: touch controls back, the page closes, play resumes when isReturnFromPause,
    // then the follow-up of curDetailType and the bubble tutorial's step 4.
    void OnHide(bool isReturnFromPause);

    // Pages are queued and the coming pause must show them instead of the pause page. The flag
    // is the level's (GameDataController's), which the pause reads.
    bool IsWillShowDetail() const;
    void SetIsWillShowDetail(bool isShow);
    static bool IsWillShowDetailNow();

    // ---- the page shown last ----
    // A DetailType value; -1 (Null) for none. Rewinds and level starts reset it.
    inline static int& curDetailType = GameDataController::curDetailType;
    static void SetCurDetailType(int detailType) { curDetailType = detailType; }
    static int GetCurDetailType() { return curDetailType; }

    // Puts the player into its idle state.
    void SetPlayerIdle();

  private:
    void ShowNextDetail();
    void RunFollowUp(DetailType type);

    bool isBaseShown = false;
    std::vector<DetailType> detailTypes;
};

}  // namespace twofold
