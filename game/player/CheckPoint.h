#pragma once

#include "engine/core/ProcessReset.h"
#include "game/core/Ability.h"

namespace twofold {

class FrameAnimation;

// A check point (type CHECKPOINT); made by the ability factory. While the player stands in its
// trigger it holds the action button; the press saves a rewind step, and the point stays on,
// looping "save_on_", until the level starts over. Main thread only.
class CheckPoint : public Ability {
  public:
    CheckPoint() { abilityType = AbilityType::CHECKPOINT; }

    // A trigger collider the player passes through.
    void OnAdd(Actor* actor) override;
    // Loops "save_on_" once the switch-on animation has ended.
    void Tick() override;
    void OnOverlapEnter(engine::Collider2D* other) override;
    void OnOverlapExit(engine::Collider2D* other) override;
    void OnOverlapStay(engine::Collider2D* other) override;
    // Off, showing "save_1st_on_".
    void OnGameStateEnterStart() override;

    void Init() { TurnOff(); }
    void TurnOff();
    // Saves the step "memory_outside_01" first, then switches on and lets the action button go.
    void TurnOn();
    // The action button's press while the player stands in it.
    void DoAction() override { TurnOn(); }

    bool GetIsSavedPoint() const { return isSavedPoint; }
    // On plays "save_on_off_" once and sends the player into its CheckPoint state; off stops the
    // animation. A point already so changes nothing.
    void SetIsSavedPoint(bool isOn);

    // The player stands in some check point; shared by all of them, cleared by leaving any.
    inline static bool isPlayerStay = false;
    static void ResetToDefaults() { isPlayerStay = false; }
    TWOFOLD_REGISTER_RESET(CheckPoint, Statics, &CheckPoint::ResetToDefaults);

  private:
    void CheckLoopAnimation();
    FrameAnimation* GetMyFrameAnimation();
    void Play(const char* name, bool isLoop);

    bool isSavedPoint = false;
    FrameAnimation* frameAnimation = nullptr;
};

}  // namespace twofold
