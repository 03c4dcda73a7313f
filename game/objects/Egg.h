#pragma once

#include "engine/core/Object.h"
#include "game/content/GameData.h"
#include "game/core/Ability.h"

namespace twofold {

// The egg of the pack-3 hub (made by the level flow at the level's start): a 108 x 108 px
// trigger listed with the level page's images. The player's body touching it is reborn wearing
// skin 2 as a trial skin, and the egg is gone for the rest of the level; other bodies change
// nothing.
class Egg : public Ability {
  public:
    Egg() { abilityType = AbilityType::EGG; }

    void OnAdd(Actor* actor) override;
    void OnOverlapEnter(engine::Collider2D* other) override;

    static constexpr int SKIN_OF_EGG = GameData::SKIN_OF_EGG;

    float colliderSizeX = 108.0f;  // px
    float colliderSizeY = 108.0f;  // px
    // The owning actor, set by OnAdd.
    engine::Ref<Actor> myActor;
};

}  // namespace twofold
