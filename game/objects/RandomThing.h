#pragma once

#include "game/core/Ability.h"

namespace twofold {

// Marks a decoration that belongs to the block directly below it (type RandomThing): the editor
// moves and deletes it with that block.
class RandomThing : public Ability {
  public:
    RandomThing() { abilityType = AbilityType::RandomThing; }

    void OnAdd(Actor* actor) override { Ability::OnAdd(actor); }
};

}  // namespace twofold
