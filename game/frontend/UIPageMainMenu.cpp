/*
 * Turns clicks on the main page's menu into scene loads, web links, panels and the community page,
 * and updates the page's fade-in and notch offset each frame. OnClick works from the name of the
 * button's object alone, offering it to the login rows before the menu's own names. Tick drives
 * CheckAlpha, which does its work only while a fade is on, and CheckOrientation, which moves two
 * rects on Android. The community page opens through OnClickOpenUGC and then DelayMosaicEffect, a
 * routine that runs an action between the two halves of a mosaic transition.
 */
#include <charconv>
#include <iterator>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/device/Device.h"
#include "engine/render/Camera.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/community/UIPageUGC.h"
#include "game/content/GameData.h"
#include "game/content/GameSetting.h"
#include "game/content/GameString.h"
#include "game/content/MapDataUtils.h"
#include "game/content/MapUtils.h"
#include "game/content/PlatformHelper.h"
#include "game/content/ReadMapUtils.h"
#include "game/flow/CommonLoadType.h"
#include "game/flow/CommonLoading.h"
#include "game/flow/SceneHelper.h"
#include "game/frontend/LevelNotInBuild.h"
#include "game/frontend/UIPageCommonStartScene.h"
#include "game/frontend/UIPageMain.h"
#include "game/frontend/UIPageSettingPhone.h"
#include "game/look/AudioController.h"
#include "game/look/ImageEffect_Mosaic.h"
#include "game/online/GAHelper.h"
#include "game/online/NetworkController.h"
#include "game/ui/UIUtils.h"

