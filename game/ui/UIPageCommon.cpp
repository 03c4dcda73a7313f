/*
 * Builds and runs a page with a sliding toast and a closable tip box. CreatPage makes the object
 * tree in code, and the object names given there are what GetImageBG and OnClick later compare
 * against, so they must change together. InitPage wires the buttons and closes the page; Show then
 * opens it and queues two tweens on the toast, one up and one delayed way down.
 */
#include "game/ui/UIPageCommon.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/look/AtlasHelper.h"
#include "game/ui/UIUtils.h"

namespace twofold {

namespace {
constexpr engine::Vector2 TOAST_SIZE{900.0f, 200.0f};  // px
constexpr engine::Vector2 TIPS_SIZE{1000.0f, 400.0f};  // px
constexpr engine::Vector2 CLOSE_SIZE{80.0f, 80.0f};    // px
constexpr int FONT_SIZE = 40;                          // px

engine::Image* PictureOf(engine::GameObject* object, const char* spriteName) {
    auto* image = object->AddComponent<engine::Image>();
    image->SetSprite(AtlasHelper::GetInstance()->GetSprite(AtlasTpye::UIPHONE, spriteName));
    return image;
}
}  // namespace

UIPageCommon* UIPageCommon::CreatPage(engine::GameObject* root) {
    engine::GameObject* object = UIUtils::CreateStretched("UIPageCommon", root);
    object->AddComponent<engine::Canvas>();

    engine::GameObject* tips = engine::GameObject::CreateUI("ImageCommonTips", object);
    tips->GetRectTransform()->SetSizeDelta(TIPS_SIZE);
    engine::Image* tipsImage = PictureOf(tips, "common_tips_bg");
    auto* text = UIUtils::CreateStretched("TextCommonTips", tips)->AddComponent<engine::Text>();
    text->SetFontSize(FONT_SIZE);
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    engine::GameObject* close = engine::GameObject::CreateUI("ButtonCloseCommonTips", tips);
    engine::RectTransform* rect = close->GetRectTransform();
    // Both anchors at (1, 1) tie the button to the top right corner of the tip box, whatever the
    // box's size.
    rect->SetAnchorMin({1.0f, 1.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    rect->SetSizeDelta(CLOSE_SIZE);
    close->AddComponent<engine::Button>()->SetTargetGraphic(PictureOf(close, "btn_close"));

    // GetImageBG searches for this exact name among the page's direct children, so the toast must
    // stay directly under the page object.
    engine::GameObject* toast = engine::GameObject::CreateUI("Image", object);
    toast->GetRectTransform()->SetSizeDelta(TOAST_SIZE);
    // Starts at the hidden position, so the toast is out of place until Show moves it.
    toast->GetRectTransform()->SetAnchoredPosition({0.0f, TOAST_HIDDEN_Y});
    PictureOf(toast, "common_toast_bg");

    auto* page = object->AddComponent<UIPageCommon>();
    page->imageCommonTips = tipsImage;
    page->textCommonTips = text;
    return page;
}

void UIPageCommon::InitPage() {
    UIPage::InitPage();
    // Has to follow the base call: InitButton collects active buttons only, and closing first
    // would leave the close button unwired.
    Close();
}

engine::Image* UIPageCommon::GetImageBG() {
    if (!imageBG) {
        const engine::Transform* self = GetGameObject()->GetTransform();
        for (int i = 0; i < self->ChildCount(); ++i) {
            engine::GameObject* object = self->GetChild(i)->GetGameObject();
            // The whole name is compared, so "ImageCommonTips", which is created earlier, does not
            // match.
            if (object->GetName() != "Image") continue;
            imageBG = object->GetComponent<engine::Image>();
            break;
        }
    }
    return imageBG.Get();
}

void UIPageCommon::Show() {
    // Does nothing when the page is already open; the toast below restarts all the same.
    UIPage::Show();
    engine::Image* toast = GetImageBG();
    engine::RectTransform* rect = toast ? toast->GetGameObject()->GetRectTransform() : nullptr;
    if (!rect) return;
    // Without this, the delayed way down from an earlier Show would still run and pull the new
    // toast away too soon.
    engine::Tweens::Kill(rect);
    rect->SetAnchoredPosition({0.0f, TOAST_HIDDEN_Y});
    engine::Tweens::AnchorPosY(rect, TOAST_SHOWN_Y, TOAST_MOVE).SetUpdate(true);
    // Both tweens are started now, and the delay counts from this call: up from 0 to 0.5 s, at
    // rest until 3 s, hidden again at 3.5 s.
    engine::Tweens::AnchorPosY(rect, TOAST_HIDDEN_Y, TOAST_MOVE)
        .SetDelay(TOAST_STAY)
        .SetUpdate(true);
}

void UIPageCommon::OnClick(engine::Button* button) {
    // Other buttons on the page are ignored here.
    if (!button || button->GetGameObject()->GetName() != "ButtonCloseCommonTips") return;
    engine::Image* tips = imageCommonTips.Get();
    // Hides the tip box alone; the page and a running toast carry on.
    if (tips && tips->GetGameObject()->ActiveSelf()) tips->GetGameObject()->SetActive(false);
}

void UIPageCommon::SetAchievement(int index) {
    (void)index;
    Show();
}

}  // namespace twofold
