#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "game/ui/MyText.h"
#include "game/ui/UIPage.h"

namespace twofold {

// The start scene's settings page. For now only the page, closed once set up. TODO(wire): its
// settings arrive with the front end.
class UIPageSettingPhone : public UIPage {
  public:
    UIPageSettingPhone() = default;
    UIPageSettingPhone(const UIPageSettingPhone& other) = default;
    ENGINE_CLONEABLE(UIPageSettingPhone)

    // Collects _myTexts.
    void OnCreate() override {
        UIPage::OnCreate();
        _myTexts.clear();
        for (MyText* text : GetGameObject()->GetComponentsInChildren<MyText>(true))
            _myTexts.emplace_back(text);
    }
    void InitPage() override {
        UIPage::InitPage();
        Close();
    }
    // The page's back choice (also the phone's back key): closes the page.
    void OnSelectBack() { Close(); }
    // ButtonCloseSetting closes the page.
    void OnClick(engine::Button* button) override {
        UIPage::OnClick(button);
        if (button && button->GetGameObject()->GetName() == "ButtonCloseSetting") Close();
    }

    // Every language text among the page's children, inactive ones included, as the page was
    // created; applied again after a language change.
    std::vector<engine::Ref<MyText>> _myTexts;
};

}  // namespace twofold
