#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/ProcessReset.h"
#include "engine/routines/Routine.h"
#include "game/ui/UIPage.h"

namespace engine {
class Button;
class GameObject;
class Image;
class InputField;
class RectTransform;
class Text;
class Toggle;
class Transform;
}  // namespace engine

namespace twofold {

class CommonLoading;
class ImageEffect_Mosaic;
class MyText;
class UIPageSettingPhone;
class UIPageUGC;
class WaitTips;

// The start scene's first page: the notice board with the edition's login choices, the silent
// login of a known account, the restore of the server's save after a login, and the main menu
// that fades in once the board is closed (its buttons, the tutorial replay list, the community
// entry with its mosaic transition, the notch layout). Main thread only.
class UIPageMain : public UIPage {
  public:
    UIPageMain() = default;
    UIPageMain(const UIPageMain& other) = default;
    ENGINE_CLONEABLE(UIPageMain)

    // Seconds between closing the board and the start of the menu's fade-in.
    static constexpr float TimeChangeAlpha = 1.0f;
    // Alpha the fade-in adds each frame.
    static constexpr float OffsetAlphaEachFrame = 0.05f;
    // A login succeeded in this run; outlives the start scene.
    static inline bool IsLogin = false;
    static void ResetToDefaults() { IsLogin = false; }
    TWOFOLD_REGISTER_RESET(UIPageMain, Statics, &UIPageMain::ResetToDefaults);

    // ---- the board, the logins and the start-up order ----
    // Collects _myTexts.
    void OnCreate() override;
    // The start-up order: buttons wired while the panels are active, then the panels hidden,
    // the save loaded, the music, the consent listener, the version check, and one of
    // InitMainScene, the notice request or the offline board.
    void OnBegin() override;
    // The base tick, then CheckAlpha and CheckOrientation.
    void Tick() override;
    // Opens the board: outLine is the offline board (text 911, no login group); showLoginPart
    // forces the login layout for a registered player. An empty noticeStr keeps the text.
    void ShowimageNoticeAndLogin(const std::string& noticeStr, bool outLine, bool showLoginPart);
    // The notice request's outcome reached the start scene: the notice in the player's language,
    // or none (the request failed, or the reply held no notice). Opens the board with it (none:
    // the text it holds), or only sets the text when the board opened already because the
    // answer was late.
    void OnNoticeAnswer(const std::optional<std::string>& notice);
    // Only while the board shows: closes it and makes the menu the active screen; the fade-in
    // starts TimeChangeAlpha later.
    void HideimageNoticeAndLogin();
    // The board with the edition's login group and no close button.
    void ShowLoginPart();
    // A registered player's centred board alone, while the account logs in silently.
    void ShowOnlyNotice();
    // True when the consent toggle is on; otherwise nudges the check tip and the consent row
    // (from their recorded rest positions) and returns false.
    bool CheckHaveReadPrivateAndUser();
    // Makes the menu the active screen: the login of a known account or guest, or the fade-in.
    void InitMainScene();
    // A login answer reached the start scene: `progress` is the server's copy of the save (JSON,
    // or "unknown" when it holds none); hideNotice closes the board. Fetches the player's data.
    void OnLogin(const std::string& progress, bool hideNotice);
    // The real-name check after a login (the two Chinese Android editions).
    void CheckAddictionReg();
    // ---- the real-name registration panel (the Korst and Rivpod editions) ----
    // Asks the server whether the player may close it unregistered, then shows it.
    void ShowAntiAddictionRegister();
    // Hides it and empties its two entries: the name and the number are kept nowhere.
    void HideAntiAddictionRegister();
    // The server's answer to the skip question: the close button shows only when `can`.
    void OnCanSkipAntiAddiction(bool can);
    // BtnRegisterAntiAddiction: the waiting panel, then the entries to the local check (with
    // localRegisterAddiction) or to the native service.
    void OnClickRegisterAntiAddiction();
    // BtnCloseRegisterAntiAddiction.
    void OnClickCloseRegisterAntiAddiction();
    // The offline choice of these two editions: the panel first while the player is not
    // registered.
    void OnClickOffLineAntiAddiction();
    // The nickname dialog: its button then sends the entry (when not empty) as the new nickname,
    // and callBack runs after the server's answer.
    void ShowimageSetUserName(std::function<void()> callBack);
    void HideimageSetUserName();
    // The start notice dialog; a null argument keeps that text.
    void ShowGameStartNotice(const std::optional<std::string>& title,
                             const std::optional<std::string>& content,
                             const std::optional<std::string>& from);
    void ShowChooseHead();
    void HideChooseHead();
    void HideGameStartNotice();
    // Does nothing.
    void CheckDeepLink() {}

