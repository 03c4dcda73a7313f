#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Object.h"
#include "game/core/BaseBehaviour.h"
#include "game/flow/CommonLoadType.h"

namespace engine {
class Button;
class GameObject;
class Slider;
class Text;
}  // namespace engine

namespace twofold {

// The modal progress and message panel of a page. In progress mode a slider creeps toward the
// current task's share; in message mode a text with up to two action buttons (red, green) that
// never close the panel themselves. A close button appears once a stage has lasted over 30 s.
// The type passed to Show owns the panel until the next Show: the operations keyed by a type act
// only while it is the owner, and QUIT_GAME, once owner, is never replaced. Runs on unscaled
// time, so it moves during a pause. Main thread only.
class CommonLoading : public BaseBehaviour {
  public:
    // A stage without any call of the panel gets the close button after this long (s).
    static constexpr float CLOSE_BUTTON_AFTER = 30.0f;
    // Share of a task the slider creeps to before the task is done.
    static constexpr float TASK_SHARE = 0.7f;
    // ContinueLoading puts the slider this far (in tasks) below the current task's end.
    static constexpr float CONTINUE_BACK = 0.9f;

    CommonLoading() = default;
    CommonLoading(const CommonLoading& other) = default;
    ENGINE_CLONEABLE(CommonLoading)

    // An inactive panel "CommonLoading" under `parent` with its slider "SliderProcess" (0..1,
    // with the waiting dots "TextWaitting"), text "TextContent", close button
    // "BtnCloseCommonLoading" and action buttons "BtnLeftRed" and "BtnRightGreen" (each with its
    // caption "Text").
    static CommonLoading* CreatPanel(engine::GameObject* parent);

    // Connects the close button to Hide (the first time the panel is active).
    void OnBegin() override;
    // While shown: the slider creeps up to curTaskIndex * 0.7 / taskCount at sliderSpeed per
    // second, and the stage clock runs toward the close button.
    void Tick() override;

    // Progress mode for `loadType`, which becomes the owner; refused while QUIT_GAME owns it.
    void Show(CommonLoadType loadType, int taskCount, const std::string& firstTaskContent,
              float speed);
    // Message mode; the owner stays (loadType is not stored), and refused while QUIT_GAME owns
    // the panel. A button shows, with its caption, only with an action.
    void ShowAsTipPanel(CommonLoadType loadType, const std::string& content,
                        const std::string& redBtnName, const std::string& greenBtnName,
                        std::function<void()> redClick, std::function<void()> greenClick,
                        bool showCloseBtn);
    // The next task: the slider may creep on; the text changes when one is given.
    void SetNextTask(CommonLoadType loadType, const std::optional<std::string>& newContent);
    // Slider full and `finishContent` shown; then hidden (close) or left with its close button.
    void FinishAllTask(CommonLoadType loadType, const std::string& finishContent, bool close);
    // The creep stops with `failMsg`; then the panel is deactivated (hide) or its close button
    // shown or hidden by showCloseBtn.
    void LoadingFail(CommonLoadType loadType, const std::string& failMsg, bool showCloseBtn,
                     bool hide);
    // A retry: close button hidden, the text changed when one is given, the slider back to
    // (curTaskIndex - 0.9) / taskCount, creeping again, the panel shown.
    void ContinueLoading(CommonLoadType loadType, const std::optional<std::string>& continueStr);
    // Stops the creep and deactivates the panel; the owner stays.
    void Hide();

    CommonLoadType GetCurLoadType() const { return curLoadType; }

    engine::Ref<engine::Slider> sliderProcess;
    engine::Ref<engine::Text> textContent;
    engine::Ref<engine::Button> btnCloseCommonLoading;
    engine::Ref<engine::Button> btnLeftRed;
    engine::Ref<engine::Button> btnRightGreen;
    bool isLoading = false;
    int taskCount = 1;
    int curTaskIndex = 1;
    float sliderSpeed = 1.0f;
    CommonLoadType curLoadType = CommonLoadType::Null;
    // Seconds spent in the current stage.
    float thisStageTime = 0.0f;

  private:
    void SetCloseButton(bool isShow);
    bool IsCloseButtonShown() const;
    void SetContent(const std::string& text);
    void SetSliderShown(bool isShow);
    void SetSliderValue(float value);
    // Shown with its caption and action when there is one, else hidden; old actions removed.
    static void SetActionButton(engine::Button* button, const std::string& caption,
                                std::function<void()> click);
};

}  // namespace twofold
