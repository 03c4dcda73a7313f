#pragma once

#include "engine/core/Object.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/core/Ability.h"

namespace twofold {

// What the two help-pad signs share: a 10 x 10 px trigger 36 px below the sign, shown only in
// the sign's world, and the level page's help pad for the tip id of the config while the player
// stands there. The config is parsed once; a non-number gives 0 and is kept.
class TipTriggerBase : public Ability {
  public:
    void OnAdd(Actor* actor) override;
    void OnOverlapEnter(engine::Collider2D* other) override;
    void OnOverlapExit(engine::Collider2D* other) override;
    void OnGameStateEnterRestart() override;
    void OnChangeToInsideWorld() override { CheckShow(); }
    void OnChangeToOutsideWorld() override { CheckShow(); }

    // Shown in its world, hidden in the other.
    void CheckShow();
    void AddCollider();
    void RefreshColliderSize();
    int GetID();
    bool IsInsideKind() const { return isInsideKind; }

    int tipID = -1;
    float colliderSizeX = 10.0f;  // px
    float colliderSizeY = 10.0f;  // px
    engine::Ref<engine::BoxCollider2D> boxCollider2D;

  protected:
    TipTriggerBase(AbilityType type, bool isInside) : isInsideKind(isInside) { abilityType = type; }

  private:
    bool isInsideKind;
};

}  // namespace twofold
