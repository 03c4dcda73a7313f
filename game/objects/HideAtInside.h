#pragma once

#include "game/core/Ability.h"

namespace twofold {

// Shows the actor (activates its object) in one world only: outside (default) or, reversed,
// inside. OnAdd resets the reversal, so a reversing owner calls SetReverse(true) after adding.
class HideAtInside : public Ability {
  public:
    HideAtInside() { abilityType = AbilityType::HIDEATINSIDE; }
    // Made to end its OnAdd reversed, as OnAdd then SetReverse(true) would leave it.
    explicit HideAtInside(bool isReverseOnAdd) : HideAtInside() { isReverseAdded = isReverseOnAdd; }

    void OnAdd(Actor* actor) override;
    void OnGameStateEnterRestart() override;
    void OnChangeToInsideWorld() override;
    void OnChangeToOutsideWorld() override;

    // Shows or hides the actor for the world shown now.
    void CheckShow();
    // true: shown inside only. Applied at once.
    void SetReverse(bool value);
    void SetShowInsideOnly(bool value) override { SetReverse(value); }
    bool GetIsReverse() const { return isReverse; }
    bool IsCanShow() const { return true; }

  private:
    // The object is already as the unreversed check would leave it: that check changes nothing.
    bool IsAsUnreversedCheck() const;

    bool isReverse = false;
    bool isReverseAdded = false;
};

}  // namespace twofold
