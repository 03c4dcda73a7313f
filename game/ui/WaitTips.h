#pragma once

#include <string>

#include "engine/core/Object.h"
#include "game/core/BaseBehaviour.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace twofold {

// The small waiting note of a page: a text and a close button on an inactive panel. Main thread
// only.
class WaitTips : public BaseBehaviour {
  public:
    WaitTips() = default;
    WaitTips(const WaitTips& other) = default;
    ENGINE_CLONEABLE(WaitTips)

    // An inactive panel "WaitTips" under `parent` with its text "TextWaitTips" and its close
    // button "ButtonCloseWaitTips".
    static WaitTips* CreatPanel(engine::GameObject* parent);

    // Connects the close button to HideWaitTip (the first time the panel is active).
    void OnBegin() override;

    // Shows `text`, with the close button or without, and activates the panel.
    void ShowWaitTip(const std::string& text, bool isShowCloseBtn);
    void HideWaitTip();

    engine::Ref<engine::Text> textWaitTips;
    engine::Ref<engine::Button> buttonCloseWaitTips;
    bool isShowing = false;
};

}  // namespace twofold
