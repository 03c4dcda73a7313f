#pragma once

#include "engine/ui/EventHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

// A canvas button: raises its click event on a completed click (press and release over it
// without a drag) while interactable.
class Button : public Selectable, public IPointerClickHandler {
  public:
    Button() = default;
    Button(const Button& other) = default;
    ENGINE_CLONEABLE(Button)

    Event<>& OnClick() { return onClick_; }

    void OnPointerClick(const PointerEventData& data) override;

  private:
    Event<> onClick_;
};

}  // namespace engine
