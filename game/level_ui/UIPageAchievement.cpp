/*
 * Builds an achievement toast and slides its panel in and out. SetAchievement fills the icon and
 * name, then calls Show, which restarts the slide from below the screen. The page itself stays
 * active after the panel has gone, so a later toast skips the base Show and just moves the panel
 * again.
 */
#include "game/level_ui/UIPageAchievement.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/GameString.h"
#include "game/level_ui/UIPagePauseGame.h"
#include "game/ui/UIUtils.h"

namespace twofold {

namespace {

constexpr engine::Vector2 PANEL_SIZE{900.0f, 200.0f};  // px
constexpr engine::Vector2 ICON_SIZE{150.0f, 150.0f};   // px
constexpr engine::Vector2 NAME_SIZE{640.0f, 120.0f};   // px
constexpr engine::Color PANEL_COLOR{0.12f, 0.14f, 0.22f, 0.95f};
constexpr int NAME_FONT_SIZE = 44;  // px

}  // namespace

UIPageAchievement* UIPageAchievement::CreatPage(engine::GameObject* parent) {
    engine::GameObject* object = UIUtils::CreateStretched("UIPageAchievement", parent);
    object->AddComponent<engine::Canvas>();
    auto* page = object->AddComponent<UIPageAchievement>();
    // GetImageBG finds the panel by this name, "Image"; under another name the toast would be
    // filled but would not slide.
    engine::GameObject* panel =
        UIUtils::CreatePlaced("Image", object, PANEL_SIZE, {0.0f, HIDDEN_Y}, {0.5f, 0.5f});
    auto* bg = panel->AddComponent<engine::Image>();
    bg->SetColor(PANEL_COLOR);
    bg->SetRaycastTarget(false);
    auto* icon = UIUtils::CreatePlaced("ImageIcon", panel, ICON_SIZE, {-340.0f, 0.0f})
                     ->AddComponent<engine::Image>();
    icon->SetRaycastTarget(false);
    page->imageIcon = icon;
    auto* name = UIUtils::CreatePlaced("TextName", panel, NAME_SIZE, {90.0f, 0.0f})
                     ->AddComponent<engine::Text>();
    name->SetFontSize(NAME_FONT_SIZE);
    name->SetAlignment(engine::TextAnchor::MiddleLeft);
    name->SetRaycastTarget(false);
    page->textAchiecementName = name;
    return page;
}

void UIPageAchievement::SetAchievement(int index) {
    UIPagePauseGame::SetPhoneSprite(imageIcon.Get(), "cj_icon" + std::to_string(index + 1));
    if (textAchiecementName)
        textAchiecementName->SetText(GameString::GetString(NAME_TEXT_FIRST + index));
    Show();
}

void UIPageAchievement::Show() {
    if (!IsShowing()) UIPage::Show();
    engine::Image* panel = GetImageBG();
    if (!panel) return;
    engine::RectTransform* rect = panel->GetGameObject()->GetRectTransform();
    // Stops the tweens of a toast still under way; its delayed return would otherwise pull the new
    // one down early.
    engine::Tweens::Kill(rect);
    rect->SetAnchoredPosition({0.0f, HIDDEN_Y});
    // Both tweens are set up now: up from 0 to 0.5 s, back from 3 to 3.5 s, so the panel rests for
    // 2.5 s.
    engine::Tweens::AnchorPosY(rect, SHOWN_Y, SLIDE_TIME).SetUpdate(true);
    engine::Tweens::AnchorPosY(rect, HIDDEN_Y, SLIDE_TIME).SetDelay(STAY_TIME).SetUpdate(true);
}

engine::Image* UIPageAchievement::GetImageBG() {
    if (!imageBG) {
        if (engine::GameObject* child = GetGameObject()->FindChild("Image"))
            imageBG = child->GetComponent<engine::Image>();
    }
    return imageBG.Get();
}

}  // namespace twofold
