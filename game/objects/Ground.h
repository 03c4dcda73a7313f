#pragma once

#include "game/core/Ability.h"

namespace twofold {

// A plain land tile: a solid one-cell box, grey inside.
class Ground : public Ability {
  public:
    Ground() { abilityType = AbilityType::GROUND; }
    ENGINE_SCENE_POOLED(Ground)

    void OnAdd(Actor* actor) override;
};

}  // namespace twofold
