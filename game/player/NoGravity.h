#pragma once

#include "game/core/Ability.h"
#include "game/core/Actor.h"
#include "game/core/MathUtil.h"
#include "game/objects/Collision.h"

namespace twofold {

// The player mechanism ability of type NOGRAVITY; made by the ability factory.
class NoGravity : public Ability {
  public:
    NoGravity() { abilityType = AbilityType::NOGRAVITY; }

    // ---- zone ----
    // `actor` stands in this zone tile's grid cell; false for a null actor.
    bool IsInNoGravity(Actor* actor) const {
        return selfActor && actor && MathUtil::IsSameGird(selfActor, actor);
    }
    // The tile's collider passes bodies through (true) or is solid; nothing without one.
    void SetTrigger(bool isTrigger) {
        Collision* collision =
            selfActor ? selfActor->GetAbility<Collision>(AbilityType::COLLISION) : nullptr;
        if (collision) collision->SetTrigger(isTrigger);
    }
};

}  // namespace twofold
