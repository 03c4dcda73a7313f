#pragma once

#include "game/core/Ability.h"

namespace twofold {

// The level's goal bird (type EAGLE), 648 x 432 px trigger. On every map but home it carries the
// success point: it greets the player, flies off at the first move and, once the last picture
// piece calls it, waits in the inside world. On the home map it is the action target that opens
// the world map. Hidden on the chapter-pack portal maps.
class Eagle : public Ability {
  public:
    Eagle() { abilityType = AbilityType::EAGLE; }

    void OnAdd(Actor* actor) override;
    void Tick() override;
    void OnOverlapEnter(engine::Collider2D* other) override;
    void OnOverlapExit(engine::Collider2D* other) override;
    void OnGameStateEnterRestart() override;
    void OnChangeToInsideWorld() override;
    void OnChangeToOutsideWorld() override;

    // Called by the last picture piece and by the switch into the inside world.
    virtual void Appear();
    void Disappear();
    // The action press at the home eagle (from the action dispatcher).
    void DoAction() override;
    // The emote bubble over the eagle.
    void RefreshEventBGPos();
    // Called back and no picture piece remains.
    bool GetIsCanAppear() const;
    bool GetIsDisappeared() const { return isDisappeared; }
    void SetIsDisappeared(bool value) { isDisappeared = value; }
    void SetIsCanAppear(bool value) { isCanAppear = value; }

    float colliderSizeX = 648.0f;  // px
    float colliderSizeY = 432.0f;  // px
    const char* disappearAnimationName = "eg_";
    bool isDisappeared = false;
    bool isCanAppear = false;
};

}  // namespace twofold
