#pragma once

#include "game/core/UIPage.h"

namespace twofold {

// The start scene's settings page. For now only the page, closed once set up; its settings
// arrive with the front end.
class UIPageSettingPhone : public UIPage {
  public:
    UIPageSettingPhone() = default;
    UIPageSettingPhone(const UIPageSettingPhone& other) = default;
    ENGINE_CLONEABLE(UIPageSettingPhone)

    void InitPage() override {
        UIPage::InitPage();
        Close();
    }
    // The page's back choice (also the phone's back key): closes the page.
    void OnSelectBack() { Close(); }
};

}  // namespace twofold
