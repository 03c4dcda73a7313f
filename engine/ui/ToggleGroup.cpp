/*
 * Holds the toggles that have joined and enforces the one-on rule by calling back into
 * Toggle::Set. Turning a member on leads to NotifyToggleOn, which forces the others off; those
 * calls pass false, so they do not notify the group again and the exchange ends there.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine {

ToggleGroup::ToggleGroup(const ToggleGroup& other)
    : Component(other), allowSwitchOff_(other.allowSwitchOff_) {}

void ToggleGroup::OnBegin() {
    EnsureValidState();
}

bool ToggleGroup::Contains(const Toggle* toggle) const {
    return std::any_of(toggles_.begin(), toggles_.end(),
                       [toggle](const Ref<Toggle>& t) { return t.Get() == toggle; });
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(),
                       [](const Ref<Toggle>& t) { return t && t->IsOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (const Ref<Toggle>& t : toggles_) {
        if (t && t->IsOn()) out.push_back(t.Get());
    }
    return out;
}

void ToggleGroup::SetAllTogglesOff() {
    // Iterates over a copy because each Set may run listeners that add or remove members.
    const std::vector<Ref<Toggle>> members = toggles_;
    for (const Ref<Toggle>& t : members) {
        if (t) t->Set(false, true, true);
    }
}

void ToggleGroup::EnsureValidState() {
    if (allowSwitchOff_ || AnyTogglesOn()) return;
    for (const Ref<Toggle>& t : toggles_) {
        if (t) {
            t->SetIsOn(true);
            // Leaving at once also matters because SetIsOn runs listeners that may alter the list
            // being looped over.
            return;
        }
    }
}

void ToggleGroup::RegisterToggle(Toggle* toggle) {
    // Entries whose toggle is gone are dropped on each join and leave.
    std::erase_if(toggles_, [](const Ref<Toggle>& t) { return !t; });
    if (toggle && !Contains(toggle)) toggles_.emplace_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
    std::erase_if(toggles_, [toggle](const Ref<Toggle>& t) { return !t || t.Get() == toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool notify) {
    // A copy: the members' listeners may change the group.
    const std::vector<Ref<Toggle>> members = toggles_;
    for (const Ref<Toggle>& t : members) {
        // Members already off return from Set without raising an event.
        if (t && t.Get() != toggle) t->Set(false, notify, true);
    }
}

}  // namespace engine
