#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "game/core/Ability.h"

namespace twofold {

// The level-object ability of type GROUP; made by the ability factory.
class Group : public Ability {
  public:
    Group() { abilityType = AbilityType::GROUP; }

    // ---- pieces ----
    // The end pieces before and after the middle ones; empty when none. For now nothing builds
    // them; the building arrives with the level objects.
    const std::vector<engine::Ref<Actor>>& GetBeforeGroupActors() const { return beforeActors; }
    const std::vector<engine::Ref<Actor>>& GetAfterGroupActors() const { return afterActors; }

    std::vector<engine::Ref<Actor>> beforeActors;
    std::vector<engine::Ref<Actor>> afterActors;
};

}  // namespace twofold
