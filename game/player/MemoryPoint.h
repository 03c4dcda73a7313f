#pragma once

#include "game/core/Ability.h"
#include "game/core/Actor.h"

namespace twofold {

// The player mechanism ability of type MEMORYPOINT; made by the ability factory.
class MemoryPoint : public Ability {
  public:
    MemoryPoint() { abilityType = AbilityType::MEMORYPOINT; }

    // Its actor is hidden, so the point may be put down again elsewhere.
    bool IsAvailable() const { return selfActor && !selfActor->IsShowingGameObject(); }
    // For now it does nothing; the creation animation arrives with the player mechanisms.
    void PlayCreatAnimation() {}
};

}  // namespace twofold
