/*
 * Builds the tips menu and the video pad as two panels of one page and switches between them. Show
 * freezes time, mutes the sound and opens the menu; OnClick then routes each button by its
 * object's name to the hint, the video pad, the pad's controls or the exit. The shown map's id
 * decides the menu's look, whether a video may open and which address it gets. The last address
 * and playing position are kept, so that the same video can be resumed.
 */
#include "game/level_ui/UIPageVideoPad.h"

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/video/VideoPlayer.h"
#include "game/content/EventHub.h"
#include "game/content/GameEvents.h"
#include "game/content/GameSetting.h"
#include "game/content/GameString.h"
#include "game/content/MapDataUtils.h"
#include "game/core/GameUtils.h"
#include "game/core/TimeHelper.h"
#include "game/flow/GameController.h"
#include "game/level_ui/UIPagePauseGame.h"
#include "game/level_ui/UIPageScene.h"
#include "game/look/AudioController.h"
#include "game/look/VideoPadController.h"
#include "game/ui/UIUtils.h"

namespace twofold {

namespace {

constexpr engine::Vector2 MENU_SIZE{1000.0f, 560.0f};   // px
constexpr engine::Vector2 BUTTON_SIZE{320.0f, 240.0f};  // px
constexpr engine::Color PANEL_COLOR{0.12f, 0.14f, 0.22f, 0.95f};
constexpr int CAPTION_SIZE = 36;  // px
// Maps 1 up to and including this one show the props icon and its text on the video button; other
// ids show the unlock caption.
constexpr int LAST_PROPS_ICON_MAP = 8;

engine::Image* ButtonImage(engine::Button* button) {
    return button->GetGameObject()->GetComponent<engine::Image>();
}

engine::Text* Caption(const char* name, engine::GameObject* parent, engine::Vector2 position) {
    auto* text = UIUtils::CreatePlaced(name, parent, {300.0f, 60.0f}, position)
                     ->AddComponent<engine::Text>();
    text->SetFontSize(CAPTION_SIZE);
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    text->SetRaycastTarget(false);
    return text;
}

// The shown map's id; a negative id is read as 0.
int ShownMapID() {
    const UIPageScene* page = GameController::GetUIPageScene();
    return page ? std::max(0, page->GetCurMapID()) : 0;
}

// Without a running engine the result is an empty string, the same type of answer GetVideoUrl
// handles as an empty base.
std::string Setting(const char* key) {
    engine::Engine* engine = engine::Engine::TryCurrent();
    return engine ? engine->Settings().GetString(key) : std::string();
}

void SetActive(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

UIPageVideoPad* UIPageVideoPad::CreatPage(engine::GameObject* parent) {
    engine::GameObject* object = UIUtils::CreateModalPage("UIPageVideoPad", parent);
    auto* page = object->AddComponent<UIPageVideoPad>();

    engine::GameObject* menu = UIUtils::CreatePlaced("ImageTipsMenu", object, MENU_SIZE);
    auto* menuImage = menu->AddComponent<engine::Image>();
    menuImage->SetColor(PANEL_COLOR);
    page->imageTipsMenu = menuImage;
    engine::Image* adTip = ButtonImage(UIUtils::CreatePhoneButton("ButtonADTip", menu, BUTTON_SIZE,
                                                                  {-220.0f, 20.0f}, "tips_b_btn"));
    page->imageButtonAD = adTip;
    page->textAd = Caption("TextAd", adTip->GetGameObject(), {0.0f, -150.0f});
    page->textFreeAD = Caption("TextFreeAD", adTip->GetGameObject(), {0.0f, 90.0f});
    // The same object as textFreeAD: one reference serves to show or hide it, the other to
    // recolour its text.
    page->textFreeADTip = page->textFreeAD->GetGameObject();
    engine::Image* videoTip = ButtonImage(UIUtils::CreatePhoneButton(
        "ButtonVideoTip", menu, BUTTON_SIZE, {220.0f, 20.0f}, "video_play"));
    page->textUnLockVideoTip =
        Caption("TextUnLockVideoTip", videoTip->GetGameObject(), {0.0f, -150.0f})->GetGameObject();
    auto* icon = UIUtils::CreatePlaced("ImageVideoTipPropsIcon", videoTip->GetGameObject(),
                                       {60.0f, 60.0f}, {-80.0f, -150.0f})
                     ->AddComponent<engine::Image>();
    UIPagePauseGame::SetPhoneSprite(icon, "tip_item_icon");
    icon->SetRaycastTarget(false);
    page->goVideoTipPropsIcon = icon->GetGameObject();
    // Parented to the icon rather than to the button, so it belongs to the icon that ShowTipsMenu
    // switches on and off.
    page->textVideoTipPropsCount =
        Caption("TextVideoTipPropsCount", icon->GetGameObject(), {180.0f, 0.0f});
    ButtonImage(UIUtils::CreatePhoneButton("ButtonCloseTipsMenu", menu, {100.0f, 100.0f},
                                           {460.0f, 240.0f}, "btn_back"));

    page->videoController = VideoPadController::CreatPad(object);
    // The pad's picture sits on the controller's own object, so showing or hiding the pad through
    // this reference switches the controller's object too.
    page->imageVideoTipPad = page->videoController->GetGameObject()->GetComponent<engine::Image>();
    return page;
}

void UIPageVideoPad::Show() {
    UIPage::Show();
    ShowTipsMenu();
}

// Puts the page into its starting state whatever was open before: the pad is hidden first, then
// the menu is dressed for the current map and shown last. Time and sound stay stopped until Leave.
void UIPageVideoPad::ShowTipsMenu() {
    TimeHelper::SetTimeScale(0.0f);
    AudioController::GetInstance()->SetMute(true);
    HideVideoTipPad();
    UIPagePauseGame::SetPhoneSprite(imageButtonAD.Get(), "tips_b_btn");
    SetActive(textFreeADTip.Get(), true);
    const int mapID = ShownMapID();
    // Map 8 gets the icon, map 9 the unlock caption. Id 0, which stands for no level page or a
    // negative id, also falls on the caption side.
    const bool isFirstLevels = mapID >= 1 && mapID <= LAST_PROPS_ICON_MAP;
    SetActive(goVideoTipPropsIcon.Get(), isFirstLevels);
    SetActive(textUnLockVideoTip.Get(), !isFirstLevels);
    if (textVideoTipPropsCount)
        textVideoTipPropsCount->SetText(isFirstLevels ? GameString::GetString(TEXT_VIDEO_TIP_PROPS)
                                                      : std::string());
    if (imageTipsMenu) imageTipsMenu->GetGameObject()->SetActive(true);
}

void UIPageVideoPad::OnClick(engine::Button* button) {
    if (!button) return;
    AudioController::GetInstance()->Play(SoundType::button);
    const std::string& name = button->GetGameObject()->GetName();
    if (name == "ButtonADTip") {
        // The hint is requested before Leave, while the page is still open and time still stands.
        if (UIPageScene* page = GameController::GetUIPageScene()) page->ShowADTip();
        if (!GameSetting::IS_SKIP_AD)
            EventHub::Raise(
                AnalyticsEvent{MapDataUtils::GetLevelEventName(ShownMapID(), "RFinish")});
        Leave();
    } else if (name == "ButtonVideoTip") {
        // On map 1, or with no level page, the click does nothing more and the menu stays open.
        if (ShownMapID() >= FIRST_VIDEO_MAP) ShowVideoTipPad();
    } else if (name == "ButtonCloseTipsMenu") {
        Leave();
    } else if (name == "ButtonVideoLeft") {
        if (videoController) videoController->OnClickLeft();
    } else if (name == "Button_Play_Pause") {
        if (videoController) videoController->OnClickPlayOrPause();
    } else if (name == "ButtonVideoRight") {
        if (videoController) videoController->OnClickRight();
    } else if (name == "ButtonCloseVideoTipPad") {
        if (engine::VideoPlayer* player =
                videoController ? videoController->_mediaPlayer.Get() : nullptr) {
            // The position is read before Stop, so it does not depend on what stopping does to the
            // player's clock. ShowVideoTipPad uses it when the same video is opened again.
            resumeTime = player->GetTime();
            player->Stop();
        }
        Leave();
    }
}

void UIPageVideoPad::ShowVideoTipPad() {
    const int mapID = ShownMapID();
    // The button makes the same test, but this method is public and can be called directly.
    // Returning here leaves the panels as they were.
    if (mapID < FIRST_VIDEO_MAP) {
        engine::Log::Info(std::to_string(mapID) + "*************第一关不播放视频");
        return;
    }
    if (imageTipsMenu) imageTipsMenu->GetGameObject()->SetActive(false);
    if (imageVideoTipPad) imageVideoTipPad->GetGameObject()->SetActive(true);
    const std::string url = GetVideoUrl(mapID);
    engine::VideoPlayer* player = videoController ? videoController->_mediaPlayer.Get() : nullptr;
    // Both addresses must match: curURI says what this page opened last, the player's own says
    // what it still holds. Left at 12.5 s and reopened on the same map, the video plays on from
    // 12.5; on another map it takes the path below and starts anew.
    if (url == curURI && player && player->GetUrl() == url) {
        // A hidden player closes its video: it opens again where it was left.
        player->Play();
        // The seek is made only if the player reports itself ready at this moment.
        if (player->IsPrepared()) player->SetTime(resumeTime);
        return;
    }
    curURI = url;
    if (videoController) videoController->Init(url);
    // Raised only on the path that sets a new video up, so resuming the same one is not counted as
    // another viewing.
    EventHub::Raise(AnalyticsEvent{"WatchGuideVideo" + MapDataUtils::GetMainAndDLCStage(mapID)});
}

void UIPageVideoPad::HideVideoTipPad() {
    if (imageVideoTipPad && imageVideoTipPad->GetGameObject()->ActiveSelf())
        imageVideoTipPad->GetGameObject()->SetActive(false);
}

void UIPageVideoPad::OnADLoaded() {
    // Clears the button's special material; the captions go back to opaque white along with it.
    if (imageButtonAD) imageButtonAD->SetMaterial(nullptr);
    for (engine::Text* caption : {textFreeAD.Get(), textAd.Get()})
        if (caption) UIUtils::SetColor(caption, 1.0f, 1.0f, 1.0f, 1.0f);
}

std::string UIPageVideoPad::GetVideoUrl(int mapID) {
    const bool isForeign = GameUtils::IsForeignVersion();
    std::string base = Setting(isForeign ? VIDEO_URL_FOREIGN_KEY : VIDEO_URL_KEY);
    if (!base.empty() && base.back() != '/') base += '/';
    // With the base "videos", map 5 gives "videos/videotip5.mp4" at home and
    // "videos/videotip/videotip5.mp4" abroad. An empty base gets no slash and leaves a relative
    // path. The id is not checked here.
    return base + (isForeign ? "videotip/videotip" : "videotip") + std::to_string(mapID) + ".mp4";
}

// Undoes what ShowTipsMenu set. Time goes back to 1, not to the scale it had before the page
// opened, so anything that needs the frozen state must run before this call.
void UIPageVideoPad::Leave() {
    AudioController::GetInstance()->SetMute(false);
    TimeHelper::SetTimeScale(1.0f);
    Close();
}

}  // namespace twofold
