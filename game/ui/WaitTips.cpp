/*
 * Builds a message panel entirely in code and switches it on and off. CreatPanel assembles
 * background, label and close button, stores the label and button in the component and returns it
 * hidden. ShowWaitTip fills and activates the panel; HideWaitTip, called directly or by the close
 * button, deactivates it, and isShowing changes along with both.
 */
#include "game/ui/WaitTips.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/look/AtlasHelper.h"
#include "game/ui/UIUtils.h"

namespace twofold {

namespace {
constexpr engine::Vector2 PANEL_SIZE{900.0f, 240.0f};  // px
constexpr engine::Vector2 CLOSE_SIZE{80.0f, 80.0f};    // px
constexpr int TEXT_SIZE = 40;                          // px
}  // namespace

WaitTips* WaitTips::CreatPanel(engine::GameObject* parent) {
    engine::GameObject* object = engine::GameObject::CreateUI("WaitTips", parent);
    object->GetRectTransform()->SetSizeDelta(PANEL_SIZE);
    object->AddComponent<engine::Image>()->SetSprite(
        AtlasHelper::GetInstance()->GetSprite(AtlasTpye::UIPHONE, "wait_tips_bg"));
    auto* tips = object->AddComponent<WaitTips>();

    auto* text = UIUtils::CreateStretched("TextWaitTips", object)->AddComponent<engine::Text>();
    text->SetFontSize(TEXT_SIZE);
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    tips->textWaitTips = text;

    engine::GameObject* close = engine::GameObject::CreateUI("ButtonCloseWaitTips", object);
    // Both anchors sit on the parent's (1, 1) corner, so the size delta is the button's whole
    // size, 80 by 80 px, whatever the panel measures.
    engine::RectTransform* rect = close->GetRectTransform();
    rect->SetAnchorMin({1.0f, 1.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    rect->SetSizeDelta(CLOSE_SIZE);
    auto* button = close->AddComponent<engine::Button>();
    auto* closeImage = close->AddComponent<engine::Image>();
    closeImage->SetSprite(AtlasHelper::GetInstance()->GetSprite(AtlasTpye::UIPHONE, "btn_close"));
    button->SetTargetGraphic(closeImage);
    tips->buttonCloseWaitTips = button;

    // Hidden only once the children and both references are in place, which matches isShowing
    // starting as false.
    object->SetActive(false);
    return tips;
}

void WaitTips::OnBegin() {
    if (engine::Button* close = buttonCloseWaitTips.Get())
        close->OnClick().AddListener([this] { HideWaitTip(); });
}

void WaitTips::ShowWaitTip(const std::string& text, bool isShowCloseBtn) {
    if (engine::Text* label = textWaitTips.Get()) label->SetText(text);
    isShowing = true;
    // Set on each call, so a button hidden by one message comes back when the next one asks for
    // it.
    if (engine::Button* close = buttonCloseWaitTips.Get())
        close->GetGameObject()->SetActive(isShowCloseBtn);
    GetGameObject()->SetActive(true);
}

void WaitTips::HideWaitTip() {
    isShowing = false;
    GetGameObject()->SetActive(false);
}

}  // namespace twofold
