/*
 * Builds and runs a panel that offers a rewarded video or a share while the time scale is 0. Show
 * asks ADHelper whether a video exists and picks the ready or grey look, requesting one if there
 * is none. The caption's colour is also the state: OnClick reads it through IsReadyLook before it
 * plays a video. Buttons are told apart by object name, so the names given in CreatPage must match
 * those compared in OnClick.
 */
#include "game/level_ui/UIPageAD.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/EventHub.h"
#include "game/content/GameEvents.h"
#include "game/content/GameSetting.h"
#include "game/content/MapDataUtils.h"
#include "game/content/RunMode.h"
#include "game/core/TimeHelper.h"
#include "game/flow/GameController.h"
#include "game/level_ui/UIPagePauseGame.h"
#include "game/level_ui/UIPageScene.h"
#include "game/look/MaterialHelper.h"
#include "game/online/ADHelper.h"
#include "game/ui/UIUtils.h"

namespace twofold {

namespace {

constexpr engine::Vector2 PANEL_SIZE{260.0f, 160.0f};  // px, shown at 4 times this
constexpr engine::Color PANEL_COLOR{0.12f, 0.14f, 0.22f, 0.95f};
constexpr int CAPTION_SIZE = 12;  // px before the panel's scale

// The map number is 0 when there is no level page, so the events below can still be named.
int ShownMapID() {
    const UIPageScene* page = GameController::GetUIPageScene();
    return page ? page->GetCurMapID() : 0;
}

}  // namespace

// Sizes and offsets are in the panel's own units, before the open animation takes it to
// PANEL_BASE_SCALE: 260 by 160 ends up 1040 by 640.
UIPageAD* UIPageAD::CreatPage(engine::GameObject* parent) {
    engine::GameObject* object = UIUtils::CreateModalPage("UIPageAD", parent);
    auto* page = object->AddComponent<UIPageAD>();
    engine::GameObject* panel = UIUtils::CreatePlaced("ImageBG", object, PANEL_SIZE);
    auto* bg = panel->AddComponent<engine::Image>();
    bg->SetColor(PANEL_COLOR);
    page->imageBG = bg;
    engine::Button* ad =
        UIUtils::CreatePhoneButton("ButtonAD", panel, {120.0f, 60.0f}, {0.0f, 10.0f}, "ad_btn");
    page->imageAD = ad->GetGameObject()->GetComponent<engine::Image>();
    auto* caption =
        UIUtils::CreateStretched("TextAD", ad->GetGameObject())->AddComponent<engine::Text>();
    caption->SetFontSize(CAPTION_SIZE);
    caption->SetAlignment(engine::TextAnchor::MiddleCenter);
    // The caption is stretched over the button, so it must let pointer hits through to it.
    caption->SetRaycastTarget(false);
    page->textAD = caption;
    UIUtils::CreatePhoneButton("ButtonFaceBook", panel, {120.0f, 36.0f}, {0.0f, -50.0f},
                               "share_btn");
    UIUtils::CreatePhoneButton("ButtonClose", panel, {30.0f, 30.0f}, {110.0f, 60.0f}, "btn_back");
    return page;
}

void UIPageAD::Show() {
    // A second call while open skips the base step but still replays the animation and checks for
    // a video again.
    if (!IsShowing()) UIPage::Show();
    if (imageBG)
        UIUtils::PlayOpenAnimation(imageBG->GetGameObject()->GetRectTransform(),
                                   {PANEL_BASE_SCALE, PANEL_BASE_SCALE});
    TimeHelper::SetTimeScale(0.0f);
    if (ADHelper::IsExistRewardAD()) {
        OnADLoaded();
    } else {
        OnADNull();
        ADHelper::RequestRewardAD();
    }
    EventHub::Raise(AnalyticsEvent{MapDataUtils::GetLevelEventName(ShownMapID(), "R")});
}

void UIPageAD::OnClick(engine::Button* button) {
    if (!button) return;
    const std::string& name = button->GetGameObject()->GetName();
    if (name == "ButtonClose") {
        TimeHelper::SetTimeScale(1.0f);
        Close();
    } else if (name == "ButtonAD") {
        if (GameSetting::IS_SKIP_AD) {
            ADHelper::HandleRewardBasedVideoRewarded();
            Close();
            return;
        }
        // A grey caption makes the click do nothing, and the page stays open with time still
        // stopped.
        if (!IsReadyLook()) return;
        TimeHelper::SetTimeScale(1.0f);
        ADHelper::PlayRewardVideoAD();
        Close();
        EventHub::Raise(AnalyticsEvent{MapDataUtils::GetLevelEventName(ShownMapID(), "RClick")});
    } else if (name == "ButtonFaceBook") {
        TimeHelper::SetTimeScale(1.0f);
        Close();
        EventHub::Raise(LevelShareEvent{GameSetting::IS_UGC_VERSION && RunMode::isPlayNetworkMap});
    }
}

void UIPageAD::OnADLoaded() {
    if (imageAD) imageAD->SetMaterial(nullptr);
    if (textAD) UIUtils::SetColor(textAD.Get(), 1.0f, 1.0f, 1.0f, 1.0f);
}

void UIPageAD::OnADNull() {
    if (imageAD) imageAD->SetMaterial(MaterialHelper::GetInstance()->GetGreyMaterial());
    if (textAD) UIUtils::SetColor(textAD.Get(), GREY_CAPTION, GREY_CAPTION, GREY_CAPTION, 1.0f);
}

bool UIPageAD::IsReadyLook() const {
    return textAD && textAD->GetColor().r == 1.0f && textAD->GetColor().g == 1.0f &&
           textAD->GetColor().b == 1.0f;
}

}  // namespace twofold
