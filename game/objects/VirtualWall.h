#pragma once

#include "game/core/Ability.h"

namespace twofold {

// A background wall: no collider, grey inside, shown only in the outside world.
class VirtualWall : public Ability {
  public:
    VirtualWall() { abilityType = AbilityType::VIRTUALWALL; }

    void OnAdd(Actor* actor) override;
};

}  // namespace twofold
