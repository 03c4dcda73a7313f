#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "game/core/BaseBehaviour.h"

namespace engine {
class Button;
class Canvas;
class CanvasScaler;
}  // namespace engine

namespace twofold {

class MyButton;
class UIRoot;

// Base of every screen: a component on a canvas object that wires every active button below it
// to its own OnClick / OnClickMyButton, so subclasses dispatch by the button's object name.
// Pages are found and reached through the scene roots (UIRoot, UIRootMain). Main thread only.
class UIPage : public BaseBehaviour {
  public:
    UIPage() = default;
    // A copy is unwired and unbound; its own OnBegin wires it again.
    UIPage(const UIPage& other);
    ENGINE_CLONEABLE(UIPage)

    // Takes the game-scene root (null in the start scene), then runs InitPage.
    void OnBegin() override;
    // Removes this page's listeners from the buttons that outlive it.
    void OnDestroyed() override;

    // Activates the page object unless the page is already showing; then nothing at all.
    virtual void Show();
    // Deactivates the page object when the page is showing.
    virtual void Close();
    // The flag Show and Close keep, not the object's real activity.
    virtual bool IsShowing() const;
    // InitButton, then takes the canvas of the page's own object. Subclasses call it first.
    virtual void InitPage();
    // Collects the active Buttons and MyButtons of the page object and its descendants, in
    // hierarchy order, and connects them to OnClick / OnClickMyButton. Calling it again
    // replaces the earlier wiring, so no button reports twice.
    virtual void InitButton();
    // Every click of a registered Button; empty here.
    virtual void OnClick(engine::Button* button);
    // Every press of a registered MyButton; empty here.
    virtual void OnClickMyButton(MyButton* myButton);
    // The first registered button whose object name equals buttonName exactly; null when none
    // or before InitButton.
    virtual engine::Button* GetButton(std::string_view buttonName) const;
    virtual MyButton* GetMyButton(std::string_view buttonName) const;
    // The registered lists, null before InitButton; entries test false once destroyed.
    virtual const std::vector<engine::Ref<engine::Button>>* GetButtons() const;
    virtual const std::vector<engine::Ref<MyButton>>* GetMyButtons() const;

    // World space (true) or camera-rendered screen space (false); only when the page has a
    // canvas and its mode differs.
    void SetCanvasWorldSpace(bool isSet);
    bool IsCanvasWorldSpace() const;
    engine::Canvas* GetCanvas() const;
    // The scaler of the page's own object, looked up on first request and kept.
    engine::CanvasScaler* GetCanvasScaler();

  protected:
    std::optional<std::vector<engine::Ref<engine::Button>>> buttons;
    std::optional<std::vector<engine::Ref<MyButton>>> myButtons;
    bool isShowing = true;
    engine::Ref<UIRoot> uiRoot;
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::CanvasScaler> canvasScaler;

  private:
    void UnwireButtons();

    // Listener ids on the registered buttons, parallel to buttons / myButtons.
    std::vector<int> buttonListeners;
    std::vector<int> myButtonListeners;
};

}  // namespace twofold
