#include "game/story/UITutorial.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "game/look/AtlasHelper.h"
#include "game/ui/UIUtils.h"

namespace twofold {

namespace {

constexpr int PAGE_COUNT = 3;
constexpr engine::Vector2 PANEL_SIZE{1800.0f, 1000.0f};  // px
constexpr engine::Vector2 VIEW_SIZE{UITutorial::PAGE_WIDTH, 860.0f};
constexpr engine::Vector2 PAGE_SIZE{1440.0f, 840.0f};
constexpr engine::Vector2 BUTTON_SIZE{120.0f, 120.0f};
constexpr engine::Vector2 ICON_SIZE{240.0f, 240.0f};
constexpr float BUTTON_X = 830.0f;  // px from the panel's centre, outside the view

engine::Image* PhoneImage(engine::GameObject* object, const std::string& spriteName) {
    auto* image = object->AddComponent<engine::Image>();
    image->SetSprite(AtlasHelper::GetInstance()->GetSprite(AtlasTpye::UIPHONE, spriteName));
    return image;
}

engine::Button* GetButton(const engine::Ref<engine::GameObject>& object) {
    return object ? object->GetComponent<engine::Button>() : nullptr;
}

// Shows a hidden button; a shown one is left alone.
void Show(const engine::Ref<engine::GameObject>& object) {
    if (object && !object->ActiveInHierarchy()) object->SetActive(true);
}

void Hide(const engine::Ref<engine::GameObject>& object) {
    if (object) object->SetActive(false);
}

}  // namespace

engine::GameObject* UITutorial::BuildTemplate() {
    engine::GameObject* root = UIUtils::CreatePlaced("UITutorial", nullptr, PANEL_SIZE);
    // The board catches the touches meant for what lies below it.
    PhoneImage(root, "tutorial_board")->SetRaycastTarget(true);

    engine::GameObject* view = UIUtils::CreatePlaced("ViewTutorial", root, VIEW_SIZE);
    view->AddComponent<engine::Mask>();
    engine::GameObject* content = UIUtils::CreatePlaced("Content", view, VIEW_SIZE);
    // Each page shows the touch control it teaches: walking, jumping, the memory point.
    const char* icons[PAGE_COUNT] = {"dir_bg", "btn_jump_up", "btn_soul"};
    for (int n = 1; n <= PAGE_COUNT; ++n) {
        const std::string name = "ImageTutorial" + std::to_string(n);
        const float x = PAGE_WIDTH * static_cast<float>(n - 1);
        engine::GameObject* page =
            UIUtils::CreatePlaced(name.c_str(), content, PAGE_SIZE, {x, 0.0f});
        PhoneImage(page, "tutorial_page_" + std::to_string(n))->SetRaycastTarget(false);
        // The direction pad is twice as wide as it is high.
        const engine::Vector2 iconSize{ICON_SIZE.x * (n == 1 ? 2.0f : 1.0f), ICON_SIZE.y};
        engine::GameObject* icon = UIUtils::CreatePlaced("ImageTutorialIcon", page, iconSize);
        PhoneImage(icon, icons[n - 1])->SetRaycastTarget(false);
    }

    engine::Button* left = UIUtils::CreatePhoneButton("ButtonTutorialLMove", root, BUTTON_SIZE,
                                                      {-BUTTON_X, 0.0f}, "tutorial_btn_l");
    engine::Button* right = UIUtils::CreatePhoneButton("ButtonTutorialRMove", root, BUTTON_SIZE,
                                                       {BUTTON_X, 0.0f}, "tutorial_btn_r");

    auto* tutorial = root->AddComponent<UITutorial>();
    tutorial->buttonTutorialLMove = left->GetGameObject();
    tutorial->buttonTutorialRMove = right->GetGameObject();
    tutorial->transformContent = content->GetRectTransform();
    return root;
}

void UITutorial::OnBegin() {
    // Listeners hold this component: a button outliving it (moved away, kept) calls nothing.
    const engine::Ref<UITutorial> self(this);
    if (engine::Button* button = GetButton(buttonTutorialLMove)) {
        button->OnClick().AddListener([self] {
            if (self) self->OnClickLeft();
        });
    }
    if (engine::Button* button = GetButton(buttonTutorialRMove)) {
        button->OnClick().AddListener([self] {
            if (self) self->OnClickRight();
        });
    }
    Hide(buttonTutorialLMove);
}

void UITutorial::OnShown() {
    if (engine::RectTransform* content = transformContent.Get()) {
        // A slide left running while hidden would carry the strip off the first page again.
        engine::Tweens::Kill(content);
        content->SetLocalPosition({0.0f, 0.0f, 0.0f});
    }
    Hide(buttonTutorialLMove);
    if (buttonTutorialRMove) buttonTutorialRMove->SetActive(true);
}

void UITutorial::Tick() {
    CheckButtonActive();
}

void UITutorial::CheckButtonActive() {
    const engine::RectTransform* content = transformContent.Get();
    if (!content) return;
    const float x = content->GetLocalPosition().x;
    if (x > LEFT_END_X) {
        Hide(buttonTutorialLMove);
    } else if (x < RIGHT_END_X) {
        Hide(buttonTutorialRMove);
    } else {
        Show(buttonTutorialLMove);
        Show(buttonTutorialRMove);
    }
}

float UITutorial::GetLeftTarget(float x) {
    return x > -PAGE_WIDTH ? 0.0f : x + PAGE_WIDTH;
}

float UITutorial::GetRightTarget(float x) {
    return x < -PAGE_WIDTH ? LAST_PAGE_X : x - PAGE_WIDTH;
}

void UITutorial::OnClickLeft() {
    if (const engine::RectTransform* content = transformContent.Get())
        SlideTo(GetLeftTarget(content->GetLocalPosition().x));
}

void UITutorial::OnClickRight() {
    if (const engine::RectTransform* content = transformContent.Get())
        SlideTo(GetRightTarget(content->GetLocalPosition().x));
}

void UITutorial::SlideTo(float x) {
    engine::RectTransform* content = transformContent.Get();
    // The slide under way gives way to the new one, which starts where the strip is now.
    engine::Tweens::Kill(content);
    engine::Tweens::LocalMoveX(content, x, SLIDE_TIME);
}

}  // namespace twofold
