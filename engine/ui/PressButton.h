#pragma once

#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UIEvent.h"

namespace engine {

// A button that fires the moment a pointer goes down on it (or on a child), even when the
// finger then slides off; it has no release, click or drag handling and no look of its own.
class PressButton : public Component, public IPointerDownHandler {
  public:
    PressButton() = default;
    PressButton(const PressButton& other) = default;
    ENGINE_CLONEABLE(PressButton)

    void OnCreate() override;

    Event<>& OnClick() { return onClick_; }

    void OnPointerDown(const PointerEventData& data) override;

  private:
    Event<> onClick_;
};

}  // namespace engine
