#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "game/core/Ability.h"

namespace twofold {

class Actor;

// The level-object ability of type CONVEYOR; made by the ability factory. For now only the list
// of carried actors; carrying arrives with the level objects.
class Conveyor : public Ability {
  public:
    Conveyor() { abilityType = AbilityType::CONVEYOR; }

    void ClearActorOnConveyor() { actorOnConveyor.clear(); }

  private:
    // Entries may be destroyed.
    std::vector<engine::Ref<Actor>> actorOnConveyor;
};

}  // namespace twofold
