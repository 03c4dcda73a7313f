#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/core/Ability.h"

namespace twofold {

// A switch of the switch network (SWITCH): lever and TV switches worked with the action button,
// press plates worked by bodies on their sensor. Turning it on turns on every trigger of its id
// (field 0 of the config, parsed again at every use). Main thread only.
class Switch : public Ability {
  public:
    Switch() { abilityType = AbilityType::SWITCH; }

    // Ensures the actor's collider and makes it a sensor.
    void OnAdd(Actor* actor) override;
    void OnOverlapEnter(engine::Collider2D* other) override;
    void OnOverlapExit(engine::Collider2D* other) override;
    void OnOverlapStay(engine::Collider2D* other) override;
    // On when the config says so.
    void OnGameStateEnterStart() override;
    // Unlocked, off, then on again when the config says so.
    void OnGameStateEnterRestart() override;

    // Nothing while locked or on; else on, the same-id triggers on unless sameIDSwitchON (a
    // trigger's sync), then the look (the off look when reversed) and the lever's light.
    void TurnOn(bool sameIDSwitchON);
    // Nothing while locked, off or not allowed off; else the mirror of TurnOn.
    void TurnOff(bool sameIDSwitchOff);
    bool IsOn() const override { return isOn; }
    // The flag alone: no triggers, no animation, no sound.
    void SetIsOn(bool value) { isOn = value; }
    void SetIsLocked(bool value) { isLocked = value; }
    bool GetIsLocked() const override { return isLocked; }
    // On and off swap their looks (press plates in the inside world).
    void SetReverse(bool value) { isReverse = value; }
    bool GetIsReverse() const { return isReverse; }
    void SetTurnOnAnimation(std::string name) { turnOnAnimationName = std::move(name); }
    void SetTurnOffAnimation(std::string name, bool isReverseOff) {
        turnOffAnimationName = std::move(name);
        isReverseOffAnimation = isReverseOff;
    }

    // Field 0 of the config (fields split by ';'), parsed leniently into switchID; 0 when it is
    // no whole number within the int range, or there is no actor.
    void GetIDs();
    int GetSwitchID();
    void SetSwitchID(int id) { switchID = id; }
    // The config has a field 1 and it parses to exactly 1.
    bool IsDefaultOn() const;
    // Parses a config field the switch network's way: 0 for anything but a whole number.
    static int ParseID(std::string_view text);

    // The on or off look and sound, the state unchanged; nothing without a prefix.
    void PlayerTurnOnAnimation();
    void PlayerTurnOffAnimation();
    void TurnOnTrigger();
    void TurnOffTrigger();

    // The region logic of the switch's kind.
    void OnEnterSwitchRegion(bool isEnter);
    // Whether the collider may work the switch: everything for other switches, bodies for
    // press plates.
    bool IsCanIteraction(const engine::Collider2D* collider) const;
    void AddObjectToList(engine::GameObject* object);
    void RemoveObjectToList(engine::GameObject* object);
    // Drops destroyed, inactive and no-longer-solid entries; true when none remains.
    bool IsNoObjectInRegion();
    // Objects whose colliders are inside the sensor; entries may be destroyed.
    const std::vector<engine::Ref<engine::GameObject>>& GetObjectsInRegion() const override {
        return objectsInRegion;
    }

    bool isOn = false;
    std::string turnOnAnimationName;
    std::string turnOffAnimationName;
    int switchID = 0;
    // TurnOff does nothing while false.
    bool isCanOff = true;
    std::vector<engine::Ref<engine::GameObject>> objectsInRegion;
    bool isReverse = false;
    bool isReverseOffAnimation = false;
    bool isLocked = false;
    bool isPressSwitch = false;

  private:
    // Entry and stay ignore faded jet cubes, polygon-swapped tiles and check points.
    bool IsExcluded(const engine::Collider2D* collider) const;
    void PlayLight() const;
    void PlaySwitchSound() const;
    void RunLeverTutorialHooks() const;
};

}  // namespace twofold
