#pragma once

#include "game/core/Ability.h"

namespace twofold {

// Makes the actor's box collider solid in one world only: inside (default) or, reversed,
// outside; an inactive actor's collider is always off. Adds a Collision when the actor lacks one.
class CollisionInside : public Ability {
  public:
    CollisionInside() { abilityType = AbilityType::COLLISIONINSIDE; }

    void OnAdd(Actor* actor) override;
    void OnGameStateEnterStart() override;
    void OnChangeToInsideWorld() override;
    void OnChangeToOutsideWorld() override;

    // Applies the world rule to the actor's Collision now.
    void CheckColliderEnable();
    // true: solid outside only. Applied at once.
    void SetReverse(bool value);
    bool GetIsReverse() const { return isReverse; }

  private:
    bool isReverse = false;
};

}  // namespace twofold
