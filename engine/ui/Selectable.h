#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

class Graphic;

// Base of the pressable controls (buttons, toggles, sliders, input fields): an interactable
// flag, a target graphic and an optional colour tint that follows the pointer (normal,
// highlighted while a pointer is over it, pressed while held, disabled). A control reacts only
// while it is interactable and no CanvasGroup above it forbids interaction. Making one asks
// for the event system, so canvases with controls get pointer events.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
  public:
    struct ColorBlock {
        Color normal = Color::White();
        Color highlighted = Color(0.96f, 0.96f, 0.96f, 1.0f);
        Color pressed = Color(0.78f, 0.78f, 0.78f, 1.0f);
        Color disabled = Color(0.78f, 0.78f, 0.78f, 0.5f);
    };

    Selectable() = default;
    Selectable(const Selectable& other);
    ENGINE_CLONEABLE(Selectable)

    void OnCreate() override;
    void OnHidden() override;
    void LateTick() override;

    bool GetInteractable() const { return interactable_; }
    void SetInteractable(bool on);
    // Own flag, active and enabled, and every CanvasGroup above allows interaction.
    bool IsInteractable() const;

    // Defaults to the first Graphic on the same object when first needed.
    Graphic* GetTargetGraphic() const;
    void SetTargetGraphic(Graphic* graphic);

    // Off by default: the target graphic's colour is left alone.
    bool GetColorTint() const { return colorTint_; }
    void SetColorTint(bool on);
    const ColorBlock& GetColors() const { return colors_; }
    void SetColors(const ColorBlock& colors);

    bool IsPressed() const { return pressCount_ > 0; }
    bool IsHighlighted() const { return hoverCount_ > 0; }

    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;
    void OnPointerEnter(const PointerEventData& data) override;
    void OnPointerExit(const PointerEventData& data) override;

  protected:
    void ApplyTint();

  private:
    bool interactable_ = true;
    Ref<Graphic> targetGraphic_;
    bool colorTint_ = false;
    ColorBlock colors_;
    int pressCount_ = 0;  // pointers holding it
    int hoverCount_ = 0;  // pointers over it
};

}  // namespace engine
