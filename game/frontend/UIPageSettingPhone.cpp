/*
 * Runs the settings page from button names, slider values and the state held in GameData. InitPage
 * attaches the listeners and records where the cancel button stands; Show then refreshes the
 * widgets from GameData and picks a binding panel by the build flags. Slider handlers write to
 * GameData at once and set anySettingChange, which the close button turns into a save. Upload and
 * download ask through the message box first, then take the id from BoundAccountID and hand it to
 * NetworkController. InitPage has to run before the box is first shown, because the box is laid
 * out from the recorded position.
 */
#include "game/frontend/UIPageSettingPhone.h"

#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/community/UIPageUGC.h"
#include "game/content/GameData.h"
#include "game/content/GameSetting.h"
#include "game/content/GameString.h"
#include "game/frontend/UIPageMain.h"
#include "game/look/AudioController.h"
#include "game/look/SoundType.h"
#include "game/online/AndroidHelper.h"
#include "game/online/FacebookHelper.h"
#include "game/online/NetworkController.h"
#include "game/ui/TextHelper.h"
#include "game/ui/UIRootMain.h"
#include "game/ui/UIUtils.h"

namespace twofold {

namespace {

// Fixed texts of a broken binding.
constexpr const char* TEXT_BROKEN_UPLOAD_KORST = "数据异常,请重启后重新登录此账号";
// Asks the player to bind the account again, while the Korst upload text above asks for a new
// login instead.
constexpr const char* TEXT_BROKEN_BINDING = "数据异常,请重启后重新绑定此账号";

// Font sizes of textChangeLanguage by language (rows) and element (columns 0 to 4, 8, 9, 11,
// 16); 0 leaves the element as it is.
constexpr std::array<int, 9> SIZE_COLUMNS = {0, 1, 2, 3, 4, 8, 9, 11, 16};
// The row is GameData::languageIndex, so moving or inserting a row changes the sizes of other
// languages. Inside a row, position k belongs to element SIZE_COLUMNS[k], not to element k: the
// sixth number of a row is the size of element 8.
constexpr std::array<std::array<int, 9>, 8> FONT_SIZES = {{
    {9, 9, 8, 8, 9, 25, 25, 0, 0},       // English
    {11, 11, 11, 11, 11, 33, 33, 0, 0},  // Chinese
    {9, 7, 7, 7, 9, 22, 22, 0, 0},       // French
    {9, 9, 7, 7, 9, 25, 17, 0, 0},       // German
    {9, 9, 7, 7, 9, 18, 33, 0, 0},       // Japanese
    {9, 9, 7, 7, 9, 20, 23, 8, 8},       // Portuguese
    {9, 9, 7, 6, 9, 15, 20, 0, 0},       // Russian
    {9, 9, 7, 7, 9, 20, 23, 0, 0},       // Spanish
}};

constexpr std::string_view VERSION_PREFIX = "force_update_v";

bool IsActive(const engine::Ref<engine::GameObject>& object) {
    return object && object->ActiveSelf();
}

// An empty reference is ignored, so a page built without some widget still runs, and an object
// already in the wanted state is left alone.
void SetActive(const engine::Ref<engine::GameObject>& object, bool isActive) {
    if (object && object->ActiveSelf() != isActive) object->SetActive(isActive);
}

// For a reference to a component, this switches the object that carries it. A Ref to a GameObject
// fits both overloads equally well and takes the one above, because a non-template function is
// preferred.
template <class T>
void SetActive(const engine::Ref<T>& part, bool isActive) {
    if (part && part->GetGameObject()->ActiveSelf() != isActive)
        part->GetGameObject()->SetActive(isActive);
}

// The edition's binding, in the order the page tests the build flags; nullopt without one.
enum class Edition { Korst, Rivpod, IosIn, IosOut, GP };
// If several flags were set, the first one tested would decide. BoundAccountID also asks for Korst
// first and Rivpod second; the two orders must agree, or the panel and the transferred account
// could belong to different editions.
std::optional<Edition> BuildEdition() {
    if (GameSetting::IS_ANDROID_VESSIMORA_VERSION) return Edition::Korst;
    if (GameSetting::IS_ANDROID_RIVPOD_VERSION) return Edition::Rivpod;
    if (GameSetting::IS_IOS_IN_VERSION) return Edition::IosIn;
    if (GameSetting::IS_IOS_OUT_VERSION) return Edition::IosOut;
    if (GameSetting::IS_ANDROID_GP_VERSION) return Edition::GP;
    return std::nullopt;
}

}  // namespace

void UIPageSettingPhone::OnCreate() {
    UIPage::OnCreate();
    // Emptied first so that a second call does not list the same texts twice.
    _myTexts.clear();
    for (MyText* text : GetGameObject()->GetComponentsInChildren<MyText>(true))
        _myTexts.emplace_back(text);
}

void UIPageSettingPhone::InitPage() {
    UIPage::InitPage();
    if (textVersion) {
        std::string version = NetworkController::GetForceUpdateVision();
        // The server's version name may carry the prefix: "force_update_v1.2" is shown as "V1.2",
        // and a name without the prefix is shown whole after the "V".
        if (version.starts_with(VERSION_PREFIX)) version.erase(0, VERSION_PREFIX.size());
        textVersion->SetText("V" + version);
    }
    Close();
    // The panels were built showing, so that their buttons are wired; each Show decides.
    SetDeleteConfirm(false);
    HideBoundedBG();
    HideNoBoundBG();
    HideSettingTip();
    // The listeners are attached here and not in Show, which can run many times; attaching there
    // would call the handlers once more for each opening.
    if (engine::Slider* slider = silderSound.Get())
        slider->OnValueChanged().AddListener([this](float value) { OnSoundValueChanged(value); });
    if (engine::Slider* slider = silderMusic.Get())
        slider->OnValueChanged().AddListener([this](float value) { OnMusicValueChanged(value); });
    if (engine::Slider* slider = sliderLiuhaiOffset.Get())
        slider->OnValueChanged().AddListener(
            [this](float value) { OnLiuhaiOffsetValueChanged(value); });
    ApplyLanguageFontSizes();
    // Taken before ShowSettingTip can move the button. Read after a box without OK, it would
    // already contain CANCEL_ALONE_SHIFT, and the next such box would shift the button a second
    // time.
    if (buttonSettingTipCancel)
        originLocalPosOfSetTipCancel =
            buttonSettingTipCancel->GetGameObject()->GetTransform()->GetLocalPosition();
    // isOKWired keeps a repeated InitPage from adding a second listener, which would run the
    // attached callback twice for one press.
    if (buttonSettingTipOK && !isOKWired) {
        isOKWired = true;
        buttonSettingTipOK->OnClick().AddListener([this] { OnClickSettingTipOK(); });
    }
}

void UIPageSettingPhone::Show() {
    UIPage::Show();
    for (const engine::Ref<engine::Image>& bg : {imageBG1, imageBG2}) {
        if (bg)
            UIUtils::PlayOpenAnimation(bg->GetGameObject()->GetRectTransform(),
                                       {BG_SCALE, BG_SCALE});
    }
    // The sliders are set without notifying, since a notification would reach the value handlers,
    // and the sound and music ones set anySettingChange even when the value is the same. Merely
    // opening the page would then count as a change.
    if (engine::Slider* slider = silderMusic.Get())
        slider->SetValueWithoutNotify(static_cast<float>(GameData::musicVol));
    if (engine::Slider* slider = silderSound.Get())
        slider->SetValueWithoutNotify(static_cast<float>(GameData::soundVol));
    // The page may have been closed while the confirmation was up. Without this reset the first
    // press on the delete button after reopening would erase the data.
    SetDeleteConfirm(false);
    if (engine::Slider* slider = sliderLiuhaiOffset.Get())
        slider->SetValueWithoutNotify(static_cast<float>(GameData::liuhaiOffsetValue));
    HideSettingTip();

    // Without an edition flag no binding panel is touched here, so they stay as InitPage left
    // them, hidden.
    if (const std::optional<Edition> edition = BuildEdition()) {
        std::optional<BoundType> bound;
        switch (*edition) {
            case Edition::Korst:
                if (GameData::isBindKorstChannel) bound = BoundType::Korst;
                break;
            case Edition::Rivpod:
                // WeChat goes before QQ when both flags are set. BoundAccountID tests them in the
                // same order, so the logo shown belongs to the account that is transferred.
                if (GameData::isBindWX) {
                    bound = BoundType::WeChat;
                } else if (GameData::isBindQQ) {
                    bound = BoundType::QQ;
                }
                break;
            case Edition::IosIn:
                if (GameData::bindType == BindType::IOS_IN_APPLE) bound = BoundType::IOSCN_APPLE;
                break;
            case Edition::IosOut:
                // Both kinds of binding in this edition lead to the same panel kind; ShowBoundedBG
                // hides the logo there, so the two look alike.
                if (GameData::bindType == BindType::IOS_OUT_APPLE ||
                    GameData::bindType == BindType::IOS_OUT_FB)
                    bound = BoundType::IOSOUT_APPLE;
                break;
            case Edition::GP:
                if (GameData::bindType == BindType::GP_GP) {
                    bound = BoundType::GP_GOOGLE;
                } else if (GameData::bindType == BindType::GP_FB) {
                    bound = BoundType::GP_FB;
                }
                break;
        }
        if (bound) {
            HideNoBoundBG();
            ShowBoundedBG(*bound);
        } else {
            HideBoundedBG();
            ShowNoBoundBG();
        }
    }
    ApplyLanguageFontSizes();
}

// Dispatches on the object names given in UIPageSettingPhone::CreatPage, so renaming a button
// there silently disconnects it here. ButtonSettingTipOK has no branch: its callback runs from the
// listener added in InitPage, and a branch here as well could run it twice.
void UIPageSettingPhone::OnClick(engine::Button* button) {
    UIPage::OnClick(button);
    AudioController::GetInstance()->Play(SoundType::button);
    if (!button) return;
    const std::string& name = button->GetGameObject()->GetName();
    if (name == "ButtonLanguageLeft" || name == "ButtonLanguageRight") {
        // With two languages to switch between, both arrows do the same thing, and the argument
        // has no effect.
        OnSelectLanguage(false);
    } else if (name == "ButtonCloseSetting") {
        // Slider changes are already in GameData; this only writes them out, and only if something
        // changed. Leaving through OnSelectBack keeps the flag set, so a later press on this
        // button still saves them.
        if (anySettingChange) {
            anySettingChange = false;
            GameData::Save();
        }
        Close();
    } else if (name == "ButtonDeleteData") {
        // The first press only opens the confirmation and the second one deletes. If
        // gameObjectDeleteData is missing, IsDeleteConfirmShown stays false and no number of
        // presses reaches DeleteData.
        if (!IsDeleteConfirmShown()) {
            SetDeleteConfirm(true);
        } else {
            GameData::DeleteData();
            Close();
        }
    } else if (name == "ButtonWeChatBound") {
        if (AndroidHelper* bridge = AndroidHelper::GetInstance()) bridge->CallLoginWX(false);
    } else if (name == "ButtonQQBound") {
        if (AndroidHelper* bridge = AndroidHelper::GetInstance()) bridge->CallLoginQQ(false);
    } else if (name == "ButtonBindChannelOfKorst") {
        if (AndroidHelper* bridge = AndroidHelper::GetInstance())
            bridge->CallLoginKorstChannel(false);
    } else if (name == "ButtonBind_GP_GP") {
        if (AndroidHelper* bridge = AndroidHelper::GetInstance()) bridge->GoogleLogin(false);
    } else if (name == "ButtonBind_GP_FB") {
        FacebookHelper::Login(FBLoginType::BIND);
    } else if (name == "ButtonUpLoadProgress") {
        // On OK the box is switched to the progress text before the transfer starts. In the other
        // order, the message BoundAccountID shows for a broken binding would be overwritten at
        // once. The switch also turns isSettingTipOK off, so a second OK press cannot start
        // another transfer.
        ShowSettingTip(GameString::GetString(TEXT_UPLOAD_QUESTION), true, [this] {
            ShowSettingTip(GameString::GetString(TEXT_UPLOADING), false, nullptr);
            UpLoadProcess();
        });
    } else if (name == "ButtonDownLoadProgress") {
        ShowSettingTip(GameString::GetString(TEXT_DOWNLOAD_QUESTION), true, [this] {
            ShowSettingTip(GameString::GetString(TEXT_DOWNLOADING), false, nullptr);
            DownLoadProcess();
        });
    } else if (name == "ButtonSettingTipCancel") {
        HideSettingTip();
    } else if (name == "ButtonDeviceID") {
        AndroidHelper* bridge = AndroidHelper::GetInstance();
        ShowSettingTip(bridge ? bridge->GetDeviceID() : std::string(), false, nullptr);
    }
    // The Apple buttons and the bound logo do nothing here.
}

// A toggle and not a cycle: Chinese goes to English, and any other index, French for instance,
// goes to Chinese. The index is changed first because ApplyAppleButtonLanguage and
// ApplyLanguageFontSizes read it.
void UIPageSettingPhone::OnSelectLanguage(bool /*isAdd*/) {
    GameData::languageIndex = GameData::languageIndex == static_cast<int>(Language::Chinese)
                                  ? static_cast<int>(Language::English)
                                  : static_cast<int>(Language::Chinese);
    if (GameSetting::IS_IOS_IN_VERSION) ApplyAppleButtonLanguage();
    for (const engine::Ref<MyText>& text : _myTexts) {
        if (text) text->OnChangeLanguage();
    }
    if (UIRootMain* root = UIRootMain::GetInstance()) {
        // The main page's texts are not children of this page and so are not in its own _myTexts;
        // they have to be told separately.
        if (UIPageMain* main = root->GetPage<UIPageMain>()) {
            for (const engine::Ref<MyText>& text : main->_myTexts) {
                if (text) text->OnChangeLanguage();
            }
        }
    }
    UIPageUGC::languageChanged = true;
    ApplyLanguageFontSizes();
    if (textDelete) textDelete->OnChangeLanguage();
    if (textButtonDelete) textButtonDelete->OnChangeLanguage();
}

void UIPageSettingPhone::ApplyLanguageFontSizes() {
    const int language = GameData::languageIndex;
    // An index outside the table leaves the current sizes alone instead of reading past the rows.
    if (language < 0 || language >= static_cast<int>(FONT_SIZES.size())) return;
    const std::array<int, 9>& sizes = FONT_SIZES[static_cast<size_t>(language)];
    for (size_t column = 0; column < SIZE_COLUMNS.size(); ++column) {
        const auto j = static_cast<size_t>(SIZE_COLUMNS[column]);
        // The list may be shorter than the table expects. CreatPage fills four elements, so
        // columns 0 to 3 apply and the columns for elements 4, 8, 9, 11 and 16 are skipped.
        if (j >= textChangeLanguage.size() || sizes[column] == 0) continue;
        MyText* text = textChangeLanguage[j].Get();
        engine::Text* label = text ? text->GetGameObject()->GetComponent<engine::Text>() : nullptr;
        if (label) label->SetFontSize(sizes[column]);
    }
}

// The kind is recorded even when no panel object exists, so the getters still answer. The logo
// image is visible in the Rivpod edition only, where two services share the panel and the sprite
// tells them apart.
void UIPageSettingPhone::ShowBoundedBG(BoundType boundType) {
    isShowingBound = true;
    boundShown = boundType;
    const std::optional<Edition> edition = BuildEdition();
    if (edition == Edition::Korst) {
        if (boundType == BoundType::Korst) SetActive(imageHeadImageOfBound, false);
    } else if (edition == Edition::Rivpod) {
        SetActive(imageHeadImageOfBound, true);
        if (boundType == BoundType::WeChat)
            UIUtils::SetPhoneSprite(imageHeadImageOfBound.Get(), "logo_wechat");
        if (boundType == BoundType::QQ)
            UIUtils::SetPhoneSprite(imageHeadImageOfBound.Get(), "logo_qq");
    } else if (edition) {
        SetActive(imageHeadImageOfBound, false);
    }
    SetActive(goBoundedBG, true);
    HideNoBoundBG();
}

void UIPageSettingPhone::HideBoundedBG() {
    isShowingBound = false;
    SetActive(goBoundedBG, false);
}

void UIPageSettingPhone::ShowNoBoundBG() {
    HideBoundedBG();
    const std::optional<Edition> edition = BuildEdition();
    if (!edition) return;
    // Each panel is compared with the edition, so one is switched on and the other four off in the
    // same pass, whatever was showing before.
    SetActive(goNoBindBGKorst, edition == Edition::Korst);
    SetActive(goNoBoundBG, edition == Edition::Rivpod);
    SetActive(goNoBindBGIosIn, edition == Edition::IosIn);
    SetActive(goNoBindBGIosOut, edition == Edition::IosOut);
    SetActive(goNoBindBGGP, edition == Edition::GP);
    if (edition == Edition::IosIn) ApplyAppleButtonLanguage();
}

void UIPageSettingPhone::HideNoBoundBG() {
    for (const auto* panel :
         {&goNoBoundBG, &goNoBindBGKorst, &goNoBindBGIosIn, &goNoBindBGIosOut, &goNoBindBGGP})
        SetActive(*panel, false);
}

void UIPageSettingPhone::ShowSettingTip(const std::string& strTip, bool isShowOK,
                                        std::function<void()> onClickOKCallBack) {
    settingTip = strTip;
    isSettingTipShown = true;
    isSettingTipOK = isShowOK;
    if (textSettingTip) {
        // What an answer or the device reports is shown as it stands.
        textSettingTip->SetRichText(false);
        textSettingTip->SetText(strTip);
    }
    SetActive(buttonSettingTipOK, isShowOK);
    engine::Transform* cancel =
        buttonSettingTipCancel ? buttonSettingTipCancel->GetGameObject()->GetTransform() : nullptr;
    // Without OK the old callback stays stored, but isSettingTipOK is false and
    // OnClickSettingTipOK refuses to run it.
    if (isShowOK) {
        if (cancel) cancel->SetLocalPosition(originLocalPosOfSetTipCancel);
        onSettingTipOK = std::move(onClickOKCallBack);
    } else {
        if (cancel)
            cancel->SetLocalPosition({originLocalPosOfSetTipCancel.x + CANCEL_ALONE_SHIFT,
                                      originLocalPosOfSetTipCancel.y,
                                      originLocalPosOfSetTipCancel.z});
    }
    SetActive(goImageSettingTipBG, true);
}

void UIPageSettingPhone::HideSettingTip() {
    isSettingTipShown = false;
    SetActive(goImageSettingTipBG, false);
}

void UIPageSettingPhone::OnClickSettingTipOK() {
    // Covers a press that arrives after the box was hidden or lost its OK button, and a box shown
    // with an empty callback, whose call would throw.
    if (!isSettingTipShown || !isSettingTipOK || !onSettingTipOK) return;
    // The callback may show the box again and so replace itself.
    const std::function<void()> callback = onSettingTipOK;
    callback();
}

// An empty result means the caller must not transfer. It arises either because no binding is
// recorded, which is only logged, or because a binding has no id, which goes through repair.
std::string UIPageSettingPhone::BoundAccountID(bool isUpload) {
    const char* noBinding = isUpload ? "upload: null Bind Chanel" : "download: null Bind Chanel";
    // The flag is cleared before the save so that the repaired state is what gets stored, and the
    // next Show offers binding again instead of the bound panel.
    const auto repair = [this](const char* tip, auto clearFlag) {
        ShowSettingTip(tip, false, nullptr);
        clearFlag();
        GameData::Save();
        ShowNoBoundBG();
        return std::string();
    };
    if (GameSetting::IS_ANDROID_VESSIMORA_VERSION) {
        if (!GameData::isBindKorstChannel) {
            engine::Log::Info(noBinding);
            return {};
        }
        if (GameData::unionIDKorst.empty())
            return repair(isUpload ? TEXT_BROKEN_UPLOAD_KORST : TEXT_BROKEN_BINDING,
                          [] { GameData::isBindKorstChannel = false; });
        return GameData::unionIDKorst;
    }
    if (GameSetting::IS_ANDROID_RIVPOD_VERSION) {
        if (GameData::isBindWX) {
            if (GameData::unionIDRivpodWX.empty())
                return repair(TEXT_BROKEN_BINDING, [] { GameData::isBindWX = false; });
            return GameData::unionIDRivpodWX;
        }
        if (GameData::isBindQQ) {
            if (GameData::unionIDRivpodQQ.empty())
                return repair(TEXT_BROKEN_BINDING, [] { GameData::isBindQQ = false; });
            return GameData::unionIDRivpodQQ;
        }
        engine::Log::Info(noBinding);
        return {};
    }
    // Reached by the iOS and GP editions and by a build without an edition flag. They share one
    // accountID, and clearing bindType is their repair.
    if (GameData::accountID.empty())
        return repair(TEXT_BROKEN_BINDING, [] { GameData::bindType = BindType::NULL_; });
    return GameData::accountID;
}

// The ids come from the credential store through GameData and go only into the request; the
// log masks them whatever line they reach.
void UIPageSettingPhone::UpLoadProcess() {
    const std::string id = BoundAccountID(true);
    if (id.empty()) return;
    // Registered before the request is made, so that the id is already masked if the network code
    // logs it.
    engine::Log::AddSecret(id);
    NetworkController::GetInstance()->Account_account_processUpload(id);
}

void UIPageSettingPhone::DownLoadProcess() {
    const std::string id = BoundAccountID(false);
    if (id.empty()) return;
    engine::Log::AddSecret(id);
    NetworkController::GetInstance()->Account_account_processDownload(id);
}

void UIPageSettingPhone::OnSoundValueChanged(float value) {
    // The page's sliders move in whole numbers, so the cast drops no fraction: 40.0 is stored as
    // 40.
    GameData::soundVol = static_cast<int>(value);
    anySettingChange = true;
}

void UIPageSettingPhone::OnMusicValueChanged(float value) {
    GameData::musicVol = static_cast<int>(value);
    anySettingChange = true;
    AudioController* audio = AudioController::GetInstance();
    // The new level travels through GameData::musicVol, which is why it is stored first; the 1.0
    // passed here is not the slider's value. With no music playing there is nothing to adjust.
    if (engine::AudioSource* music = audio->GetPlayingMusic()) audio->SetVolume(music, 1.0f);
}

void UIPageSettingPhone::OnLiuhaiOffsetValueChanged(float value) {
    const int step = static_cast<int>(value);
    // A step equal to the stored one is not a change, so it does not cause a save on closing.
    if (step == GameData::liuhaiOffsetValue) return;
    GameData::liuhaiOffsetValue = step;
    anySettingChange = true;
}

bool UIPageSettingPhone::IsDeleteConfirmShown() const {
    return IsActive(gameObjectDeleteData);
}

// The visible state of gameObjectDeleteData is itself the record that IsDeleteConfirmShown reads,
// so the two groups should be switched through this method and not one by one.
void UIPageSettingPhone::SetDeleteConfirm(bool isConfirm) {
    SetActive(gameObjectDeleteData, isConfirm);
    SetActive(gameObjectSetting, !isConfirm);
    if (MyText* text = textButtonDelete.Get()) {
        // Changing the line number instead of writing a text lets a later language switch repeat
        // the right line, 338 while confirming and 336 otherwise.
        text->IndexOfGameString = isConfirm ? TEXT_DELETE_CONFIRM : TEXT_DELETE_DATA;
        text->OnChangeLanguage();
    }
    UIUtils::SetPhoneSprite(imageBG1.Get(), isConfirm ? "settings_pad_b" : "settings_pad");
}

void UIPageSettingPhone::ApplyAppleButtonLanguage() {
    const engine::Button* apple = GetButton("ButtonBind_IOSCN_Apple");
    // Falls back to a search that includes inactive children, since the panel or the button may be
    // hidden when the language changes.
    if (!apple && goNoBindBGIosIn) {
        for (engine::Button* button :
             goNoBindBGIosIn->GetComponentsInChildren<engine::Button>(true)) {
            if (button->GetGameObject()->GetName() == "ButtonBind_IOSCN_Apple") apple = button;
        }
    }
    if (!apple) return;
    const bool isChinese = GameData::languageIndex == static_cast<int>(Language::Chinese);
    UIUtils::SetPhoneSprite(apple->GetGameObject()->GetComponent<engine::Image>(),
                            isChinese ? "s_in" : "s_in_6");
    if (engine::GameObject* sign = apple->GetGameObject()->FindChild("TextSignWithApple"))
        sign->SetActive(isChinese);
}

}  // namespace twofold
