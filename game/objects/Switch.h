#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/core/Ability.h"

namespace twofold {

// The level-object ability of type SWITCH; made by the ability factory. For now its lock, its
// on, reversed and may-go-off flags, the objects on its trigger, its id and the turning that
// drives the same-id triggers; animations and the trigger region arrive with the level objects.
class Switch : public Ability {
  public:
    Switch() { abilityType = AbilityType::SWITCH; }

    bool GetIsLocked() const { return isLocked; }
    bool IsOn() const { return isOn; }
    // Sets the on flag only: no triggers, no animation, no sound.
    void SetIsOn(bool value) { isOn = value; }
    // Scene objects now on the switch's trigger; entries may be destroyed.
    const std::vector<engine::Ref<engine::GameObject>>& GetGameObjectsOnTrigger() const {
        return gameObjectsOnTrigger;
    }
    // On and off swap their looks (press plates in the inside world).
    bool GetIsReverse() const { return isReverse; }
    // Field 0 of the actor's config (fields split by ';'), read leniently; 0 when it is not a
    // whole number or there is no actor.
    int GetSwitchID() const;
    // Nothing while locked or on; else on, the same-id triggers on unless sameIDSwitchON, then
    // the look (the off look when reversed).
    void TurnOn(bool sameIDSwitchON);
    // Nothing while locked, off or not allowed off; else the mirror of TurnOn.
    void TurnOff(bool sameIDSwitchOff);
    // The on or off look and sound, the state unchanged.
    void PlayerTurnOnAnimation();
    void PlayerTurnOffAnimation();

    bool isLocked = false;
    bool isOn = false;
    bool isReverse = false;
    // TurnOff does nothing while false.
    bool isCanOff = true;
    std::vector<engine::Ref<engine::GameObject>> gameObjectsOnTrigger;

  private:
    void SetTriggers(bool isOnTrigger) const;
    void PlayLight() const;
};

}  // namespace twofold