    // ---- the menu's buttons, fades and transitions ----
    // The menu's dispatch by the clicked object's name.
    void OnClick(engine::Button* button) override;
    // Starts the home level.
    void OnClickContinue();
    void OnClickSetting();
    void ShowWaitUGC();
    void HideWaitUGC();
    void ShowImageTutorial();
    void HideImageTutorial();
    // Starts the fade-in; called by name after a delay ("SetIsChangeAlpha").
    void SetIsChangeAlpha();
    bool GetIsChangeAlpha() const { return isChangeAlpha; }
    // One frame of the fade-in while it runs.
    void CheckAlpha();
    // The notch offset of the scroll view and the settings group (Android only).
    void CheckOrientation();
    // Activate or deactivate imageAgainstTouch (nothing without one): while it shows, no control
    // of the start scene reacts to touches. The mosaic effect calls them.
    void ShowimageAgainstTouch();
    void HideimageAgainstTouch();
    // Starts DelayMosaicEffect(action, bAutoEnter) on the page.
    void AnimateMosaicEffectFull(std::function<void()> action, bool bAutoEnter);
    // Pixelating (0 -> 200) and clearing (200 -> 0); each returns its length in seconds.
    float AnimateMosaicEffectExit();
    float AnimateMosaicEffectEnter();
    // The effect on the main camera's object, added when missing, and enabled.
    ImageEffect_Mosaic* InstallMosaicEffectToCamera();
    // Pixelates, waits, runs action (when given) and, with bAutoEnter, clears again; without it
    // the picture stays pixelated and the touch blocker up.
    engine::Routine DelayMosaicEffect(std::function<void()> action, bool bAutoEnter);

    // Settings keys of the web pages the menu's and the consent row's buttons open.
    static constexpr const char* PRIVACY_POLICY_URL_KEY = "privacyPolicyUrl";
    static constexpr const char* USER_AGREEMENT_URL_KEY = "userAgreementUrl";
    static constexpr const char* TERMS_OF_USE_URL_KEY = "termsOfUseUrl";
    static constexpr const char* FACEBOOK_URL_KEY = "studioFacebookUrl";
    static constexpr const char* INSTAGRAM_URL_KEY = "studioInstagramUrl";
    static constexpr const char* TWITTER_URL_KEY = "studioTwitterUrl";
    static constexpr const char* YOUTUBE_URL_KEY = "studioYoutubeUrl";
    // Opens `url` in the device's browser when it is an https: address; anything else is refused
    // with one warning naming `what`. True when it was handed to the device.
    static bool OpenLink(const std::string& url, const std::string& what);
    // The address stored under settings `key` (its built-in default when unset), opened so.
    static bool OpenLinkSetting(const char* key);

