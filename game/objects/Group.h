#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/core/Ability.h"

namespace twofold {

// Builds the fixed end pieces of a multi-cell object: the before-pieces from `offset` of the
// owner on, and the after-pieces one cell past the middle run. Pieces are made as Expand makes
// them and die with the owner.
class Group : public Ability {
  public:
    Group() { abilityType = AbilityType::GROUP; }

    void OnGameStateEnterIdle() override;
    void OnGameStateEnterStart() override;
    void OnDestroyed() override;

    void SetGroupDir(engine::Vector2 value) { groupDir = value; }
    // px from the owner to the first before-piece.
    void SetOffset(engine::Vector2 value) { offset = value; }
    engine::Vector2 GetOffset() const { return offset; }
    void SetIsAddCollision(bool value) { isAddCollision = value; }
    void SetIsMirror(bool value) { isMirror = value; }
    void SetIsAddFrameAnimation(bool value) { isAddFrameAnimation = value; }
    void SetNameBeforeExpand(std::vector<std::string> names) {
        nameBeforeExpand = std::move(names);
    }
    void SetNameAfterExpand(std::vector<std::string> names) { nameAfterExpand = std::move(names); }

    // One piece per before-name, then one per after-name, then RefreshPos(false, (0, 0)).
    void CreatGroup();
    Actor* CreatAcotr(const std::string& name);
    // Before-piece i at owner + offset + i steps; after-piece j at base + (j + 1) steps, where
    // base is `lastPos` (px) when isUseExpandLastPos, else the last before-piece, else the owner.
    void RefreshPos(bool isUseExpandLastPos, engine::Vector2 lastPos);
    // Empty when none.
    const std::vector<engine::Ref<Actor>>& GetBeforeGroupActors() const override {
        return beforeActors;
    }
    const std::vector<engine::Ref<Actor>>& GetAfterGroupActors() const override {
        return afterActors;
    }
    // On the before-pieces, then the after-pieces.
    void PlayAnimation();
    void PlayAnimationReverse();
    void StopAnimation();
    void DestroyGroup();

    // The pieces in name order.
    std::vector<engine::Ref<Actor>> beforeActors;
    std::vector<engine::Ref<Actor>> afterActors;

  private:
    engine::Vector2 groupDir;
    engine::Vector2 offset;
    bool isAddCollision = false;
    bool isAddFrameAnimation = false;
    bool isMirror = false;
    std::vector<std::string> nameBeforeExpand;
    std::vector<std::string> nameAfterExpand;
};

}  // namespace twofold
