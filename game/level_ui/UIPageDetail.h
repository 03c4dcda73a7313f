#pragma once

#include <initializer_list>
#include <vector>

#include "game/content/GameDataController.h"
#include "game/core/UIPage.h"

namespace twofold {

// The one-time mechanic pages; a page's value is also its index in the pause page's strip.
enum class DetailType : int {
    Null = -1,
    eagle = 0,
    key = 1,
    laser = 2,
    memory_outside = 3,
    memory_inside = 4,
    pushable = 5,
    pickable = 6,
    grass = 7,
    bubble_outside = 8,
    bubble_inside = 9,
    boom = 10,
    damageable_outside = 11,
    damageable_inside = 12,
    nongravity = 13,
    tv = 14,
};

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

    // Pages to show at the next pause, in order; for now only the request is kept.
    // TODO(wire): a repeat of curDetailType ignored, pages already shown in this level running
    // their follow-up at once, the others marked shown and play paused to show them.
    void ShowDetail(std::initializer_list<DetailType> detailType) { detailTypes = detailType; }
    // The pages last asked for.
    const std::vector<DetailType>& GetDetailTypes() const { return detailTypes; }

    // The rewind detail; invoked by name ("ShowReadSceneDetail") after a delay.
    void ShowReadSceneDetail() {}

    // ---- pending detail type ----
    // The DetailType the page is to show; -1 for none. For now only kept; the pages that read it
    // arrive with the in-level interface.
    inline static int curDetailType = -1;
    static void SetCurDetailType(int detailType) { curDetailType = detailType; }
    static int GetCurDetailType() { return curDetailType; }

  private:
    std::vector<DetailType> detailTypes;
};

}  // namespace twofold
