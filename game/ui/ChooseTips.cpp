/*
 * Builds a question box and reuses it for one question after another. CreatPanel lays out the box
 * and leaves it hidden, ShowChooseTip swaps in the text and the OK action before making it
 * visible, and HideChooseTip hides it again.
 */
#include "game/ui/ChooseTips.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/look/AtlasHelper.h"
#include "game/ui/UIUtils.h"

namespace twofold {

namespace {
constexpr engine::Vector2 PANEL_SIZE{1000.0f, 420.0f};  // px
constexpr engine::Vector2 TEXT_SIZE{900.0f, 220.0f};    // px
constexpr engine::Vector2 BUTTON_SIZE{280.0f, 90.0f};   // px
// Used with both signs: the centres lie 440 px apart, which leaves 160 px between two buttons 280
// px wide.
constexpr float BUTTON_X = 220.0f;                      // px, OK on the right
constexpr float BUTTON_Y = -130.0f;                     // px
constexpr int FONT_SIZE = 40;                           // px

engine::Image* PanelImage(engine::GameObject* object, const char* spriteName) {
    auto* image = object->AddComponent<engine::Image>();
    image->SetSprite(AtlasHelper::GetInstance()->GetSprite(AtlasTpye::UIPHONE, spriteName));
    return image;
}

engine::Text* CentredText(const char* name, engine::GameObject* parent, engine::Vector2 size) {
    engine::GameObject* object = UIUtils::CreatePlaced(name, parent, size);
    auto* text = object->AddComponent<engine::Text>();
    text->SetFontSize(FONT_SIZE);
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    return text;
}

// The picture carries the caption.
engine::Button* PictureButton(const char* name, engine::GameObject* parent, const char* spriteName,
                              float x) {
    engine::GameObject* object = UIUtils::CreatePlaced(name, parent, BUTTON_SIZE, {x, BUTTON_Y});
    auto* button = object->AddComponent<engine::Button>();
    // The image sits on the button's own object and doubles as its target graphic, so no child
    // object is needed.
    button->SetTargetGraphic(PanelImage(object, spriteName));
    return button;
}
}  // namespace

ChooseTips* ChooseTips::CreatPanel(engine::GameObject* parent) {
    engine::GameObject* object = UIUtils::CreatePlaced("ChooseTips", parent, PANEL_SIZE);
    PanelImage(object, "choose_tips_bg");
    auto* tips = object->AddComponent<ChooseTips>();
    tips->textTips = CentredText("TextTips", object, TEXT_SIZE);
    // Lifts the text off the panel's middle, away from the button row at BUTTON_Y.
    tips->textTips->GetGameObject()->GetRectTransform()->SetAnchoredPosition({0.0f, 60.0f});
    tips->buttonCancel = PictureButton("ButtonCancel", object, "btn_cancel", -BUTTON_X);
    tips->buttonOK = PictureButton("ButtonOK", object, "btn_ok", BUTTON_X);
    object->SetActive(false);
    return tips;
}

void ChooseTips::OnBegin() {
    // Added once and kept for every later question, unlike the OK listener, which each
    // ShowChooseTip replaces.
    if (engine::Button* cancel = buttonCancel.Get())
        cancel->OnClick().AddListener([this] { HideChooseTip(); });
}

void ChooseTips::ShowChooseTip(const std::string& content, bool showTwoBtn,
                               std::function<void()> okBtnListener) {
    (void)showTwoBtn;
    if (engine::Text* text = textTips.Get()) text->SetText(content);
    if (engine::Button* ok = buttonOK.Get()) {
        // Without this, actions would pile up: after questions A and B, one press of OK would run
        // both. It also drops any listener added to OK elsewhere.
        ok->OnClick().RemoveAllListeners();
        // An empty std::function throws when called, so none is added and OK then does nothing.
        if (okBtnListener) ok->OnClick().AddListener(std::move(okBtnListener));
    }
    // Comes last, so the box never appears with the previous question's text or action.
    GetGameObject()->SetActive(true);
}

void ChooseTips::HideChooseTip() {
    // Text and OK action stay in place until the next ShowChooseTip overwrites them.
    GetGameObject()->SetActive(false);
}

}  // namespace twofold
