#pragma once

#include <string_view>

#include "engine/core/Object.h"
#include "game/ui/UIPage.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace twofold {

// The touch-control page laid over a level: the direction pad (arrows, joystick or invisible
// skin) and the eight HUD buttons, whose presses (pointer down) it turns into input commands.
// Which buttons show and which are dimmed is the level page's decision. Main thread only.
class UIPagePhonePart : public UIPage {
  public:
    UIPagePhonePart() = default;
    UIPagePhonePart(const UIPagePhonePart& other) = default;
    ENGINE_CLONEABLE(UIPagePhonePart)

    // Wires the HUD buttons, then CheckAD.
    void InitPage() override;
    // Skins the pad and the Action / Jump / Memory buttons for GameData::joyStickMode (0 arrows,
    // 1 joystick, 2 invisible); any other mode leaves the current skin.
    void CheckButtonMode();
    // Enables the AD button and hides its tip picture.
    void CheckAD();
    // Dispatches a HUD press by the button's object name; unknown names and presses while the
    // mechanic detail page shows are ignored.
    void OnClickMyButton(MyButton* myButton) override;
    // The phone's back key: only "ButtonPause" acts, as a press of that button would.
    void OnClickMyButton(std::string_view name);

    // Scene wiring (set by the scene builder).
    engine::Ref<engine::Image> imageButtonADTip;
    engine::Ref<engine::Image> imageLeft1;
    engine::Ref<engine::Image> imageRight1;
    engine::Ref<engine::Image> imageMiddle;
    engine::Ref<engine::Image> imageDirButtonBG;
    engine::Ref<engine::Image> imageButtonJump;
    engine::Ref<engine::Image> imageButtonMemory;
    engine::Ref<engine::Image> imageButtonAction;
    engine::Ref<engine::GameObject> goDirBG0;

  private:
    void Dispatch(std::string_view name);
    void OnClickPause();
    void OnClickAD();
};

}  // namespace twofold
