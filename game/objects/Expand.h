#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "game/core/Ability.h"

namespace twofold {

// The level-object ability of type EXPAND; made by the ability factory.
class Expand : public Ability {
  public:
    Expand() { abilityType = AbilityType::EXPAND; }

    // ---- middle parts ----
    // The middle parts this object built, in building order; empty when none. For now nothing
    // builds them; the building arrives with the level objects.
    const std::vector<engine::Ref<Actor>>& GetExpandActor() const { return middleActorList; }

    std::vector<engine::Ref<Actor>> middleActorList;
};

}  // namespace twofold
