#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "game/ui/MyText.h"
#include "game/ui/UIPage.h"

namespace twofold {

// The start scene's settings page: the page, closed once set up, its account panels and its
// message box as state the account answers set. TODO(wire): the panels' and the box's widgets and
// the settings themselves arrive with the front end.
class UIPageSettingPhone : public UIPage {
  public:
    // The bound panel's kinds.
    enum class BoundType {
        QQ = 0,
        WeChat = 1,
        Korst = 2,
        IOSCN_APPLE = 3,
        IOSOUT_APPLE = 4,
        GP_GOOGLE = 5,
        GP_FB = 6
    };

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
    // The bound panel with `boundType`'s logo; the unbound panels hidden.
    void ShowBoundedBG(BoundType boundType) {
        isShowingBound = true;
        boundShown = boundType;
    }
    // The build's panel for binding an account; the bound panel hidden.
    void ShowNoBoundBG() { isShowingBound = false; }
    // The message box with `strTip`: with isShowOK its OK button runs onClickOKCallBack only
    // (the box stays), otherwise only its cancel button shows.
    void ShowSettingTip(const std::string& strTip, bool isShowOK,
                        std::function<void()> onClickOKCallBack) {
        settingTip = strTip;
        isSettingTipShown = true;
        isSettingTipOK = isShowOK;
        onSettingTipOK = isShowOK ? std::move(onClickOKCallBack) : std::function<void()>{};
    }
    void HideSettingTip() {
        isSettingTipShown = false;
        onSettingTipOK = {};
    }
    // The box's OK button.
    void OnClickSettingTipOK() {
        if (isSettingTipShown && onSettingTipOK) onSettingTipOK();
    }
    bool IsShowingBound() const { return isShowingBound; }
    BoundType GetBoundShown() const { return boundShown; }
    bool IsSettingTipShown() const { return isSettingTipShown; }
    bool IsSettingTipOKShown() const { return isSettingTipShown && isSettingTipOK; }
    const std::string& GetSettingTip() const { return settingTip; }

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

  private:
    bool isShowingBound = false;
    BoundType boundShown = BoundType::QQ;
    std::string settingTip;
    bool isSettingTipShown = false;
    bool isSettingTipOK = false;
    std::function<void()> onSettingTipOK;
};

}  // namespace twofold