namespace twofold {

namespace {

// Where each web page is until the settings name another.
struct LinkDefault {
    std::string_view key;
    const char* url;
};
constexpr LinkDefault LINK_DEFAULTS[] = {
    {UIPageMain::PRIVACY_POLICY_URL_KEY, "https://twofold.invalid/privacy"},
    {UIPageMain::USER_AGREEMENT_URL_KEY, "https://twofold.invalid/agreement"},
    {UIPageMain::TERMS_OF_USE_URL_KEY, "https://twofold.invalid/terms"},
    {UIPageMain::FACEBOOK_URL_KEY, "https://twofold.invalid/studio/facebook"},
    {UIPageMain::INSTAGRAM_URL_KEY, "https://twofold.invalid/studio/instagram"},
    {UIPageMain::TWITTER_URL_KEY, "https://twofold.invalid/studio/twitter"},
    {UIPageMain::YOUTUBE_URL_KEY, "https://twofold.invalid/studio/youtube"},
};

// The tutorial replays' levels, by the number after "ButtonTutorial" (1..9).
constexpr int TUTORIAL_REPLAY_MAPS[] = {41, 42, 43, 5, 6, 11, 16, 22, 24};

// The chapter packs, whose hubs the menu's ButtonDLC1..9 open.
constexpr int PACK_COUNT = 9;

// Story progress the community asks for, unless it is unlocked for everyone.
constexpr int UGC_UNLOCK_LEVEL = 5;

// The notch offset setting (0..4) in canvas units.
constexpr float NOTCH_OFFSETS[] = {0.0f, 30.0f, 50.0f, 80.0f, 100.0f};

// The whole of `text` as a decimal integer; nullopt for anything else (empty, signs, spaces,
// other characters, out of range).
std::optional<int> ParseWholeNumber(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    // from_chars stops at the first character it cannot use and still reports success, so stop has
    // to be compared with end: "12" gives 12, but "12a" stops at the a and gives nullopt. A number
    // too big for an int comes back as an error.
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
    return value;
}

// The number written after the first `prefixLength` characters of a button's name.
std::optional<int> NumberAfter(const std::string& name, size_t prefixLength) {
    // Leaves before substr, which throws for a start beyond the end. With the 9 characters of
    // "ButtonDLC" as prefix, "ButtonDLC7" gives 7 and "ButtonDLC" alone gives nullopt.
    if (name.size() <= prefixLength) return std::nullopt;
    return ParseWholeNumber(std::string_view(name).substr(prefixLength));
}

bool Contains(const std::string& name, std::string_view part) {
    return name.find(part) != std::string::npos;
}

void SetShown(const engine::Ref<engine::Image>& image, bool isShown) {
    if (image) image->GetGameObject()->SetActive(isShown);
}

// The foreign editions show the community's messages in English.
bool IsForeignEdition() {
    return GameSetting::IS_ANDROID_GP_VERSION || GameSetting::IS_IOS_OUT_VERSION;
}

// The community's messages. The goals come in two lines, the first one shared by the Chinese
// editions.
constexpr const char* GOALS_FIRST_LINE_CN = "您需要完成下列目标才可解锁编辑器和关卡论坛：";
constexpr const char* GOALS_FIRST_LINE_EN =
    "You need to complete the following goals to unlock the editor and level forum:";
constexpr const char* GOALS_SECOND_LINE_EN =
    "1. Log in with your account 2. Complete the first chapter of the main story.";
// Joined directly behind a login goal to make one line, which is why the login goals carry the
// "1." and end in a space.
constexpr const char* GOAL_CHAPTER_CN = "2.完成主线第一章内容（免费）, 了解基本机制";
constexpr const char* GOAL_LOGIN_QQ_WX_CN = "1. 用微信或QQ的方式登陆 ";
constexpr const char* GOAL_LOGIN_APPLE_CN = "1. 登录Apple ID ";

std::string Lines(const std::string& first, const std::string& second) {
    return first + "\n" + second;
}

// A message with one green button that only closes it.
void ShowClosingTip(CommonLoading* loading, const std::string& text, const std::string& caption) {
    LevelNotInBuild::ShowClosingTip(loading, text, caption, "main menu");
}

// A menu button to a level this build lacks: a message instead of the level.
void ShowLevelNotInBuild(CommonLoading* loading, int mapID) {
    LevelNotInBuild::Show(loading, mapID, "main menu");
}

}  // namespace

bool UIPageMain::OpenLink(const std::string& url, const std::string& what) {
    // rfind from position 0 tries only the start, so this is a prefix test. The prefix has 8
    // characters; a size of 8 means that nothing follows it.
    if (url.rfind("https://", 0) != 0 || url.size() == 8) {
        engine::Log::Warning(what + ": not an https: address, not opened");
        return false;
    }
    engine::Engine* engine = engine::Engine::TryCurrent();
    return engine && engine->GetDevice().OpenUrl(url);
}

// The default is looked up first and handed to the settings as the value to fall back on. A key
// absent from LINK_DEFAULTS has an empty default, which OpenLink turns down. The key also serves
// as `what`, so a refused address is logged by its key.
bool UIPageMain::OpenLinkSetting(const char* key) {
    std::string fallback;
    for (const LinkDefault& link : LINK_DEFAULTS)
        if (link.key == key) fallback = link.url;
    engine::Engine* engine = engine::Engine::TryCurrent();
    if (!engine) return false;
    return OpenLink(engine->Settings().GetString(key, fallback), key);
}

// CheckAlpha returns at once when no fade is on. CheckOrientation has to keep looking, because the
// player can turn the device at any time.
void UIPageMain::Tick() {
    UIPage::Tick();
    CheckAlpha();
    CheckOrientation();
}

void UIPageMain::OnClick(engine::Button* button) {
    UIPage::OnClick(button);
    if (!button) return;
    AudioController::GetInstance()->Play(SoundType::button);
    const std::string name = button->GetGameObject()->GetName();

    // The login rows; after any of them but a head choice the names below match nothing.
    if (OnClickLogin(name)) return;

    if (Contains(name, "ButtonDLC")) {
        // "ButtonDLC3" sends "DLC03Click" and opens map MapIDForDLC1Portal + 2, so the hubs need
        // consecutive map IDs in pack order. The event goes out before the build check and counts
        // the click even if only a message follows.
        const std::optional<int> pack = NumberAfter(name, std::string_view("ButtonDLC").size());
        if (!pack || *pack < 1 || *pack > PACK_COUNT) return;
        GAHelper::SendEvent("DLC0" + std::to_string(*pack) + "Click");
        const int mapID = MapDataUtils::MapIDForDLC1Portal + *pack - 1;
        if (!LevelNotInBuild::IsMapInBuild(mapID)) {
            ShowLevelNotInBuild(commonLoading.Get(), mapID);
            return;
        }
        SceneHelper::LoadScene(SceneHelper::SCENE_GAME, mapID);
        return;
    }

    if (name == "ButtonStart") {
        OnClickContinue();
        return;
    }
    if (name == "ButtonSetting") {
        OnClickSetting();
        return;
    }
    if (name == "ButtonUGC") {
        // Read at each click, because the offline choice in OnClickOffLineAntiAddiction can set
        // the flag to false while the game runs.
        if (GameSetting::IS_UGC_VERSION) {
            if (uiPageUGC) uiPageUGC->Show();
        } else {
            ShowWaitUGC();
        }
        return;
    }
    if (name == "ButtonCloseWaitUGC") {
        HideWaitUGC();
        return;
    }
    if (name == "ButtonOpenUGC") {
        OnClickOpenUGC();
        return;
    }

    // The order of this chain matters. OnClickNoticeBoard both tests and handles a name, so it
    // sees only those that no earlier branch took. The exact "ButtonTutorial" stays ahead of the
    // Contains test, or the button that opens the tutorial would be taken for a replay without a
    // number.
    if (name == "ButtonPrivacyPolicy") {
        OpenLinkSetting(PRIVACY_POLICY_URL_KEY);
    } else if (name == "ButtonTermsOfUse") {
        OpenLinkSetting(TERMS_OF_USE_URL_KEY);
    } else if (name == "ButtonFacebook") {
        OpenLinkSetting(FACEBOOK_URL_KEY);
    } else if (name == "ButtonInstagram") {
        OpenLinkSetting(INSTAGRAM_URL_KEY);
    } else if (name == "ButtonTwitter") {
        OpenLinkSetting(TWITTER_URL_KEY);
    } else if (name == "ButtonYoutube") {
        OpenLinkSetting(YOUTUBE_URL_KEY);
    } else if (name == "ButtonCloseStartNotice") {
        SetShown(imageGameStartNotice, false);
    } else if (OnClickNoticeBoard(name)) {
        // The consent row's links and the board's close button.
    } else if (name == "ButtonTutorial") {
        ShowImageTutorial();
    } else if (name == "ButtonCloseTutorial") {
        HideImageTutorial();
    } else if (Contains(name, "ButtonTutorial")) {
        OnClickTutorialReplay(name);
    } else if (name == "BtnRegisterAntiAddiction") {
        OnClickRegisterAntiAddiction();
    } else if (name == "BtnCloseRegisterAntiAddiction") {
        OnClickCloseRegisterAntiAddiction();
    }
}

void UIPageMain::OnClickContinue() {
    const int homeMapID = MapDataUtils::GetHomeMapID();
    if (!LevelNotInBuild::IsMapInBuild(homeMapID)) {
        // The home level is not in this build yet: the story starts from the world map.
        engine::Log::Info("main menu: no home level " + std::to_string(homeMapID) +
                          " in this build, opening the world map");
        SceneHelper::LoadScene(SceneHelper::SCENE_WORLD);
        return;
    }
    SceneHelper::LoadScene(SceneHelper::SCENE_GAME, homeMapID);
}

void UIPageMain::OnClickSetting() {
    if (uiPageSettingPhone) uiPageSettingPhone->Show();
}

void UIPageMain::ShowWaitUGC() {
    SetShown(imageWaitUGC, true);
}

void UIPageMain::HideWaitUGC() {
    SetShown(imageWaitUGC, false);
}

void UIPageMain::ShowImageTutorial() {
    SetShown(imageTutorial, true);
}

void UIPageMain::HideImageTutorial() {
    SetShown(imageTutorial, false);
}

// Resets no alpha: the fade goes on from the value the first image has now.
void UIPageMain::SetIsChangeAlpha() {
    isChangeAlpha = true;
}

void UIPageMain::CheckAlpha() {
    if (!isChangeAlpha) return;
    // The first image leads; without one there is nothing to fade and the menu shows at once.
    engine::Image* lead = imageChangeAlpha.empty() ? nullptr : imageChangeAlpha.front().Get();
    // One alpha is worked out from the first image and given to all the images and texts, so they
    // stay in step even if they began at different values. That image also stores the progress:
    // changing its alpha from elsewhere during a fade moves the whole fade.
    const float alpha = lead ? UIUtils::GetAlpha(lead) + OffsetAlphaEachFrame : 1.0f;
    for (const engine::Ref<engine::Image>& image : imageChangeAlpha)
        UIUtils::SetAlpha(image.Get(), alpha);
    for (const engine::Ref<engine::Text>& text : textChangeAlpha)
        UIUtils::SetAlpha(text.Get(), alpha);
    // The menu takes touches before the fade ends.
    if (alpha > 0.8f && imageAgainstTouch && imageAgainstTouch->GetGameObject()->ActiveSelf())
        HideimageAgainstTouch();
    if (alpha >= 1.0f) {
        isChangeAlpha = false;
        // The build's notice about a new version, once per run.
        UIPageCommonStartScene::ShowVersionNoticeOfBuild();
    }
}

void UIPageMain::CheckOrientation() {
    if (!PlatformHelper::IsAndroid()) return;
    // A setting outside 0..4 counts as no offset. Setting 2 gives 50: in LandscapeRight the scroll
    // view moves left by 50 and the settings rect sits at its saved place; in any other
    // orientation the scroll view sits at its saved place and the settings rect moves right by 50.
    const int setting = GameData::liuhaiOffsetValue;
    const float offset = setting >= 0 && setting < static_cast<int>(std::size(NOTCH_OFFSETS))
                             ? NOTCH_OFFSETS[setting]
                             : 0.0f;
    // The notch sits on the side the device turned towards.
    const bool isLandscapeRight = engine::Engine::Current().GetDevice().Orientation() ==
                                  engine::Device::ScreenOrientation::LandscapeRight;
    // Both positions are computed from the saved ones, not the current ones. This runs every
    // frame, so an offset added to the current position would pile up.
    if (scrollView) {
        scrollView->SetAnchoredPosition(
            isLandscapeRight ? engine::Vector2(preScrollViewPos.x - offset, preScrollViewPos.y)
                             : preScrollViewPos);
    }
    if (settings) {
        settings->SetAnchoredPosition(
            isLandscapeRight ? preSettinPos
                             : engine::Vector2(preSettinPos.x + offset, preSettinPos.y));
    }
}

void UIPageMain::ShowimageAgainstTouch() {
    if (imageAgainstTouch) imageAgainstTouch->GetGameObject()->SetActive(true);
}

void UIPageMain::HideimageAgainstTouch() {
    if (imageAgainstTouch) imageAgainstTouch->GetGameObject()->SetActive(false);
}

void UIPageMain::AnimateMosaicEffectFull(std::function<void()> action, bool bAutoEnter) {
    StartRoutine(DelayMosaicEffect(std::move(action), bAutoEnter));
}

// The result is the time in seconds that DelayMosaicEffect waits. Without a main camera it is 0,
// and the action still runs, only without a transition.
float UIPageMain::AnimateMosaicEffectExit() {
    ImageEffect_Mosaic* mosaic = InstallMosaicEffectToCamera();
    return mosaic ? mosaic->OnExitAnimate(true) : 0.0f;
}

float UIPageMain::AnimateMosaicEffectEnter() {
    ImageEffect_Mosaic* mosaic = InstallMosaicEffectToCamera();
    return mosaic ? mosaic->OnEnterAnimate(true) : 0.0f;
}

ImageEffect_Mosaic* UIPageMain::InstallMosaicEffectToCamera() {
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) {
        engine::Log::Warning("main menu: no main camera for the mosaic transition");
        return nullptr;
    }
    auto* mosaic = camera->GetGameObject()->EnsureComponent<ImageEffect_Mosaic>();
    // Enabled on every use, since an earlier transition can have left the effect switched off.
    mosaic->SetEnabled(true);
    return mosaic;
}

