#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/core/Ability.h"

namespace twofold {

// The level-object ability of type SWITCH; made by the ability factory. For now only its lock,
// its on flag and the objects on its trigger as plain fields; turning, animations and the
// trigger region arrive with the level objects.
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

    bool isLocked = false;
    bool isOn = false;
    std::vector<engine::Ref<engine::GameObject>> gameObjectsOnTrigger;
};

}  // namespace twofold
