/*
 * Builds the modal progress panel in code and drives it one stage at a time. CreatPanel assembles
 * the objects and returns the panel hidden; Show names a load type as owner, resets slider, clock
 * and close button, and activates it. Tick moves the slider toward the current task's ceiling and
 * counts stage time. FinishAllTask, accepted from the owner alone, fills the slider and either
 * hides the panel or offers the close button.
 */
#include "game/core/CommonLoading.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/UIUtils.h"

namespace twofold {

namespace {
constexpr engine::Vector2 PANEL_SIZE{1000.0f, 320.0f};  // px
constexpr engine::Vector2 SLIDER_SIZE{800.0f, 30.0f};   // px
constexpr engine::Vector2 CLOSE_SIZE{80.0f, 80.0f};     // px
constexpr int TEXT_SIZE = 40;                           // px
// Share of a task the slider creeps to before the task is done.
constexpr float TASK_SHARE = 0.7f;
}  // namespace

CommonLoading* CommonLoading::CreatPanel(engine::GameObject* parent) {
    engine::GameObject* object = engine::GameObject::CreateUI("CommonLoading", parent);
    object->GetRectTransform()->SetSizeDelta(PANEL_SIZE);
    object->AddComponent<engine::Image>()->SetColor({0.0f, 0.0f, 0.0f, 0.8f});
    auto* panel = object->AddComponent<CommonLoading>();

    engine::GameObject* sliderObject = engine::GameObject::CreateUI("SliderProcess", object);
    sliderObject->GetRectTransform()->SetSizeDelta(SLIDER_SIZE);
    sliderObject->GetRectTransform()->SetAnchoredPosition({0.0f, -80.0f});
    engine::GameObject* fill = UIUtils::CreateStretched("Fill", sliderObject);
    fill->AddComponent<engine::Image>();
    auto* slider = sliderObject->AddComponent<engine::Slider>();
    slider->SetFillRect(fill->GetRectTransform());
    // Not interactable, so the user cannot drag it; Show, Tick and FinishAllTask set its value.
    slider->SetInteractable(false);
    panel->sliderProcess = slider;

    engine::GameObject* textObject = engine::GameObject::CreateUI("TextContent", object);
    textObject->GetRectTransform()->SetSizeDelta({PANEL_SIZE.x, 120.0f});
    textObject->GetRectTransform()->SetAnchoredPosition({0.0f, 40.0f});
    auto* text = textObject->AddComponent<engine::Text>();
    text->SetFontSize(TEXT_SIZE);
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    panel->textContent = text;

    engine::GameObject* close = engine::GameObject::CreateUI("BtnCloseCommonLoading", object);
    engine::RectTransform* rect = close->GetRectTransform();
    // Both anchors at (1, 1) pin the button to the panel's top right corner; as they coincide, the
    // size delta is its whole size, 80 x 80.
    rect->SetAnchorMin({1.0f, 1.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    rect->SetSizeDelta(CLOSE_SIZE);
    auto* button = close->AddComponent<engine::Button>();
    button->SetTargetGraphic(close->AddComponent<engine::Image>());
    close->SetActive(false);
    panel->btnCloseCommonLoading = button;

    object->SetActive(false);
    return panel;
}

void CommonLoading::OnBegin() {
    if (engine::Button* close = btnCloseCommonLoading.Get())
        close->OnClick().AddListener([this] { Hide(); });
}

void CommonLoading::Tick() {
    const float dt = engine::Time::UnscaledDeltaTime();
    engine::Slider* slider = sliderProcess.Get();
    // Task 1 of 2 gives 1 * 0.7 / 2 = 0.35, a single task 0.7. A count of 0 or less is taken as 1,
    // which keeps the division defined.
    const float ceiling =
        static_cast<float>(curTaskIndex) * TASK_SHARE / static_cast<float>(std::max(taskCount, 1));
    // Tested before the step, so the last step may pass the ceiling by up to dt * sliderSpeed.
    if (isLoading && slider && slider->GetValue() < ceiling)
        slider->SetValue(slider->GetValue() + dt * sliderSpeed);
    // The clock stops once past the limit; from then on each tick sets the button active, until
    // Show or FinishAllTask restarts the clock. QUIT_GAME gets no button here.
    if (thisStageTime <= CLOSE_BUTTON_AFTER) {
        thisStageTime += dt;
    } else if (curLoadType != CommonLoadType::QUIT_GAME) {
        SetCloseButton(true);
    }
}

void CommonLoading::Show(CommonLoadType loadType, int count, const std::string& firstTaskContent,
                         float speed) {
    // Hide does not release the owner, so once QUIT_GAME holds the panel, later calls are refused
    // even while it is hidden.
    if (curLoadType == CommonLoadType::QUIT_GAME) return;
    curTaskIndex = 1;
    SetCloseButton(false);
    if (engine::Slider* slider = sliderProcess.Get()) {
        slider->SetValue(0.0f);
        slider->GetGameObject()->SetActive(true);
    }
    curLoadType = loadType;
    isLoading = true;
    taskCount = count;
    sliderSpeed = speed;
    SetContent(firstTaskContent);
    thisStageTime = 0.0f;
    GetGameObject()->SetActive(true);
}

void CommonLoading::FinishAllTask(CommonLoadType loadType, const std::string& finishContent,
                                  bool close) {
    // Drops a late finish from a replaced type: if B was shown after A, A's finish leaves B's
    // progress alone.
    if (loadType != curLoadType) return;
    thisStageTime = 0.0f;
    isLoading = false;
    if (engine::Slider* slider = sliderProcess.Get()) slider->SetValue(1.0f);
    SetContent(finishContent);
    if (close) {
        Hide();
    } else {
        SetCloseButton(true);
    }
}

void CommonLoading::Hide() {
    isLoading = false;
    GetGameObject()->SetActive(false);
}

void CommonLoading::SetCloseButton(bool isShow) {
    if (engine::Button* close = btnCloseCommonLoading.Get())
        close->GetGameObject()->SetActive(isShow);
}

void CommonLoading::SetContent(const std::string& text) {
    if (engine::Text* label = textContent.Get()) label->SetText(text);
}

}  // namespace twofold
