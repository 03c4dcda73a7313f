#pragma once

#include <cstdint>

#include "engine/core/NumberFormat.h"
#include "game/core/Ability.h"
#include "game/core/Actor.h"

namespace twofold {

// The level-object ability of type TRIGGER; made by the ability factory.
class Trigger : public Ability {
  public:
    Trigger() { abilityType = AbilityType::TRIGGER; }

    // ---- id ----
    // The id in the actor's config, read as a whole decimal number; a config that is not one
    // leaves the id read last (0 at first).
    int GetTriggerID() {
        int32_t id = 0;
        if (selfActor && engine::NumberFormat::ParseInt(selfActor->GetConfig(), id,
                                                        engine::NumberFormat::Syntax::Strict))
            triggerID = id;
        return triggerID;
    }

    int triggerID = 0;

    // ---- on flag ----
    bool IsOn() const { return isOn; }
    // Writes the flag alone.
    void SetIsOn(bool value) {
        // TODO(wire): on a TV actor the TV's own turn-on or turn-off steps run as well.
        isOn = value;
    }
    bool isOn = false;
};

}  // namespace twofold
