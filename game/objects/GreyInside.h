#pragma once

#include "game/core/Ability.h"

namespace twofold {

// Draws the actor grey while the inside world is shown. The switch into the inside world greys
// the actor through Actor itself; this ability re-evaluates at start, restart and on the switch
// back outside, which is what clears the grey.
class GreyInside : public Ability {
  public:
    GreyInside() { abilityType = AbilityType::GREYINSIDE; }
    ENGINE_SCENE_POOLED(GreyInside)

    void OnGameStateEnterStart() override;
    void OnGameStateEnterRestart() override;
    void OnChangeToOutsideWorld() override;

    // The grey material while inside, the default one otherwise.
    void CheckWorld();
};

}  // namespace twofold
