#pragma once

#include "engine/core/Object.h"
#include "game/core/Ability.h"
#include "game/core/Actor.h"

namespace twofold {

// The player mechanism ability of type GRAVITY; made by the ability factory. For now only the
// elevator-riding flag; the body and its falling arrive with the player mechanisms.
class Gravity : public Ability {
  public:
    Gravity() { abilityType = AbilityType::GRAVITY; }

    // Always false on a bubble or a memory point, which never ride.
    bool GetIsOnElevator() const {
        if (selfActor && (selfActor->IsExistAbility(AbilityType::BUBBLE) ||
                          selfActor->IsExistAbility(AbilityType::MEMORYPOINT)))
            return false;
        return isOnElevator;
    }
    // Stores the flag and the elevator ridden (null when none); no other effect.
    void SetIsOnElevator(bool isOn, Actor* elevator) {
        isOnElevator = isOn;
        actorElevator = elevator;
    }
    // The elevator stored by SetIsOnElevator; null once it is destroyed.
    Actor* GetActorElevator() const { return actorElevator.Get(); }

  private:
    bool isOnElevator = false;
    engine::Ref<Actor> actorElevator;
};

}  // namespace twofold