// The action is taken by value because the routine outlives the call that starts it; a reference
// to the caller's temporary would dangle after the co_await.
engine::Routine UIPageMain::DelayMosaicEffect(std::function<void()> action, bool bAutoEnter) {
    const float duration = AnimateMosaicEffectExit();
    co_await engine::Seconds(duration);
    // Without image effects the effect turned itself off as it began and never clears: nothing
    // else would take the touch blocker away.
    const engine::Camera* camera = engine::Camera::Main();
    // Looked up again after the wait, as the camera or its effect can have changed meanwhile.
    const ImageEffect_Mosaic* mosaic =
        camera ? camera->GetGameObject()->GetComponent<ImageEffect_Mosaic>() : nullptr;
    if (!mosaic || !mosaic->IsEnabled()) HideimageAgainstTouch();
    // Runs after the exit animation and before the enter one, so the page changes in the middle of
    // the transition. With bAutoEnter false, the enter animation is left to the caller.
    if (action) action();
    if (bAutoEnter) AnimateMosaicEffectEnter();
}

// The conditions are tested in order and the first that fails ends the click: online mode,
// network, story progress or the unlock flag, and last IsCanOpenUGC. The community page is shown
// only when all of them hold.
void UIPageMain::OnClickOpenUGC() {
    CommonLoading* loading = commonLoading.Get();
    const bool isForeign = IsForeignEdition();
    if (!GameSetting::IS_UGC_VERSION) {
        // Offline: the goals, with a way to the login board.
        std::string text;
        if (GameSetting::IS_ANDROID_RIVPOD_VERSION) {
            text = Lines(GOALS_FIRST_LINE_CN,
                         std::string("    ") + GOAL_LOGIN_QQ_WX_CN + GOAL_CHAPTER_CN);
        } else if (GameSetting::IS_IOS_IN_VERSION) {
            text = Lines(GOALS_FIRST_LINE_CN,
                         std::string("    ") + GOAL_LOGIN_APPLE_CN + GOAL_CHAPTER_CN);
        } else if (isForeign) {
            text = Lines(GOALS_FIRST_LINE_EN, GOALS_SECOND_LINE_EN);
        } else {
            text = Lines(GOALS_FIRST_LINE_CN, std::string("1. 登陆账号 ") + GOAL_CHAPTER_CN);
        }
        if (!loading) {
            engine::Log::Warning("main menu: no message panel for the community's goals");
            return;
        }
        // The buttons are pressed after this method has returned, so their callbacks hold handles
        // and test them before use.
        engine::Ref<CommonLoading> panel(loading);
        engine::Ref<UIPageMain> page(this);
        loading->ShowAsTipPanel(
            CommonLoadType::Panel, text, isForeign ? "cancel" : "取消",
            isForeign ? "Log" : "去登陆",
            [panel] {
                if (panel) panel->Hide();
            },
            [panel, page] {
                if (page) page->ShowimageNoticeAndLogin("", false, true);
                if (panel) panel->Hide();
            },
            false);
        return;
    }
    if (!NetworkController::NetAvailable()) {
        ShowClosingTip(loading, isForeign ? "Network disconnected" : "您的网络当前已断开,无法进入",
                       isForeign ? "ok" : "好的");
        return;
    }
    // Strictly greater: a curLevel of 5 still gets the goals, 6 passes. IS_UGC_UNLOCK lifts this
    // condition only; the network and IsCanOpenUGC still count.
    if (GameData::curLevel > UGC_UNLOCK_LEVEL || GameSetting::IS_UGC_UNLOCK) {
        NetworkController* network = NetworkController::GetInstance();
        if (network->IsCanOpenUGC()) {
            engine::Ref<UIPageUGC> ugc = uiPageUGC;
            StartRoutine(DelayMosaicEffect(
                [ugc] {
                    if (ugc) ugc->Show();
                },
                true));
            return;
        }
        // The request is not waited for. This click ends with the tip, and the next one asks
        // IsCanOpenUGC again.
        network->Common_FinishedList(nullptr);
        ShowClosingTip(loading,
                       isForeign ? "Loading,please try again later" : "数据加载中,请稍后再试",
                       isForeign ? "ok" : "好的");
        return;
    }
    // Too little story progress: the goals, by edition.
    if (GameSetting::IS_ANDROID_RIVPOD_VERSION) {
        ShowClosingTip(
            loading, Lines(GOALS_FIRST_LINE_CN, std::string(GOAL_LOGIN_QQ_WX_CN) + GOAL_CHAPTER_CN),
            "好的");
    } else if (GameSetting::IS_ANDROID_VESSIMORA_VERSION) {
        ShowClosingTip(loading,
                       Lines(GOALS_FIRST_LINE_CN, std::string("1. 账号登陆 ") + GOAL_CHAPTER_CN),
                       "好的");
    } else if (GameSetting::IS_IOS_IN_VERSION) {
        ShowClosingTip(
            loading, Lines(GOALS_FIRST_LINE_CN, std::string(GOAL_LOGIN_APPLE_CN) + GOAL_CHAPTER_CN),
            "好的");
    } else if (isForeign) {
        ShowClosingTip(loading, Lines(GOALS_FIRST_LINE_EN, GOALS_SECOND_LINE_EN), "OK");
    }
}

