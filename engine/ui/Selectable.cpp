/*
 * Tracks how many pointers hold or hover over a control and turns that, with its interactable
 * state, into a tint on the target graphic. Setters and pointer handlers change their state first
 * and then call ApplyTint, which works the colour out afresh, so no earlier tint has to be undone.
 * Tinting does nothing while it is switched off or no graphic is found.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

namespace engine {

// The press and hover counts are left out, so a copy made during a press starts unpressed.
Selectable::Selectable(const Selectable& other)
    : Component(other),
      IPointerDownHandler(other),
      IPointerUpHandler(other),
      IPointerEnterHandler(other),
      IPointerExitHandler(other),
      interactable_(other.interactable_),
      targetGraphic_(other.targetGraphic_),
      colorTint_(other.colorTint_),
      colors_(other.colors_) {}

void Selectable::OnCreate() {
    EventSystem::Current();
    ApplyTint();
}

void Selectable::OnHidden() {
    // Pointers lose track of a hidden control; it comes back unpressed.
    pressCount_ = 0;
    hoverCount_ = 0;
    ApplyTint();
}

void Selectable::LateTick() {
    // CanvasGroup changes are not announced, so the tint is checked once per frame.
    ApplyTint();
}

void Selectable::SetInteractable(bool on) {
    interactable_ = on;
    ApplyTint();
}

bool Selectable::IsInteractable() const {
    return interactable_ && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(GetGameObject());
}

Graphic* Selectable::GetTargetGraphic() const {
    if (Graphic* g = targetGraphic_.Get()) return g;
    // The fallback is not stored, so it is looked up again on each call.
    return GetComponent<Graphic>();
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    targetGraphic_ = graphic;
    ApplyTint();
}

void Selectable::SetColorTint(bool on) {
    colorTint_ = on;
    ApplyTint();
}

void Selectable::SetColors(const ColorBlock& colors) {
    colors_ = colors;
    ApplyTint();
}

void Selectable::ApplyTint() {
    if (!colorTint_) return;
    Graphic* g = GetTargetGraphic();
    if (!g) return;
    // The order sets the priority: disabled beats pressed, and pressed beats highlighted.
    if (!IsInteractable()) {
        g->SetColor(colors_.disabled);
    } else if (IsPressed()) {
        g->SetColor(colors_.pressed);
    } else if (IsHighlighted()) {
        g->SetColor(colors_.highlighted);
    } else {
        g->SetColor(colors_.normal);
    }
}

void Selectable::OnPointerDown(const PointerEventData&) {
    ++pressCount_;
    ApplyTint();
}

void Selectable::OnPointerUp(const PointerEventData&) {
    // OnHidden may already have zeroed the count. If a late release took it to -1, the next press
    // would only reach 0 and not show as pressed.
    if (pressCount_ > 0) --pressCount_;
    ApplyTint();
}

void Selectable::OnPointerEnter(const PointerEventData&) {
    ++hoverCount_;
    ApplyTint();
}

void Selectable::OnPointerExit(const PointerEventData&) {
    if (hoverCount_ > 0) --hoverCount_;
    ApplyTint();
}

}  // namespace engine
