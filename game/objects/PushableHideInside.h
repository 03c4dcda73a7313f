#pragma once

#include <string>

#include "game/core/Ability.h"

namespace twofold {

// A pushable box that exists in the outside world only (ability PUSHABLEHIDEINSIDE): a Pushable
// whose collider is solid outside only. The inside world crumbles it ("box_outside_" backwards
// after 0.2 s, body out of the simulation, light closed); the outside world builds it again in
// its cell unless another solid object holds that cell. Main thread only.
class PushableHideInside : public Ability {
  public:
    static constexpr float ANIMATION_DELAY = 0.2f;  // s, scaled time

    PushableHideInside() { abilityType = AbilityType::PUSHABLEHIDEINSIDE; }

    // A Pushable and a reversed CollisionInside.
    void OnAdd(Actor* actor) override;
    void OnGameStateEnterStart() override;
    void OnChangeToInsideWorld() override;
    void OnChangeToOutsideWorld() override;

    void PlayDestroyAnimation();
    // Nothing while CheckCover finds the cell taken.
    void PlayBulidAnimation();
    // The gravity body in the simulation (and the light shown) or out of it (light closed).
    void EnableRigidbody(bool enabled);
    void PlayLightAnimation();
    void StopLightAnimation();
    // A shown, enabled, solid collider other than the player's, the box's own, a faded jet cube's,
    // a memory point's outside, a TV's or a COLLISIONINSIDE holder's stands in the box's cell.
    bool CheckCover() const;
    bool IsHiddenBoxCovered() const override { return CheckCover(); }
    // Outside, a broken box whose cell is free is built again.
    void CheckIsBoomFly() override;
    // The look of the world shown: crumbled inside, built outside.
    void CheckWorld();
    bool IsBroken() const override { return isBroken; }

    std::string animationName = "box_outside_";
    std::string lightAnimationName = "light_outside_box_";
    bool isBroken = false;

  private:
    void PlayBoxAnimation(bool isReverse);
};

}  // namespace twofold
