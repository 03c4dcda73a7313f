#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "game/ui/MyText.h"
#include "game/ui/UIPage.h"

namespace engine {
class Image;
class Slider;
class Text;
}  // namespace engine

namespace twofold {

// The start scene's settings page: sound, music and notch sliders, the English / Chinese switch,
// the progress reset on a second press, the edition's account binding with the progress upload
// and download of the bound account, and the device id. Its message box (the setting tip) is
// also where the binding and transfer answers are shown. Closed once set up. Main thread only.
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

    // Language lines of the page.
    static constexpr int TEXT_DELETE_DATA = 336;
    static constexpr int TEXT_DELETE_QUESTION = 337;
    static constexpr int TEXT_DELETE_CONFIRM = 338;
    static constexpr int TEXT_UPLOAD_QUESTION = 535;
    static constexpr int TEXT_UPLOADING = 536;
    static constexpr int TEXT_DOWNLOAD_QUESTION = 537;
    static constexpr int TEXT_DOWNLOADING = 538;
    // The cancel button's shift when it stands alone, in the box's local units.
    static constexpr float CANCEL_ALONE_SHIFT = 50.0f;
    // The backdrops' scale once open.
    static constexpr float BG_SCALE = 4.0f;

    UIPageSettingPhone() = default;
    UIPageSettingPhone(const UIPageSettingPhone& other) = default;
    ENGINE_CLONEABLE(UIPageSettingPhone)

    // The page with its board, sliders, groups, binding panels and message box, under `parent`.
    static UIPageSettingPhone* CreatPage(engine::GameObject* parent);

    // Collects _myTexts.
    void OnCreate() override;
    // Wires the buttons and sliders, writes the version, closes the page and remembers where the
    // message box's cancel button was laid out.
    void InitPage() override;
    // Opens the page in its plain state: sliders at the saved values, no delete confirmation,
    // no message box, the edition's binding panel.
    void Show() override;
    // Every press plays the button sound, then acts on the button's name.
    void OnClick(engine::Button* button) override;

    // English when the language is Chinese, otherwise Chinese; isAdd is ignored.
    void OnSelectLanguage(bool isAdd);
    // Font sizes of textChangeLanguage for the current language.
    void ApplyLanguageFontSizes();

    // The bound panel with `boundType`'s logo; the bind-an-account panels hidden.
    void ShowBoundedBG(BoundType boundType);
    void HideBoundedBG();
    // The bound panel hidden and the edition's bind-an-account panel shown.
    void ShowNoBoundBG();
    // All five bind-an-account panels hidden.
    void HideNoBoundBG();
    // The message box with `strTip`: with isShowOK its OK button runs onClickOKCallBack only
    // (the box stays), otherwise the cancel button stands alone, moved to the middle.
    void ShowSettingTip(const std::string& strTip, bool isShowOK,
                        std::function<void()> onClickOKCallBack);
    void HideSettingTip();
    // The progress upload and download for the bound account of the edition; a binding whose
    // account id is missing is cleared and saved, and the bind-an-account panel shown.
    void UpLoadProcess();
    void DownLoadProcess();

    void OnSoundValueChanged(float value);
    void OnMusicValueChanged(float value);
    void OnLiuhaiOffsetValueChanged(float value);

    // The page's back choice (also the phone's back key): closes the page without saving.
    void OnSelectBack() { Close(); }

    // The message box's OK button: runs the callback ShowSettingTip attached, only that one.
    void OnClickSettingTipOK();

    // What the page shows, for the state dump and the tests.
    bool IsShowingBound() const { return isShowingBound; }
    BoundType GetBoundShown() const { return boundShown; }
    bool IsSettingTipShown() const { return isSettingTipShown; }
    bool IsSettingTipOKShown() const { return isSettingTipShown && isSettingTipOK; }
    const std::string& GetSettingTip() const { return settingTip; }
    bool IsDeleteConfirmShown() const;

    // Scene wiring.
    engine::Ref<engine::Image> imageBG1;
    engine::Ref<engine::Image> imageBG2;
    engine::Ref<engine::Slider> silderSound;
    engine::Ref<engine::Slider> silderMusic;
    engine::Ref<engine::Slider> sliderLiuhaiOffset;
    engine::Ref<engine::GameObject> gameObjectSetting;
    engine::Ref<engine::GameObject> gameObjectDeleteData;
    engine::Ref<MyText> textButtonDelete;
    engine::Ref<MyText> textDelete;
    std::vector<engine::Ref<MyText>> textChangeLanguage;
    engine::Ref<engine::Image> imageHeadImageOfBound;
    engine::Ref<engine::GameObject> goImageSettingTipBG;
    engine::Ref<engine::GameObject> goBoundedBG;
    engine::Ref<engine::GameObject> goNoBoundBG;
    engine::Ref<engine::Button> buttonSettingTipOK;
    engine::Ref<engine::Button> buttonSettingTipCancel;
    engine::Ref<engine::Text> textSettingTip;
    engine::Vector3 originLocalPosOfSetTipCancel;
    engine::Ref<engine::GameObject> goNoBindBGKorst;
    engine::Ref<engine::GameObject> goNoBindBGIosIn;
    engine::Ref<engine::GameObject> goNoBindBGIosOut;
    engine::Ref<engine::GameObject> goNoBindBGGP;
    engine::Ref<engine::Text> textVersion;
    bool anySettingChange = false;

    // Every language text among the page's children, inactive ones included, as the page was
    // created; applied again after a language change.
    std::vector<engine::Ref<MyText>> _myTexts;

  private:
    // The delete button's text line and the board's sprite for the confirmation state.
    void SetDeleteConfirm(bool isConfirm);
    // The domestic iOS Apple button follows the language.
    void ApplyAppleButtonLanguage();
    // The account id of the edition's binding, or empty after reporting or repairing a missing
    // one (what names the transfer in the log line).
    std::string BoundAccountID(bool isUpload);

    // What the panels and the message box show, kept with their widgets (a page built without
    // them still answers).
    bool isShowingBound = false;
    BoundType boundShown = BoundType::QQ;
    std::string settingTip;
    bool isSettingTipShown = false;
    bool isSettingTipOK = false;
    // The one callback of the OK button, replaced by each ShowSettingTip.
    std::function<void()> onSettingTipOK;
    // The OK button carries the page's own listener (InitPage).
    bool isOKWired = false;
};

}  // namespace twofold
