#pragma once

#include <string>

#include "game/core/Ability.h"

namespace twofold {

// A key: a looping frame animation and the shared pick-up rule with the key effect.
class ObjectInside : public Ability {
  public:
    ObjectInside() { abilityType = AbilityType::OBJECTINSIDE; }

    void OnAdd(Actor* actor) override;

    std::string pickedEffectName = "key_get_";
};

}  // namespace twofold
