#pragma once

#include "engine/core/Object.h"
#include "engine/ui/EventHandlers.h"
#include "game/core/BaseBehaviour.h"

namespace engine {
class Image;
}  // namespace engine

namespace twofold {

// The pad's left button: holds the input controller's left flag while a pointer is over its
// area (a touch that starts on it or slides onto it); showing or hiding it clears the flag.
class LeftDirButton : public BaseBehaviour,
                      public engine::IPointerEnterHandler,
                      public engine::IPointerExitHandler,
                      public engine::IPointerUpHandler {
  public:
    LeftDirButton() = default;
    LeftDirButton(const LeftDirButton& other) = default;
    ENGINE_CLONEABLE(LeftDirButton)

    void OnShown() override;
    void OnHidden() override;
    // The canvas's pointer events, handed to the three handlers below.
    void OnPointerEnter(const engine::PointerEventData& data) override;
    void OnPointerExit(const engine::PointerEventData& data) override;
    void OnPointerUp(const engine::PointerEventData& data) override;
    // A pointer entered the area: the direction is held and lit.
    void OnHoverEnter();
    // The pointer was lifted or left the area: the direction is let go.
    void OnRelease();
    void OnHoverExit();

    // The pad's left-lit, right-lit and neutral pictures (scene wiring).
    engine::Ref<engine::Image> imageLeft;
    engine::Ref<engine::Image> imageRight;
    engine::Ref<engine::Image> imageMid;
};

}  // namespace twofold