    // ---- scene wiring (set by the start scene's builder) ----
    engine::Ref<UIPageSettingPhone> uiPageSettingPhone;
    engine::Ref<UIPageUGC> uiPageUGC;
    // Menu images and texts faded in together; the first image's alpha leads.
    std::vector<engine::Ref<engine::Image>> imageChangeAlpha;
    std::vector<engine::Ref<engine::Text>> textChangeAlpha;
    // Head-choice panel of a new guest; its buttons are ButtonChooseHead + the head id.
    engine::Ref<engine::Image> imageChooseHead;
    // The community needs online mode.
    engine::Ref<engine::Image> imageWaitUGC;
    engine::Ref<engine::Image> imageGameStartNotice;
    // The board and login panel: ImageBoardNotice (with BtnCloseNoticeWithoutLogin) and
    // ImageLoginBG (with ImageLogin1/Text).
    engine::Ref<engine::Image> imageNoticeAndLogin;
    // The tutorial replay list.
    engine::Ref<engine::Image> imageTutorial;
    engine::Ref<engine::Text> textNoticeTitle;
    engine::Ref<engine::Text> textNoticeContent;
    engine::Ref<engine::Text> textNoticeFrom;
    // The chapter-pack scroll view and the settings button group.
    engine::Ref<engine::RectTransform> scrollView;
    engine::Ref<engine::RectTransform> settings;
    // Consent to the privacy policy and the user agreement; its row (the toggle and two link
    // buttons) and the hint pointing at it.
    engine::Ref<engine::Toggle> togglePrivateAndUser;
    engine::Ref<engine::Transform> ttansformPrivateAndUser;
    engine::Ref<engine::Transform> ttansformPrivateCheckTip;
    // Bind-your-account suggestion.
    engine::Ref<engine::GameObject> imageSuggestBind;
    // Nickname dialog (button ButtonSetUserName) and its entry.
    engine::Ref<engine::Image> imageSetUserName;
    engine::Ref<engine::InputField> inputFieldSetUserName;
    engine::Ref<WaitTips> mainWaitTips;
    // Full-screen touch blocker.
    engine::Ref<engine::Image> imageAgainstTouch;
    engine::Ref<CommonLoading> commonLoading;
    // The board's text.
    engine::Ref<engine::Text> textNoticeOnLoginContent;
    // Real-name registration panel, its two entries and its close button.
    engine::Ref<engine::Image> imageAntiAddictionRegister;
    engine::Ref<engine::InputField> inputfieldName;
    engine::Ref<engine::InputField> inputfieldIdCardNum;
    engine::Ref<engine::Button> btnCloseRegisterAntiAddiction;
    // The login groups of the Rivpod, Korst, Google Play, iOS domestic and iOS foreign editions.
    engine::Ref<engine::GameObject> goImageLoginRiv;
    engine::Ref<engine::GameObject> goImageLoginKR;
    engine::Ref<engine::GameObject> goImageLoginGP;
    engine::Ref<engine::GameObject> goImageLoginIosIn;
    engine::Ref<engine::GameObject> goImageLoginIosOut;

    // ---- state ----
    // The menu's fade-in runs.
    bool isChangeAlpha = false;
    // Base anchored positions of scrollView (recorded by InitMainScene) and settings (OnBegin).
    engine::Vector2 preScrollViewPos;
    engine::Vector2 preSettinPos;
    // Rest positions of the consent nudge; 0 until the first nudge records them.
    float checkX = 0.0f;
    float priverY = 0.0f;
    // Every language text among the page's children, inactive ones included, as the page was
    // created; the settings page applies them again after a language change.
    std::vector<engine::Ref<MyText>> _myTexts;
    // The registration panel uses the local check.
    bool localRegisterAddiction = false;
    // The board's local x before it was centred; 0 when never centred.
    float reginNoticePosX = 0.0f;

  private:
    // Real seconds a notice request may take before the board opens with the text it holds.
    static constexpr double NOTICE_WAIT_SECONDS = 3.0;
    // Opens the board with its own text when the notice is still awaited after
    // NOTICE_WAIT_SECONDS of real time (the request keeps re-sending behind it).
    engine::Routine WaitNoticeAnswer();
    // The fade-in starts TimeChangeAlpha from now (once, however often it is asked for).
    void ScheduleFadeIn();
    // The notice request is out and the board not yet open for it.
    bool isWaitingNotice = false;
    // The board opened without the notice, which may still arrive and only sets the text.
    bool isNoticeOpenedByWait = false;
    // HideimageNoticeAndLogin is running, and schedules the fade-in itself.
    bool isClosingBoard = false;

    // The login rows of the dispatch, from ButtonChooseHead to ButtonGuest, first match only;
    // true when the dispatch ends there (a ButtonChooseHead button).
    bool OnClickLogin(const std::string& name);
    // The consent row's two links and the board's close button; true when `name` was one.
    bool OnClickNoticeBoard(const std::string& name);
    // The offline choice.
    void OnClickOffLine();
    // The community entry (ButtonOpenUGC).
    void OnClickOpenUGC();
    // A tutorial replay button (ButtonTutorial + suffix).
    void OnClickTutorialReplay(const std::string& name);
};

}  // namespace twofold
