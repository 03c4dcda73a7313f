#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/core/Ability.h"

namespace twofold {

class Actor;

// A belt of n + 3 cells in one row (the placed cell, a start piece, n middle pieces, an end
// piece; n is the config's middle count) under one collider on the owner. While the level is
// played it carries its riders at speedOnConveyor px/s: the player when one of its foot rays hits
// the belt, bodies while they touch it.
class Conveyor : public Ability {
  public:
    Conveyor() { abilityType = AbilityType::CONVEYOR; }

    // Builds the pieces and the collider.
    void OnAdd(Actor* actor) override;
    void FixedTick() override;
    void OnContactEnter(const engine::Collision2D& collision) override;
    void OnContactStay(const engine::Collision2D& collision) override;
    void OnContactExit(const engine::Collision2D& collision) override;
    // Lays the pieces again from the owner's position.
    void OnGameStateEnterStart() override;

    // px (times the screen ratio).
    float GetOffsetX() const;
    float GetOffsetY() const { return offsetY; }
    int GetMiddleCountInConfig();
    // px, (n + 3) cells.
    float GetColliderLength();
    // The level flow is in its Playing state.
    bool IsAvailable() const;
    // One of the player's three foot rays hits this belt.
    bool IsPlayerOn() const;
    // Admits a rider: from below or the same row only straight off a lift beside the belt,
    // outside the belt's columns only the player, never a memory point; each once.
    void AddActorOnConveyor(Actor* actor);
    void RemoveActorOnConveyor(Actor* actor);
    // One fixed step of carrying every rider that nothing blocks.
    void MoveActorOnConveyor();
    // In the editor's Idle state only: lays the pieces again from the owner's position.
    void RefreshPos();
    void SetMoveDir(engine::Vector2 value) { moveDir = value; }
    engine::Vector2 GetMoveDir() const { return moveDir; }
    void SetOffsetX(float value) { offsetX = value; }
    int GetmiddleCount() const { return middleCount; }
    void ClearActorOnConveyor() { actorOnConveyor.clear(); }
    // Takes `actor` off the rider list when it is there.
    void RemoveActorOnConveyor(const Actor* actor) {
        std::erase_if(actorOnConveyor,
                      [actor](const engine::Ref<Actor>& entry) { return entry.Get() == actor; });
    }
    // Editor resize by changeVal middle cells; sets the physics box directly. The count never
    // drops below 0 (then nothing changes).
    void ReFreshLenth(int changeVal);
    // The riders; entries may be destroyed.
    const std::vector<engine::Ref<Actor>>& GetActorOnConveyor() const { return actorOnConveyor; }
    // The actor's column lies outside the belt's n + 3 columns.
    bool IsOutOfConveryLength(Actor* actor);

    // ---- shared with ConveyorLeft ----
    // Lays the pieces along moveDir from the owner's position (mirrored on a leftward belt) and
    // sizes the collider to the belt.
    void BuildPieces(bool isRebuild);

  private:
    // Lays the pieces from the owner's position, as at level start.
    void RefreshPosFromOwner();
    // The belt's collider, from the left edge of the placed cell rightwards (or leftwards).
    void FitCollider();
    // Whether something ahead of the rider stops it; a rider against a neighbour ahead is
    // snapped to its cell centre.
    bool IsBlocked(Actor* rider);
    bool IsRightward() const { return moveDir.x > 0.0f; }

    std::vector<engine::Ref<Actor>> actorOnConveyor;
    float speedOnConveyor = 150.0f;
    engine::Vector2 moveDir{1.0f, 0.0f};
    std::vector<std::string> leftSpriteName{"conveyor_r_b_01"};
    std::vector<std::string> rightSpriteName{"conveyor_r_c_01"};
    std::string middleSpriteName = "conveyor_r_b_01";
    float offsetX = 108.0f;
    float offsetY = 0.0f;
    int middleCount = 0;
};

}  // namespace twofold
