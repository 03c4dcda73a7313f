/*
 * Builds the waiting panel in code and runs it as a small state machine. Show sets the owner type,
 * the task count and the first text; SetNextTask, LoadingFail, ContinueLoading and FinishAllTask
 * then change it only if their type matches that owner, so late replies of a replaced operation
 * are ignored. Tick moves the slider and the stage clock, which those calls set back to zero. The
 * slider is an estimate of time, not measured progress.
 */
#include "game/flow/CommonLoading.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/look/AtlasHelper.h"
#include "game/ui/UIUtils.h"
#include "game/ui/WaittingText.h"

namespace twofold {

namespace {
constexpr engine::Vector2 PANEL_SIZE{1000.0f, 320.0f};  // px
constexpr engine::Vector2 SLIDER_SIZE{800.0f, 30.0f};   // px
constexpr engine::Vector2 CLOSE_SIZE{80.0f, 80.0f};     // px
constexpr engine::Vector2 ACTION_SIZE{280.0f, 90.0f};   // px
constexpr engine::Vector2 ACTION_POS{220.0f, -100.0f};  // px, the green one; red mirrored
constexpr engine::Vector2 DOTS_SIZE{80.0f, 40.0f};      // px
// 800 / 2 + 50 = 450 from the slider's centre; with a width of 80 the dots span 410 to 490, clear
// of the slider's end at 400 and inside the panel's edge at 500.
constexpr engine::Vector2 DOTS_POS{SLIDER_SIZE.x / 2.0f + 50.0f, 0.0f};  // px, slider space
constexpr int TEXT_SIZE = 40;                                            // px
constexpr engine::Color TRACK_COLOR{0.3f, 0.3f, 0.35f, 1.0f};

// The image is returned so that a button can take it as its target graphic.
engine::Image* PanelImage(engine::GameObject* object, const char* spriteName) {
    auto* image = object->AddComponent<engine::Image>();
    image->SetSprite(AtlasHelper::GetInstance()->GetSprite(AtlasTpye::UIPHONE, spriteName));
    return image;
}

engine::Text* CentredText(const char* name, engine::GameObject* parent, engine::Vector2 size,
                          engine::Vector2 position) {
    engine::GameObject* object = UIUtils::CreatePlaced(name, parent, size, position);
    auto* text = object->AddComponent<engine::Text>();
    text->SetFontSize(TEXT_SIZE);
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    return text;
}

// A button with its caption "Text" below it in the hierarchy, hidden.
engine::Button* ActionButton(const char* name, engine::GameObject* parent, const char* spriteName,
                             engine::Vector2 position) {
    engine::GameObject* object = UIUtils::CreatePlaced(name, parent, ACTION_SIZE, position);
    auto* button = object->AddComponent<engine::Button>();
    button->SetTargetGraphic(PanelImage(object, spriteName));
    CentredText("Text", object, ACTION_SIZE, {0.0f, 0.0f});
    object->SetActive(false);
    return button;
}
}  // namespace

// Builds the hierarchy and fills the component's references as it goes. The other methods check
// these references before use, so a panel lacking one of the parts still works with the rest.
CommonLoading* CommonLoading::CreatPanel(engine::GameObject* parent) {
    engine::GameObject* object = UIUtils::CreatePlaced("CommonLoading", parent, PANEL_SIZE);
    PanelImage(object, "common_loading_bg");
    auto* panel = object->AddComponent<CommonLoading>();

    engine::GameObject* sliderObject =
        UIUtils::CreatePlaced("SliderProcess", object, SLIDER_SIZE, {0.0f, -80.0f});
    UIUtils::CreateStretched("Background", sliderObject)
        ->AddComponent<engine::Image>()
        ->SetColor(TRACK_COLOR);
    engine::GameObject* fill = UIUtils::CreateStretched("Fill", sliderObject);
    fill->AddComponent<engine::Image>();
    auto* slider = sliderObject->AddComponent<engine::Slider>();
    slider->SetFillRect(fill->GetRectTransform());
    // The slider is display only; the player must not be able to drag the progress.
    slider->SetInteractable(false);
    panel->sliderProcess = slider;

    // The moving dots past the slider's end, so they show with it: in progress mode only.
    CentredText("TextWaitting", sliderObject, DOTS_SIZE, DOTS_POS)
        ->GetGameObject()
        ->AddComponent<WaittingText>();

    panel->textContent = CentredText("TextContent", object, {PANEL_SIZE.x, 120.0f}, {0.0f, 40.0f});

    panel->btnLeftRed =
        ActionButton("BtnLeftRed", object, "btn_red", {-ACTION_POS.x, ACTION_POS.y});
    panel->btnRightGreen = ActionButton("BtnRightGreen", object, "btn_green", ACTION_POS);

    engine::GameObject* close = engine::GameObject::CreateUI("BtnCloseCommonLoading", object);
    engine::RectTransform* rect = close->GetRectTransform();
    // With both anchors in the top right corner, the size delta is the button's real size, 80 x
    // 80, and the button follows that corner.
    rect->SetAnchorMin({1.0f, 1.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    rect->SetSizeDelta(CLOSE_SIZE);
    auto* button = close->AddComponent<engine::Button>();
    button->SetTargetGraphic(PanelImage(close, "btn_close"));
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
    // Task 2 of 3 may creep to 2 * 0.7 / 3, about 0.47. The lower bound of 1 avoids a division by
    // zero when the count is 0.
    const float ceiling =
        static_cast<float>(curTaskIndex) * TASK_SHARE / static_cast<float>(std::max(taskCount, 1));
    // The test comes before the step, so the slider can pass the ceiling by up to one frame's
    // step. It then waits until SetNextTask raises the ceiling.
    if (isLoading && slider && slider->GetValue() < ceiling)
        slider->SetValue(slider->GetValue() + dt * sliderSpeed);
    // The clock also runs in message mode, so a message shown without a close button gets one
    // after the same time. Once past the limit it stands still until a call resets it.
    if (thisStageTime <= CLOSE_BUTTON_AFTER) {
        thisStageTime += dt;
    } else if (curLoadType != CommonLoadType::QUIT_GAME && !IsCloseButtonShown()) {
        SetCloseButton(true);
    }
}

void CommonLoading::Show(CommonLoadType loadType, int count, const std::string& firstTaskContent,
                         float speed) {
    // The quit operation keeps the panel to the end; this also turns away a second Show for
    // QUIT_GAME itself.
    if (curLoadType == CommonLoadType::QUIT_GAME) return;
    curLoadType = CommonLoadType::Null;
    isLoading = false;
    sliderSpeed = 1.0f;
    // Tasks count from 1 and the first is already running, so the slider has a ceiling above 0
    // from the start.
    curTaskIndex = 1;
    SetSliderValue(0.0f);
    SetCloseButton(false);

    curLoadType = loadType;
    isLoading = true;
    taskCount = count;
    sliderSpeed = speed;
    SetContent(firstTaskContent);
    thisStageTime = 0.0f;
    // Buttons left from an earlier message are only hidden here; their actions are removed by the
    // next SetActionButton.
    for (engine::Button* button : {btnLeftRed.Get(), btnRightGreen.Get()})
        if (button) button->GetGameObject()->SetActive(false);
    SetSliderShown(true);
    GetGameObject()->SetActive(true);
}

// Switches to a message without touching the task index, the task count or the slider's value, so
// the operation underneath keeps its place.
void CommonLoading::ShowAsTipPanel(CommonLoadType loadType, const std::string& content,
                                   const std::string& redBtnName, const std::string& greenBtnName,
                                   std::function<void()> redClick, std::function<void()> greenClick,
                                   bool showCloseBtn) {
    // Not stored: the operation that showed the panel before keeps reaching it.
    (void)loadType;
    if (curLoadType == CommonLoadType::QUIT_GAME) return;
    thisStageTime = 0.0f;
    isLoading = false;
    SetContent(content);
    SetSliderShown(false);
    SetCloseButton(showCloseBtn);
    SetActionButton(btnLeftRed.Get(), redBtnName, std::move(redClick));
    SetActionButton(btnRightGreen.Get(), greenBtnName, std::move(greenClick));
    GetGameObject()->SetActive(true);
}

// Raises the ceiling but does not move the slider: in a job of 4 tasks the step from task 1 to 2
// lifts it from 0.175 to 0.35. The clock restarts, so the wait for the close button is counted per
// task.
void CommonLoading::SetNextTask(CommonLoadType loadType,
                                const std::optional<std::string>& newContent) {
    if (loadType != curLoadType) return;
    ++curTaskIndex;
    thisStageTime = 0.0f;
    // No value keeps the current text, while an empty string clears it.
    if (newContent) SetContent(*newContent);
}

// The owner type is kept, so a later call with the same type still gets through.
void CommonLoading::FinishAllTask(CommonLoadType loadType, const std::string& finishContent,
                                  bool close) {
    if (loadType != curLoadType) return;
    thisStageTime = 0.0f;
    isLoading = false;
    SetSliderValue(1.0f);
    SetContent(finishContent);
    if (close) {
        Hide();
    } else {
        SetCloseButton(true);
    }
}

// The slider's value and the task index stay as they are, which lets ContinueLoading take up the
// same task again.
void CommonLoading::LoadingFail(CommonLoadType loadType, const std::string& failMsg,
                                bool showCloseBtn, bool hide) {
    if (loadType != curLoadType) return;
    thisStageTime = 0.0f;
    isLoading = false;
    SetContent(failMsg);
    if (hide) {
        GetGameObject()->SetActive(false);
    } else {
        SetCloseButton(showCloseBtn);
    }
}

void CommonLoading::ContinueLoading(CommonLoadType loadType,
                                    const std::optional<std::string>& continueStr) {
    if (loadType != curLoadType) return;
    // Removed because the operation is running again; Tick brings it back if the new attempt also
    // takes too long.
    if (IsCloseButtonShown()) SetCloseButton(false);
    if (continueStr) SetContent(*continueStr);
    thisStageTime = 0.0f;
    // For task 2 of 4 this is (2 - 0.9) / 4 = 0.275, below that task's ceiling of 0.35, so the
    // slider has room to move again.
    SetSliderValue((static_cast<float>(curTaskIndex) - CONTINUE_BACK) /
                   static_cast<float>(std::max(taskCount, 1)));
    isLoading = true;
    // Needed because the failure, or the player, may have hidden the panel.
    GetGameObject()->SetActive(true);
}

// Hides the display only. The operation is not cancelled, and its later calls still reach the
// panel, since the type is unchanged.
void CommonLoading::Hide() {
    isLoading = false;
    GetGameObject()->SetActive(false);
}

void CommonLoading::SetCloseButton(bool isShow) {
    if (engine::Button* close = btnCloseCommonLoading.Get())
        close->GetGameObject()->SetActive(isShow);
}

bool CommonLoading::IsCloseButtonShown() const {
    const engine::Button* close = btnCloseCommonLoading.Get();
    // Reads the button's own flag, not whether it is visible, so the answer also holds while the
    // whole panel is inactive.
    return close && close->GetGameObject()->ActiveSelf();
}

void CommonLoading::SetContent(const std::string& text) {
    if (engine::Text* label = textContent.Get()) label->SetText(text);
}

void CommonLoading::SetSliderShown(bool isShow) {
    if (engine::Slider* slider = sliderProcess.Get()) slider->GetGameObject()->SetActive(isShow);
}

void CommonLoading::SetSliderValue(float value) {
    if (engine::Slider* slider = sliderProcess.Get()) slider->SetValue(value);
}

void CommonLoading::SetActionButton(engine::Button* button, const std::string& caption,
                                    std::function<void()> click) {
    if (!button) return;
    // Old actions go first, even if the button ends up hidden; otherwise a press would also run
    // the action of an earlier message.
    button->OnClick().RemoveAllListeners();
    engine::GameObject* object = button->GetGameObject();
    // An empty function means the message has no such choice, and the caption is then ignored.
    if (!click) {
        object->SetActive(false);
        return;
    }
    object->SetActive(true);
    if (auto* label = object->GetComponentInChildren<engine::Text>()) label->SetText(caption);
    button->OnClick().AddListener(std::move(click));
}

}  // namespace twofold
