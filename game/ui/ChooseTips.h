#pragma once

#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "game/core/BaseBehaviour.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace twofold {

// The question box of a page: a text, an OK button that runs only the action given last (it
// does not close the box: the action does) and a cancel button that closes it. Main thread
// only.
class ChooseTips : public BaseBehaviour {
  public:
    ChooseTips() = default;
    ChooseTips(const ChooseTips& other) = default;
    ENGINE_CLONEABLE(ChooseTips)

    // An inactive panel "ChooseTips" under `parent` with its text "TextTips" and the buttons
    // "ButtonOK" and "ButtonCancel".
    static ChooseTips* CreatPanel(engine::GameObject* parent);

    // Connects the cancel button to HideChooseTip (the first time the panel is active).
    void OnBegin() override;

    // Shows `content`; OK then runs okBtnListener alone (nothing when empty). showTwoBtn has no
    // effect: the cancel button stays as the scene left it.
    void ShowChooseTip(const std::string& content, bool showTwoBtn,
                       std::function<void()> okBtnListener);
    void HideChooseTip();

    engine::Ref<engine::Button> buttonCancel;
    engine::Ref<engine::Button> buttonOK;
    engine::Ref<engine::Text> textTips;
};

}  // namespace twofold
