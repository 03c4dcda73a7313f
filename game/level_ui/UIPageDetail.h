#pragma once

#include <initializer_list>
#include <vector>

#include "game/content/GameDataController.h"
#include "game/core/UIPage.h"
#include "game/level_ui/DetailType.h"

namespace twofold {

// The one-time mechanic detail page, closed once set up. For now only the page itself and the
// pending-detail flag the pause reads; its pages and texts arrive with the in-level interface.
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

    // A detail page has been asked for the next pause.
    inline static bool isWillShowDetail = false;
    static bool IsWillShowDetail() { return isWillShowDetail; }
    // A page's close button: the touch controls show again, the page closes and play resumes.
    // TODO(wire): the next queued page first, and the closed page's follow-up.
    void OnTouchClose();

    // Pages to show at the next pause, in order; for now only the request is kept.
    // TODO(wire): a repeat of curDetailType ignored, pages already shown in this level running
    // their follow-up at once, the others marked shown and play paused to show them.
    void ShowDetail(std::initializer_list<DetailType> detailType) { detailTypes = detailType; }
    // The pages last asked for.
    const std::vector<DetailType>& GetDetailTypes() const { return detailTypes; }

    // The rewind detail; invoked by name ("ShowReadSceneDetail") after a delay.
    void ShowReadSceneDetail() {}
    // The TV and laser details, each invoked by name after a delay. For now only counted; the
    // pages arrive with the in-level interface.
    void ShowTvDetail() { ++tvDetailShows; }
    void ShowLaserDetail() { ++laserDetailShows; }
    int GetTvDetailShows() const { return tvDetailShows; }
    int GetLaserDetailShows() const { return laserDetailShows; }

    // ---- pending detail type ----
    // The DetailType the page is to show; -1 for none. For now only kept; the pages that read it
    // arrive with the in-level interface.
    inline static int curDetailType = -1;
    static void SetCurDetailType(int detailType) { curDetailType = detailType; }
    static int GetCurDetailType() { return curDetailType; }

  private:
    std::vector<DetailType> detailTypes;
    int tvDetailShows = 0;
    int laserDetailShows = 0;
};

}  // namespace twofold
