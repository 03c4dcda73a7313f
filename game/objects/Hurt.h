#pragma once

#include <cstdint>

#include "game/core/Ability.h"

namespace twofold {

// A thorn hazard: a trigger over the cell's full width and its lower 48 px (y -54 .. -6 px from
// the cell centre). The player entering it during play loses `damage` health, in both worlds.
class Hurt : public Ability {
  public:
    Hurt() { abilityType = AbilityType::HURT; }

    void OnAdd(Actor* actor) override;
    void OnOverlapEnter(engine::Collider2D* other) override;

    // Nothing without a player, outside start/playing, while the player is hurt already or has
    // no health left; otherwise the hurt state, then the health loss.
    void HurtPlayer();

  private:
    int32_t damage = 1;
};

}  // namespace twofold
