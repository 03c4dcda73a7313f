#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "game/core/Ability.h"
#include "game/player/Player.h"

namespace twofold {

class Actor;

// The level-object ability of type CONVEYOR; made by the ability factory. For now the list of
// carried actors and whether the player stands on it; carrying arrives with the level objects.
class Conveyor : public Ability {
  public:
    Conveyor() { abilityType = AbilityType::CONVEYOR; }

    void ClearActorOnConveyor() { actorOnConveyor.clear(); }
    // Takes `actor` off the rider list when it is there.
    void RemoveActorOnConveyor(const Actor* actor) {
        std::erase_if(actorOnConveyor,
                      [actor](const engine::Ref<Actor>& entry) { return entry.Get() == actor; });
    }
    // The carried actors; entries may be destroyed.
    const std::vector<engine::Ref<Actor>>& GetActorOnConveyor() const { return actorOnConveyor; }
    // One of the player's three foot rays hits this conveyor.
    bool IsPlayerOn() const {
        const Player* player = GetPlayer();
        if (!player || !selfActor) return false;
        return player->GetMidlleRaycastHitActor() == selfActor ||
               player->GetLeftRaycastHitActor() == selfActor ||
               player->GetRightRaycastHitActor() == selfActor;
    }

  private:
    // Entries may be destroyed.
    std::vector<engine::Ref<Actor>> actorOnConveyor;
};

}  // namespace twofold
