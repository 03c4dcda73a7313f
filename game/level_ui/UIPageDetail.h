#pragma once

#include "game/content/GameDataController.h"
#include "game/core/UIPage.h"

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

    // The rewind detail; invoked by name ("ShowReadSceneDetail") after a delay.
    void ShowReadSceneDetail() {}
};

}  // namespace twofold
