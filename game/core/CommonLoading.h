#pragma once

#include <string>

#include "engine/core/Object.h"
#include "game/core/BaseBehaviour.h"
#include "game/core/CommonLoadType.h"

namespace engine {
class Button;
class GameObject;
class Slider;
class Text;
}  // namespace engine

namespace twofold {

// The modal progress panel of a page: a slider that creeps toward the current task's share, a
// text and a close button that appears once a stage has lasted over 30 s. The operations keyed
// by a load type act only while that type owns the panel. Runs on unscaled time, so it moves
// during a pause. Main thread only.
// TODO(wire): the message mode (ShowAsTipPanel with its red and green buttons), SetNextTask,
// LoadingFail and ContinueLoading, with the pages that call them.
class CommonLoading : public BaseBehaviour {
  public:
    // A stage without any call of the panel gets the close button after this long (s).
    static constexpr float CLOSE_BUTTON_AFTER = 30.0f;

    CommonLoading() = default;
    CommonLoading(const CommonLoading& other) = default;
    ENGINE_CLONEABLE(CommonLoading)

    // An inactive panel "CommonLoading" under `parent` with its slider "SliderProcess" (0..1),
    // text "TextContent" and close button "BtnCloseCommonLoading".
    static CommonLoading* CreatPanel(engine::GameObject* parent);

    // Connects the close button to Hide (the first time the panel is active).
    void OnBegin() override;
    // While shown: the slider creeps up to curTaskIndex * 0.7 / taskCount at sliderSpeed per
    // second, and the stage clock runs toward the close button.
    void Tick() override;

    // Progress mode for `loadType`, which becomes the owner; refused while QUIT_GAME owns it.
    void Show(CommonLoadType loadType, int taskCount, const std::string& firstTaskContent,
              float speed);
    // Slider full and `finishContent` shown; then hidden (close) or left with its close button.
    void FinishAllTask(CommonLoadType loadType, const std::string& finishContent, bool close);
    // Stops the creep and deactivates the panel; the owner stays.
    void Hide();

    CommonLoadType GetCurLoadType() const { return curLoadType; }

    engine::Ref<engine::Slider> sliderProcess;
    engine::Ref<engine::Text> textContent;
    engine::Ref<engine::Button> btnCloseCommonLoading;
    bool isLoading = false;
    int taskCount = 1;
    int curTaskIndex = 1;
    float sliderSpeed = 1.0f;
    CommonLoadType curLoadType = CommonLoadType::Null;
    // Seconds spent in the current stage.
    float thisStageTime = 0.0f;

  private:
    void SetCloseButton(bool isShow);
    void SetContent(const std::string& text);
};

}  // namespace twofold
