#pragma once

#include <string>

#include "game/core/Ability.h"

namespace twofold {

// A receiver of the switch network (TRIGGER) on a laser, bubble gun, TV block or flag: turning
// on syncs every switch of its id (the whole config, parsed again at every use) and drives the
// first of those it carries. Main thread only.
class Trigger : public Ability {
  public:
    Trigger() { abilityType = AbilityType::TRIGGER; }

    // Nothing when already on; else the same-id switches that are off turn on (no trigger fired
    // again), the look, the dispatch, then the flag.
    void TurnOn();
    // The mirror of TurnOn.
    void TurnOff();
    bool IsOn() const { return isOn; }
    // Writes the flag; on a TV actor the TV's dispatch of the new state runs as well.
    void SetIsOn(bool value);

    // The config parsed leniently into triggerID; 0 when it is no whole number in int range.
    void GetID();
    int GetTriggerID();
    void SetTriggerID(int id) { triggerID = id; }

    void SetTurnOnAnimation(std::string name, bool isLoop) {
        turnOnAnimationName = std::move(name);
        isLoopTurnOnAnimation = isLoop;
    }
    void SetTurnOffAnimation(std::string name, bool isLoop, bool isReverse) {
        turnOffAnimationName = std::move(name);
        isLoopTurnOffAnimation = isLoop;
        isReverseOffAnimation = isReverse;
    }
    void SetIsContinueAnimationAtTurnOff(bool value) { isContinueAnimationAtTurnOff = value; }
    bool GetIsContinueAnimationAtTurnOff() const { return isContinueAnimationAtTurnOff; }

    void PlayerTurnOnAnimation();
    void PlayerTurnOffAnimation();
    // The first of BUBBLEGUN > LASER > TV > FLAG on the actor acts.
    void OnTurnOn();
    void OnTurnOff();

    bool isOn = false;
    int triggerID = -1;
    std::string turnOnAnimationName;
    std::string turnOffAnimationName;
    bool isLoopTurnOnAnimation = false;
    bool isLoopTurnOffAnimation = false;
    bool isContinueAnimationAtTurnOff = false;
    bool isReverseOffAnimation = false;
};

}  // namespace twofold
