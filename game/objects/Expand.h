#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/core/Ability.h"

namespace twofold {

// Builds the repeated middle pieces of a multi-cell object (a belt, a lift's rail): piece k
// stands k cells from `originPos` along `expandDir`. Each piece is an actor of its own under the
// owner's parent, carrying an APPEND that leads back to the owner; the pieces die with the
// owner. Positions change only through RefreshPos.
class Expand : public Ability {
  public:
    // Middle counts above this come from no real level; a config asking more is clamped.
    static constexpr int MAX_MIDDLE_COUNT = 200;

    Expand() { abilityType = AbilityType::EXPAND; }

    void OnGameStateEnterIdle() override;
    void OnGameStateEnterStart() override;
    void OnDestroyed() override;

    void SetExpandDir(engine::Vector2 value) { expandDir = value; }
    void SetExpandSpriteName(std::string value) { middleSpriteName = std::move(value); }
    // Apply to pieces made afterwards.
    void SetIsAddCollision(bool value) { isAddCollision = value; }
    void SetIsAddFrameAnimation(bool value) { isAddFrameAnimation = value; }
    void SetIsMirror(bool value) { isMirror = value; }
    // px; used from the next RefreshPos on.
    void SetOriginPos(engine::Vector2 value) { originPos = value; }

    // true: one more piece at the end of the list; false: the first piece is destroyed (nothing
    // on an empty run). Then RefreshPos.
    void TryExpand(bool isExpand);
    // One unplaced piece of `middleSpriteName`.
    Actor* CreatMiddleActor();
    // Piece k (from 1) at originPos + k cells along expandDir, kept beside the owner.
    void RefreshPos();
    // The middle pieces in creation order; empty when none.
    const std::vector<engine::Ref<Actor>>& GetExpandActor() const override {
        return middleActorList;
    }
    int GetMiddleCountInEditor() const { return static_cast<int>(middleActorList.size()); }
    // px; originPos without pieces.
    engine::Vector2 GetLastPos() const;
    // The owner's config read as its middle count, 0..MAX_MIDDLE_COUNT (see ParseMiddleCount).
    // A config that is no count, or too large, is logged once with the owner's cell.
    int GetMiddleCountInConfig();
    void PlayAnimation();
    void PlayAnimationReverse();
    void StopAnimation();
    // Destroys every piece; the list is empty afterwards.
    void DestroyExpand();

    // The middle count a config string gives: "" is 0, a whole decimal number is itself, capped
    // at MAX_MIDDLE_COUNT; a non-number or a negative number is 0. `isValid` tells whether the
    // string was a count within the bound.
    static int ParseMiddleCount(const std::string& config, bool& isValid);

    // ---- shared with Group ----
    // One piece of sprite `name` for `owner`: drawn directly beneath the owner, at native size,
    // registered as an actor, leading back to the owner; not placed.
    static Actor* CreatPiece(Actor* owner, const std::string& name, bool isAddCollision,
                             bool isAddFrameAnimation, bool isMirror);
    // A piece whose parent is not the owner's goes under it, just above the owner (at the
    // owner's own index when the parent's name contains "21").
    static void KeepWithOwner(Actor* owner, Actor* piece);
    // Each piece in turn goes directly above the owner in drawing order.
    static void MoveAboveOwner(Actor* owner, const std::vector<engine::Ref<Actor>>& pieces);
    static void PlayAnimation(const std::vector<engine::Ref<Actor>>& pieces);
    static void PlayAnimationReverse(const std::vector<engine::Ref<Actor>>& pieces);
    static void StopAnimation(const std::vector<engine::Ref<Actor>>& pieces);
    static void DestroyPieces(std::vector<engine::Ref<Actor>>& pieces);

    // The middle pieces in creation order.
    std::vector<engine::Ref<Actor>> middleActorList;

  private:
    engine::Vector2 expandDir;
    std::string middleSpriteName;
    bool isAddCollision = false;
    engine::Vector2 originPos;
    bool isAddFrameAnimation = false;
    bool isMirror = false;
    // The last config reported as no valid count, so that each is logged once.
    std::string reportedConfig;
    bool isReported = false;
};

}  // namespace twofold
