/*
 * Keeps an on/off state, its check graphic and its group in step. Clicks and setters go through
 * Set, which asks the group before switching off and tells it after switching on. Membership
 * follows visibility: a toggle joins when shown and leaves when hidden or destroyed.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::OnShown() {
    ShowCheck();
    if (ToggleGroup* g = group_.Get()) {
        g->RegisterToggle(this);
        if (isOn_) g->NotifyToggleOn(this);
    }
}

void Toggle::OnHidden() {
    Selectable::OnHidden();
    if (ToggleGroup* g = group_.Get()) g->UnregisterToggle(this);
}

void Toggle::OnDestroyed() {
    if (ToggleGroup* g = group_.Get()) g->UnregisterToggle(this);
}

void Toggle::SetIsOn(bool on) {
    Set(on, true);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    Set(on, false);
}

void Toggle::SetCheckGraphic(Graphic* graphic) {
    checkGraphic_ = graphic;
    ShowCheck();
}

// Passing the current group again moves the toggle to the end of the joining order.
void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = group_.Get()) old->UnregisterToggle(this);
    group_ = group;
    if (group && GetGameObject() && GetGameObject()->ActiveInHierarchy()) {
        group->RegisterToggle(this);
        if (isOn_) group->NotifyToggleOn(this);
    }
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) Set(!isOn_, true);
}

// The state changes before anyone is told, so listeners of the members being turned off already
// see this one on. Their events come before its own.
void Toggle::Set(bool on, bool notify, bool force) {
    if (on == isOn_) return;
    ToggleGroup* g = group_.Get();
    const bool member = g && g->Contains(this);
    if (!on && member && !force && !g->GetAllowSwitchOff()) return;
    isOn_ = on;
    ShowCheck();
    if (on && member) g->NotifyToggleOn(this, notify);
    if (notify) onValueChanged_.Invoke(on);
}

void Toggle::ShowCheck() {
    if (Graphic* check = checkGraphic_.Get()) check->SetAlpha(isOn_ ? 1.0f : 0.0f);
}

}  // namespace engine
