#pragma once

#include <string>

#include "game/core/Ability.h"

namespace twofold {

// A collectible nut: a 40 x 40 px trigger that, touched by the player's body, hides its actor,
// plays its effect and counts one more collectible for the run.
class Collect : public Ability {
  public:
    Collect() { abilityType = AbilityType::COLLECT; }

    void OnAdd(Actor* actor) override;
    void OnOverlapEnter(engine::Collider2D* other) override;

    // Nothing unless `object` is the player's scene object.
    void Pick(engine::GameObject* object);
    // One-shot effect standing on the bottom of the actor's cell.
    void PlayBePickedEffect();

    std::string defaultPickedEffectName = "ef_";
};

}  // namespace twofold
