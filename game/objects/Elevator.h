#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/core/Ability.h"

namespace engine {
class Image;
}

namespace twofold {

class Actor;

// A lift: a platform beside a vertical rail of n + 2 cells (n is the config's middle count)
// that rides down first and back up over 152 + 108 n px at 120 px/s, pausing 1 s at each end
// (through its Moveable). The platform is drawn on the border of the placed column and the rail
// column; its slab (108 x 40 px) is in the placed column, the rail to the right (ELEVATORRIGHT
// swaps them). Each frame it lowers its top limit so that the stack of riders stops beneath a
// fixed block above. In the editor a translucent green area shows the cells it occupies.
class Elevator : public Ability {
  public:
    Elevator() { abilityType = AbilityType::ELEVATOR; }

    void OnAdd(Actor* actor) override;
    void Tick() override;
    void OnGameStateEnterStart() override;
    void OnGameStateEnterRestart() override;
    void OnDestroyed() override;

    // Moveable's limits from the current y: the top here, the bottom 152 + 108 n px below.
    void SetMoveRange();
    // The top back at originPos less deltaGird rows.
    void ResetMoveRange();
    void SetDeltaGird(int value) { deltaGird = value; }
    int GetDeltaGird() const { return deltaGird; }
    float GetOffsetX() const;
    float GetOffsetY() const { return offsetY; }
    void SetOffsetX(float value) { offsetX = value; }
    int GetMiddleCountInConfig();
    // The platform's column: half a cell left of the drawn position (right for ELEVATORRIGHT).
    int GetGirdPosX();
    // In the editor's Idle state only: re-lays the rail and the travel from the current position.
    void RefreshPos();
    // The top limit for the riders of this frame.
    void CheckMovePos();
    // A fixed block in the platform column within reach of `count` stacked riders; sets deltaGird
    // (0 and the limit reset when none).
    bool IsExistBlock(int count);
    // The rail runs with the travel; stopped while the platform may not move or pauses.
    void CheckGroupAndExpandAnimation();
    // In the editor outside test play: shows the green area over the occupied cells, changing
    // the shown middle count by changeCount (-1, 0, +1; never below 0).
    void RefreshGreenBG(int changeCount);
    // Inside the world of memory points (solid there), a stack touching one stops the rise.
    void CheckMemoryPointResist();
    // Kept in ascending anchored y (px), each once.
    void AddGravityActorsOnElevator(Actor* actor) override;
    void RemoveGravityActorsOnElevator(Actor* actor);
    void RemoveAllGravityActorsOnElevator() override { gravityActorsOnElevator.clear(); }
    // Lowest first; entries may be destroyed.
    const std::vector<engine::Ref<Actor>>& GetGravityActorsOnElevator() const {
        return gravityActorsOnElevator;
    }
    // One of the player's foot rays hits `actor`.
    bool IsPlayerStandOn(Actor* actor) const;
    // The player stands on the platform or on one of its riders.
    bool IsPlayOn() const;
    int GetMiddleGridCount() const { return middleGridCount; }
    // Null once destroyed.
    engine::Image* GetGreenPathBG() const;

    // ---- shared with ElevatorRight ----
    // Builds the rail from the drawn position (again, destroying the old pieces, on a rebuild) and
    // puts the slab on its side of the rail.
    void BuildRail(bool isRebuild);

  private:
    void RefreshRail();
    void CreatGreenBG();
    // The green area back under the platform's parent, drawn beneath everything there.
    void PutGreenBeneath();
    bool IsRight() const;

    float speed = 120.0f;
    float moveLengthWithoutMiddle = 152.0f;
    float timeStopAtReverse = 1.0f;
    float offsetX = 54.0f;
    float offsetY = -28.0f;
    float originGirdPosY = 0.0f;
    engine::Vector2 originPos;
    int deltaGird = 0;
    std::vector<engine::Ref<Actor>> gravityActorsOnElevator;
    engine::Ref<engine::Image> greenPathBG;
    int middleGridCount = 0;
    std::vector<std::string> upSpriteName{"lifts_up_01"};
    std::vector<std::string> downSpriteName{"lifts_down_01"};
    std::string middleSpriteName = "lifts_mid_01";
    // The top limit as last set (px).
    float posMax = 0.0f;
};

}  // namespace twofold
