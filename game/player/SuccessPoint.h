#pragma once

#include "game/content/GameDataController.h"
#include "game/core/Ability.h"

namespace twofold {

// The level's exit, on the eagle actor: a trigger that only reacts in the inside world once no
// picture piece is left, then completes the level the way its kind of map asks for (editor test
// play, community upload, pack result page, story chapter-end board or world map, tutorial
// replay back to the start scene).
class SuccessPoint : public Ability {
  public:
    SuccessPoint() { abilityType = AbilityType::SUCCESSPOINT; }

    void OnAdd(Actor* actor) override;
    void OnOverlapEnter(engine::Collider2D* other) override;
    void OnGameStateEnterStart() override;
    void OnGameStateEnterRestart() override;
    void OnChangeToInsideWorld() override;
    void OnChangeToOutsideWorld() override;

    void SetColliderEnable(bool isEnable);
    // Not yet completed, no picture piece left, inside world shown.
    bool IsCanSuccess() const;
    // The player reached the exit during the EagleBack tutorial; the tip's dismissal completes.
    bool IsWillSuccess() const { return isWillSuccess; }
    // The config string as a decimal map id; an empty or non-numeric config gives the current
    // map id + 1.
    int GetNextMapID() const;

    // Nothing unless `object` is the player's and IsCanSuccess holds.
    void OnEnterSuccessPoint(engine::GameObject* object);
    void OnSuccess();
    // Records the story progress and opens the world map (the next map in the editor build).
    // Also called by the level flow's CG state after the chapter-end board.
    void ShowWorld();
    int GetShowWorldCount() const { return showWorldCount; }
    // A pack or community finish of this attempt is under way (result page or upload); cleared
    // by the level start and by every restart, a death's included.
    bool IsFinishing() const { return isFinishing; }

    // The current level has been completed; cleared by the level start.
    inline static bool& isSuccessed = GameDataController::isSuccessed;
    bool isWillSuccess = false;
    bool isShowedTip = false;

  private:
    void FinishStoryLevel(int mapID);
    // The story's progress and the world map's level after the level's end.
    void RecordStoryEnd();

    int showWorldCount = 0;
    // The level's end has been recorded (RecordStoryEnd); cleared by the level start.
    inline static bool& isWorldShown = GameDataController::isLevelEndRecorded;
    // Neither of these completions sets isSuccessed, so re-entering the exit while one runs
    // must not start it again.
    bool isFinishing = false;
};

}  // namespace twofold
