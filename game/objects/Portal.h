#pragma once

#include <array>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/ProcessReset.h"
#include "engine/ui/Image.h"
#include "game/content/MapDataUtils.h"
#include "game/core/Ability.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace twofold {

class PlayerBody;

// The 2 x 2-cell door between the worlds (PORTAL). The action button at the door opens it (the
// first time), walks the player in, flips the world through the fade page and steps the player
// out; on a chapter-pack hub the doors lead into the pack's levels instead. Main thread only.
class Portal : public Ability {
  public:
    Portal() { abilityType = AbilityType::PORTAL; }

    // Anchored canvas position (px) of the player at the last use of a shown hub door, and the
    // hub it was kept on; PLAYER_POS_NONE when none is kept. Only that hub's next birth uses it.
    static constexpr engine::Vector2 PLAYER_POS_NONE = MapDataUtils::PORTAL_PLAYER_POS_NONE;
    inline static engine::Vector2& PlayerPos = MapDataUtils::portalPlayerPos;
    inline static int& PlayerPosMapID = MapDataUtils::portalPlayerPosMapID;
    static void ResetToDefaults() {
        PlayerPos = PLAYER_POS_NONE;
        PlayerPosMapID = 0;
    }

    // Door cells (column, row) of hub n's pack levels 0..9; index n - 1.
    using GirdTable = std::array<engine::Vector2, 10>;
    static const GirdTable girdPosDlc1, girdPosDlc2, girdPosDlc3, girdPosDlc4, girdPosDlc5,
        girdPosDlc6, girdPosDlc7, girdPosDlc8, girdPosDlc9;

    // Shifted half a cell up and right so the door's centre lies on its four cells' corner, a
    // trigger collider; on a hub map the door's pack level and label.
    void OnAdd(Actor* actor) override;
    // The transfer sequence; nothing without a player or the door's frame animation.
    void Tick() override;
    void OnOverlapEnter(engine::Collider2D* other) override;
    void OnOverlapExit(engine::Collider2D* other) override;
    void OnOverlapStay(engine::Collider2D* other) override;
    // Start, restart and the editor's idle close the door; start reopens shown hub doors.
    void OnGameStateEnterIdle() override;
    void OnGameStateEnterStart() override;
    void OnGameStateEnterRestart() override;

    // The action-button use: nothing unless IsCanTransfer.
    void Transfer() override;
    // Not while an inside-world key remains, on a hub at a locked door, or during a transfer.
    bool IsCanTransfer() const override;
    // The door leads to a pack level the pack's progress has reached.
    bool IsShowState() const;
    // The door's pack level has a best time.
    bool IsSuccessState() const;

    void SetInitSprite();
    void PlayOpenAnimationName();
    void PlayLoopAnimation();
    // The label pad, once, on hub maps only.
    void ShowDLCMapID();

    // Pack 1..9 of a pack level id; 0 for any other id.
    static int GetPackOf(int mapID);
    // Label of a pack level's door ("2-1" for 201, "1-1" for 211); empty for other ids.
    static std::string GetDoorLabel(int mapID);

    static void SetIsIngoreGameInput(bool isIngore);

    bool IsTransfering() const override { return isTransfering; }
    void SetIsTransfering(bool value) { isTransfering = value; }
    bool GetIsWait() const { return isWait; }
    void SetIsWait(bool value) { isWait = value; }
    bool GetIsEverOpen() const { return isEverOpen; }
    void SetIsEverOpen(bool value) { isEverOpen = value; }
    bool GetIsMoveAway() const { return isMoveAway; }
    void SetIsMoveAway(bool value) { isMoveAway = value; }
    bool GetIsMoveClose() const { return isMoveClose; }
    void SetIsMoveClose(bool value) { isMoveClose = value; }
    int GetDLCMapID() const { return DLCMapID; }
    void SetDLCMapID(int value) { DLCMapID = value; }
    void ResetPassedTime() { passedTime = 0.0f; }
    engine::Image* GetImageMapIDBG() const { return imageMapIDBG.Get(); }

    std::string openAnimationName = "space_cracks_";
    std::string loopAnimationName = "warp_gate_";
    std::string spriteName = "space_cracks_01";
    bool isEverOpen = false;
    bool isMoveAway = false;
    bool isMoveClose = false;
    bool isWait = false;
    float timeMove = 0.5f;  // s
    float timeWait = 0.5f;  // s
    float passedTime = 0.0f;
    bool isTransfering = false;
    int DLCMapID = 0;
    engine::Ref<engine::Image> imageMapIDBG;

  private:
    void OnEnterPortal(engine::GameObject* object);
    void OnExitPortal(engine::GameObject* object);
    void CloseDoor();
    void TickWalkIn(PlayerBody* player);
    void TickWait(PlayerBody* player);
    void AfterStepOut(PlayerBody* player);
    static float GetDoorX(const Actor* actor);
    TWOFOLD_REGISTER_RESET(Portal, Statics, &Portal::ResetToDefaults);
};

}  // namespace twofold
