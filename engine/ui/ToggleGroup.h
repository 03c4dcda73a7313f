#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {

class Toggle;

// Keeps at most one of its active toggles on. Unless switching off is allowed, one stays on:
// when the group begins with none on, its first toggle is turned on.
class ToggleGroup : public Component {
  public:
    ToggleGroup() = default;
    // The copy has no members; copied toggles join it when they become active.
    ToggleGroup(const ToggleGroup& other);
    ENGINE_CLONEABLE(ToggleGroup)

    void OnBegin() override;

    bool GetAllowSwitchOff() const { return allowSwitchOff_; }
    void SetAllowSwitchOff(bool on) { allowSwitchOff_ = on; }

    bool AnyTogglesOn() const;
    // The members that are on, in joining order.
    std::vector<Toggle*> ActiveToggles() const;
    // Turns every member off (with their events), whatever allowSwitchOff says.
    void SetAllTogglesOff();
    // Turns the first member on when none is and switching off is not allowed.
    void EnsureValidState();

    // Called by Toggle.
    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);
    // Turns every member except `toggle` off.
    void NotifyToggleOn(Toggle* toggle, bool notify = true);

    bool Contains(const Toggle* toggle) const;

  private:
    std::vector<Ref<Toggle>> toggles_;
    bool allowSwitchOff_ = false;
};

}  // namespace engine
