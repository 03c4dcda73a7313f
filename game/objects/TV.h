#pragma once

#include <string>

#include "game/core/Ability.h"

namespace twofold {

// The TV block (TV), a receiver two cells square set on the corner of four cells: off it is a
// picture bodies pass through, on it is solid and holds the boxes and jet cubes in its area.
// Its state follows its Trigger.
class TV : public Ability {
  public:
    TV() { abilityType = AbilityType::TV; }

    // Shifted (54, 54) px, its trigger's frames, a 216 x 216 px sensor, the off look.
    void OnAdd(Actor* actor) override;
    // Loops the on or off look once the turn has played.
    void Tick() override;
    void OnGameStateEnterStart() override;
    void OnGameStateEnterRestart() override;

    // On: the area's bodies held, solid, the turn forward, tv_show. Off: pass-through, the turn
    // backwards, the bodies released, tv_hide.
    void SetIsOn(bool value);
    bool GetIsOn() const { return isOn; }

    void PlayTurnAnimation(bool isReverse);
    void PlayOnAnimation();
    void PlayOffAnimation();
    // Holds (true) or releases the boxes and jet cubes whose cells lie in the block's four
    // cells; a body in any switch's sensor is not held.
    void CheckIsExistPushable(bool isFreezeY);
    // The on-at-start flag of the first switch of the trigger's id; false without one.
    bool IsDefaultOn() const;

    std::string turnOnAnimationName = "tv_on_";
    std::string turnOffAnimationName = "tv_off_";
    std::string turnAnimationName = "tv_turn_on_off_";

  private:
    // From the first same-id switch that is on; else, unless one is on at start, off.
    void SetStartState();
    void LoopLook(const std::string& prefix);
    int TriggerID() const;

    bool isOn = false;
};

}  // namespace twofold
