#pragma once

#include "engine/ui/EventHandlers.h"
#include "engine/ui/UIEvent.h"
#include "game/core/BaseBehaviour.h"

namespace twofold {

// The game's press button: fires `m_OnClick` the moment a pointer goes down on its object (or
// on a child without a handler of its own), even when the finger then slides off. No release,
// click or drag handling; the look comes from the images on its object.
class MyButton : public BaseBehaviour, public engine::IPointerDownHandler {
  public:
    MyButton() = default;
    // A copy starts without listeners: they belong to whoever wired the original.
    MyButton(const MyButton& other) = default;
    ENGINE_CLONEABLE(MyButton)

    void OnCreate() override;
    void OnPointerDown(const engine::PointerEventData& data) override;
    // Raises `m_OnClick`.
    void OnPress();

    engine::Event<> m_OnClick;
};

}  // namespace twofold
