#pragma once

#include <string>

#include "engine/core/Object.h"
#include "game/core/Ability.h"

namespace twofold {

class PressSwitch;

// The solid base of a press switch (PRESSSWITCHBASE): makes its plate once, keeps the plate's
// config equal to its own and releases a plate left empty whose state went stale.
class PressSwitchBase : public Ability {
  public:
    PressSwitchBase() { abilityType = AbilityType::PRESSSWITCHBASE; }

    // A solid collider, then the plate.
    void OnAdd(Actor* actor) override;
    // CheckConfig, then FixBug_SwitchProblem.
    void Tick() override;
    void OnGameStateEnterStart() override;

    // The plate image pressSwitchName at (0, 27) base units, scale one, with its own actor and
    // PRESSSWITCH; nothing once it exists. The kind that never reverses starts glowing.
    void CreatPressButton();
    // The plate's actor; null before the plate exists or once it is gone.
    Actor* GetPressSwitchActor() const { return pressSwitch.Get(); }
    // The plate's ability; null as GetPressSwitchActor.
    PressSwitch* GetPressSwitch() const;
    // The base glow: "<base name>_on_" looping from the Scene atlas.
    void PlayTurnOnAnimaton();
    // The glow stopped, the base's own sprite shown.
    void PlayTurnOffAnimation();
    void CheckConfig();
    // With nothing left on the plate: a plate that is on (not reversed) turns off unless another
    // switch of its id is on; then a reversed plate that is off turns on when every other switch
    // of its id is on.
    void FixBug_SwitchProblem();
    void PlayLightAnimation();

    // The plate's actor, a child of this base's object.
    engine::Ref<Actor> pressSwitch;
    std::string pressSwitchName = "switch_b_01";
    std::string lightAnimationName = "light_up_switch_pop_laser_";

  private:
    // The actor's name without "(Clone)".
    std::string BaseName() const;
};

}  // namespace twofold
