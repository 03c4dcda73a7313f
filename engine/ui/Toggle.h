#pragma once

#include "engine/core/Object.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UIEvent.h"

namespace engine {

// An on / off switch flipped by a click. Its check graphic shows (alpha 1) while on and hides
// (alpha 0) while off. In a group, turning one on turns the others off; turning off the one
// that is on is refused unless the group allows switching off. The value-changed event fires
// on every change, by click or by code.
class Toggle : public Selectable, public IPointerClickHandler {
  public:
    Toggle() = default;
    Toggle(const Toggle& other) = default;
    ENGINE_CLONEABLE(Toggle)

    void OnShown() override;
    void OnHidden() override;
    void OnDestroyed() override;

    bool IsOn() const { return isOn_; }
    void SetIsOn(bool on);
    // The same without value-changed events (also for the group members it turns off).
    void SetIsOnWithoutNotify(bool on);

    Graphic* GetCheckGraphic() const { return checkGraphic_.Get(); }
    void SetCheckGraphic(Graphic* graphic);

    ToggleGroup* GetGroup() const { return group_.Get(); }
    // Leaves the old group; joins the new one while active (turning its others off when on).
    void SetGroup(ToggleGroup* group);

    Event<bool>& OnValueChanged() { return onValueChanged_; }

    void OnPointerClick(const PointerEventData& data) override;

  private:
    friend class ToggleGroup;
    // `force` skips the group's keep-one-on rule (the group turning its others off).
    void Set(bool on, bool notify, bool force = false);
    void ShowCheck();

    bool isOn_ = false;
    Ref<Graphic> checkGraphic_;
    Ref<ToggleGroup> group_;
    Event<bool> onValueChanged_;
};

}  // namespace engine