void UIPageMain::OnClickTutorialReplay(const std::string& name) {
    // 14 is the length of "ButtonTutorial", the part before the number.
    const std::string suffix = name.size() > 14 ? name.substr(14) : std::string();
    engine::Log::Info("main menu: tutorial replay " + suffix);
    const std::optional<int> index = ParseWholeNumber(suffix);
    constexpr int REPLAY_COUNT = static_cast<int>(std::size(TUTORIAL_REPLAY_MAPS));
    if (!index || *index < 1 || *index > REPLAY_COUNT) {
        // Cleared on each path that starts no replay, so that a true left by an earlier replay is
        // not carried into a normal level.
        GameData::isPlayFromTutorial = false;
        return;
    }
    // Buttons count from 1 and the table from 0: "ButtonTutorial4" takes entry 3, which is map 5.
    const int mapID = TUTORIAL_REPLAY_MAPS[*index - 1];
    if (!LevelNotInBuild::IsMapInBuild(mapID)) {
        GameData::isPlayFromTutorial = false;
        ShowLevelNotInBuild(commonLoading.Get(), mapID);
        return;
    }
    // Both values are set before LoadScene, so they are in place when the level starts. The index
    // kept is the button's number, not the map ID.
    GameData::isPlayFromTutorial = true;
    GameData::indexOfPlayFromTutorial = *index;
    SceneHelper::LoadScene(SceneHelper::SCENE_GAME, mapID);
}

}  // namespace twofold
