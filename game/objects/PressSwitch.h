#pragma once

#include <string>

#include "engine/core/Object.h"
#include "game/core/Ability.h"

namespace twofold {

class PressSwitchBase;

// The plate of a press switch (PRESSSWITCH), a child image of its base: a Switch whose sensor
// (80 x 40 px, 40 px below the plate's centre) is pressed by bodies standing on the base. Its
// body has every motion frozen so that its sensor also meets static tiles. The "switch_b_cube"
// kind swaps its roles in the inside world; the "switch_c_cube" kind never does.
class PressSwitch : public Ability {
  public:
    PressSwitch() { abilityType = AbilityType::PRESSSWITCH; }

    // Ensures the plate's Switch, its frames, sensor and frozen body.
    void OnAdd(Actor* actor) override;
    void OnChangeToInsideWorld() override;
    void OnChangeToOutsideWorld() override;

    // The base's sprite is not laserPressSwitchSpriteName.
    bool IsSetReverse() const;
    // Reversible kind only: the plate turns to the empty state of that world (its triggers
    // follow) and shows the released look; bodies on it press it again on the next steps.
    void SetReverse(bool isReverse);
    // Null once the base's actor is gone.
    PressSwitchBase* GetPressSwitchBase() const;
    void SetPressSwitchBase(PressSwitchBase* base);

    // The plate's part of the switch's on and off looks, after its frames have started:
    // pressed plays forward at speed 100, released always backwards at 1; the base's glow by
    // kind and the plate's sound (silent on the town map).
    void PlayPressedLook();
    void PlayReleasedLook();

    // The actor of the base that made this plate.
    engine::Ref<Actor> pressSwitchBase;
    std::string laserPressSwitchSpriteName = "switch_c_cube";

  private:
    void PlaySound() const;
};

}  // namespace twofold
